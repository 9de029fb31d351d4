// The relaxation of a class's pedagogical weights: a weight limit passed at
// a place is accepted when the relaxation's threshold covers its own excess,
// or else when the excesses of all the weight limits of that class at that
// place and week, added up (a limit with room left counting for less than
// nothing), stay within the threshold.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "BancRegles.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "solver/placement/violations/WinGestionViolationBase.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

namespace zem::tests {
namespace {

TEST(AssouplissementPoids, TheSumOverTheRulesCountersIsWeighedWhenTheCounterAloneIsNot) {
  // (threshold, the counter's excess, the excesses of the rule's counters
  // added up) -> accepted, and by how much the threshold goes down.
  struct Cas {
    const char* nom;
    std::int8_t seuil;
    std::int32_t excedent, somme;
    bool accepte;
    std::int32_t montant;
  };
  const Cas cas[] = {
      {"within the threshold alone", 1, 1, 5, true, 1},
      {"a threshold of 3, excess 1", 3, 1, 9, true, 3},
      {"over it, the sum within it", 1, 2, 1, true, 1},
      {"over it, the others' room makes up", 1, 3, -2, true, 1},
      {"over it, the sum too", 1, 2, 2, false, 0},
      {"a counter made impossible", 1, 2, 2147483647, false, 0},
  };
  for (const Cas& k : cas) {
    TAssouplissementPoidsPedagogiques a(33, Hebdo::Annee, WinAssouplissement::BitClasse);
    a.Seuil = k.seuil;
    TDepassementCompteur d;
    d.Excedent = k.excedent;
    d.ExcedentDesCompteurs = k.somme;
    std::int32_t montant = 0;
    EXPECT_EQ(a.DepassementAccepte(d, false, montant), k.accepte) << k.nom;
    if (k.accepte) {
      EXPECT_EQ(montant, k.montant) << k.nom;
    }
  }
}

TEST(AssouplissementPoids, ALimitPassedIsAcceptedWithinTheThresholdOrWhatTheOtherLimitsLeave) {
  // The class carries a course of weight 2 at place 0 of day 0; a course of
  // weight 2 is looked at in place 1, in the same morning (the morning runs
  // to place 5, the afternoon from place 4). The limits are in hours of one
  // place.
  struct Cas {
    const char* nom;
    std::int32_t matin, apresMidi, journee;
    std::int8_t seuil;
    bool relaxe;
    bool possible;
  };
  const Cas cas[] = {
      {"not relaxed", 2, 3, 0, 1, false, false},
      {"the morning passed by 2, nothing else limited", 2, 0, 0, 1, true, false},
      {"a threshold of 2 covers it alone", 2, 0, 0, 2, true, true},
      {"the afternoon's room makes up for it", 2, 3, 0, 1, true, true},
      {"too little room in the afternoon", 1, 1, 0, 1, true, false},
      {"the day passed too, the afternoon's room makes up for both", 2, 3, 2, 1, true, true},
      {"the day alone, passed by 2", 0, 0, 2, 1, true, false},
      {"the day alone, within the threshold", 0, 0, 3, 1, true, true},
  };
  for (const Cas& k : cas) {
    BancRegles b;
    TParametresRegles& p = b.m.Parametres;
    p.DebutDemiPension = 4;
    p.FinDemiPension = 6;
    p.LimitePoidsMatin = k.matin;
    p.LimitePoidsApresMidi = k.apresMidi;
    p.LimitePoidsJournee = k.journee;
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1});
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee, 2);
    const std::uint32_t autre =
        b.m.AjouterCours({.Duree = 1, .Place = 0, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    b.m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee, 2);
    b.Preparer();
    auto jeu = WinDefViolations::CreerAssouplissements();
    TGestionViolationsBase gestion(b.m, *jeu);
    TValeursPlacesAssouplies valeurs(b.m.Geometrie, b.index, b.reserve, *jeu, gestion);
    if (k.relaxe) {
      jeu->AvecAssouplissement = true;
      auto* a = dynamic_cast<TAssouplissementPoidsPedagogiques*>(
          jeu->Trouver(33, GenreClasse, Hebdo::Annee));
      ASSERT_NE(a, nullptr) << k.nom;
      a->Appliquer(true);
      a->Seuil = k.seuil;
    }
    gestion.Rouvrir(true);
    b.jeu->EvaluerCours(cours, b.index.Semaines(), ModeNormal, valeurs, 0, nullptr);
    EXPECT_EQ(valeurs.EstSemainePossible(1, 1), k.possible) << k.nom;
    // Either way, a limit is passed there.
    EXPECT_FALSE(valeurs.EstPossibleSansViolation(S({1}), 1)) << k.nom;
    // Day 1 is free.
    EXPECT_TRUE(valeurs.EstPossibleSansViolation(S({1}), 11)) << k.nom;
  }
}

}  // namespace
}  // namespace zem::tests
