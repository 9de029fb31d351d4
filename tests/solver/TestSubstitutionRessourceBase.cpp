// A replacement of rooms in the links of a generated school applied to its
// tables: the links end on the new rooms, the course stands where it stood,
// every table's check holds, and a replacement by the link's own room
// changes nothing.

#include <gtest/gtest.h>

#include "BaseGenereeDeTest.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "model/repartition/WinRepar.h"
#include "model/resources/WinSalle.h"
#include "solver/base/SubstitutionRessourceBase.h"
#include "solver/modele/Semaines.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

using namespace tests;
namespace R = WinRelationCoursRessource;

class SubstitutionBaseTest : public BaseGeneree {
 protected:
  std::vector<std::uint8_t> Octets(const char* nom) { return OctetsBase(nom); }
  // The room links of a course: room -> weeks.
  static std::map<std::uint32_t, TSemaines> Salles(std::uint32_t cours) {
    std::map<std::uint32_t, TSemaines> salles;
    for (const std::uint32_t l : R::RelationsDuCours(cours, R::Salle)) {
      R::Unite().AllerA(l);
      salles[R::Unite().Tampon()->Ressource] |=
          Hebdo::DepuisDomaine(R::Unite().Tampon()->DomaineRelation);
    }
    return salles;
  }

  // A placed simple course with one room link (of every week when asked),
  // that link and its room.
  void ChoisirCours(bool chaqueSemaine, std::uint32_t& cours, std::uint32_t& lien,
                    std::uint32_t& salle) {
    cours = lien = salle = 0;
    for (const std::uint32_t c : generee_.Cours) {
      ASSERT_TRUE(WinCours::AllerAuCours(c));
      const TCours& k = *WinCours::Unite().Tampon();
      const auto liens = R::RelationsDuCours(c, R::Salle);
      if (k.Parente != 0 || k.Etat < 1 || k.Etat > 3 || liens.size() != 1 ||
          (chaqueSemaine && k.Periode != WinFrequence::SemaineAB))
        continue;
      cours = c;
      lien = liens[0];
      R::Unite().AllerA(lien);
      salle = R::Unite().Tampon()->Ressource;
      return;
    }
  }
  // Two single rooms other than the one given.
  std::vector<std::uint32_t> AutresSalles(std::uint32_t salle) {
    std::vector<std::uint32_t> libres;
    for (const std::uint32_t x : generee_.Salles) {
      WinSalle::Unite().AllerA(x);
      if (x != salle && WinSalle::Unite().Tampon()->NombreDOccurences == 1) libres.push_back(x);
    }
    return libres;
  }
};

TEST_F(SubstitutionBaseTest, TheLinksEndOnTheirNewRoomsAndTheCourseStandsWhereItStood) {
  // A placed simple course with one room link, and two single rooms it
  // does not use.
  std::uint32_t cours = 0, lien = 0, salle = 0;
  ChoisirCours(false, cours, lien, salle);
  ASSERT_NE(cours, 0u);
  const std::vector<std::uint32_t> libres = AutresSalles(salle);
  ASSERT_GE(libres.size(), 2u);
  const std::uint32_t x = libres[0], y = libres[1];
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  const TCours avant = *WinCours::Unite().Tampon();
  // The weeks of the school year the link holds.
  const TSemaines semaines = Salles(cours)[salle] & Hebdo::DepuisDomaine(avant.DomainePotentiel) &
                             Hebdo::DepuisDomaine(WinPreference::InfosBaseCourante().SemainesAnnee);
  ASSERT_NE(semaines, 0);
  const int premiere = Hebdo::Premiere(semaines);
  auto periodes = [&](TSemaines w) {
    return Hebdo::DepuisDomaine(
        WinPeriode::SemainesDesPeriodesRencontrees(Hebdo::EnDomaine(w), avant.Calendrier));
  };

  struct Cas {
    const char* nom;
    std::function<void(TSubstitutionRessources&)> remplacer;
    std::function<void(const std::map<std::uint32_t, TSemaines>&)> verifier;
  };
  const Cas cas[] = {
      {"every week to another room",
       [&](TSubstitutionRessources& s) { s.DefinirSubstitut(lien, Hebdo::Annee, x); },
       [&](const std::map<std::uint32_t, TSemaines>& apres) {
         EXPECT_FALSE(apres.contains(salle));
         ASSERT_TRUE(apres.contains(x));
         EXPECT_EQ(apres.at(x) & semaines, semaines);
       }},
      {"a first week to one room, the others to another",
       [&](TSubstitutionRessources& s) {
         s.DefinirSubstitut(lien, Hebdo::Annee, y);
         s.DefinirSubstitut(lien, Hebdo::Seule(premiere), x);
       },
       [&](const std::map<std::uint32_t, TSemaines>& apres) {
         EXPECT_FALSE(apres.contains(salle));
         ASSERT_TRUE(apres.contains(x));
         EXPECT_EQ(apres.at(x), periodes(Hebdo::Seule(premiere)));
         // The weeks of the first week's periods stay together in one room.
         if (apres.contains(y)) {
           EXPECT_EQ(apres.at(y) & apres.at(x), 0u);
         }
         TSemaines toutes = 0;
         for (const auto& [s, w] : apres) toutes |= w;
         EXPECT_EQ(toutes & semaines, semaines);
       }},
      {"a room the course already uses is widened",
       [&](TSubstitutionRessources& s) {
         ASSERT_TRUE(
             R::CreerRelation(cours, x, R::Salle, Hebdo::EnDomaine(Hebdo::Seule(premiere))));
         s.DefinirSubstitut(lien, Hebdo::Annee, x);
       },
       [&](const std::map<std::uint32_t, TSemaines>& apres) {
         EXPECT_FALSE(apres.contains(salle));
         EXPECT_EQ(R::RelationsDuCours(cours, R::Salle).size(), 1u);
         ASSERT_TRUE(apres.contains(x));
         EXPECT_EQ(apres.at(x) & semaines, semaines);
       }},
  };
  for (const Cas& c : cas) {
    Xi::TJournal journal;
    TSubstitutionRessources s(Hebdo::Annee);
    c.remplacer(s);
    SubstitutionRessourceBase::Appliquer(s);
    c.verifier(Salles(cours));
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    const TCours& k = *WinCours::Unite().Tampon();
    EXPECT_EQ(k.Place, avant.Place) << c.nom;
    EXPECT_EQ(k.Etat, avant.Etat) << c.nom;
    EXPECT_EQ(k.Periode, avant.Periode) << c.nom;
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{}) << c.nom;
    journal.Annuler();
  }

  // A link replaced by its own room is left as it is.
  const auto octets = Octets("avant.zem");
  TSubstitutionRessources s(Hebdo::Annee);
  s.DefinirSubstitut(lien, Hebdo::Annee, salle);
  SubstitutionRessourceBase::Appliquer(s);
  EXPECT_EQ(Octets("apres.zem"), octets);
}

TEST_F(SubstitutionBaseTest, AnEveryWeekCourseGivenOneRoomOnWeeksAAndAnotherOnWeeksBIsSplitInTwo) {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const TSemaines semainesA = Hebdo::DepuisDomaine(p.SemainesQ1);
  const TSemaines semainesB = Hebdo::DepuisDomaine(p.SemainesQ2);
  ASSERT_NE(semainesA, 0);
  ASSERT_NE(semainesB, 0);
  std::uint32_t cours = 0, lien = 0, salle = 0;
  ChoisirCours(true, cours, lien, salle);
  ASSERT_NE(cours, 0u);
  const std::vector<std::uint32_t> libres = AutresSalles(salle);
  ASSERT_GE(libres.size(), 2u);
  Xi::TJournal journal;
  // Its alternation the automatic one of an every-week course, and a
  // distribution mode that needs every week.
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  WinCours::Unite().Tampon()->Alternance = WinCours::AlternanceAutomatiqueCoursCourant();
  WinCours::Unite().Tampon()->AlternanceAutomatique = true;
  WinCours::Unite().Tampon()->ModeRepartition = WinRepar::ModeSimpleQ;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const TCours avant = *WinCours::Unite().Tampon();

  TSubstitutionRessources s(Hebdo::Annee);
  s.DefinirSubstitut(lien, semainesA, libres[0]);
  s.DefinirSubstitut(lien, semainesB, libres[1]);
  SubstitutionRessourceBase::Appliquer(s);

  // The course and its copy of the same group, one of each kind of week,
  // at the same place, each in its room.
  std::map<std::uint8_t, std::uint32_t> parPeriode;
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  std::vector<std::uint32_t> groupe{cours};
  WinCours::ParcourirCoursDeMemeIdentifiant(
      [&] {
        groupe.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      false);
  for (const std::uint32_t c : groupe) {
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    const TCours k = *WinCours::Unite().Tampon();
    EXPECT_EQ(k.Place, avant.Place) << c;
    EXPECT_EQ(k.Etat, avant.Etat) << c;
    // Each fortnightly now: its automatic alternation is a fortnight's, and
    // the mode is gone.
    EXPECT_EQ(k.Alternance, WinCours::AlternanceAutomatiqueCours(c)) << c;
    EXPECT_NE(k.Alternance, avant.Alternance) << c;
    EXPECT_EQ(k.ModeRepartition, WinRepar::ModeAucun) << c;
    parPeriode[k.Periode] = c;
  }
  ASSERT_TRUE(parPeriode.contains(WinFrequence::SemaineA));
  ASSERT_TRUE(parPeriode.contains(WinFrequence::SemaineB));
  const auto sallesA = Salles(parPeriode[WinFrequence::SemaineA]);
  const auto sallesB = Salles(parPeriode[WinFrequence::SemaineB]);
  EXPECT_TRUE(sallesA.contains(libres[0]));
  EXPECT_FALSE(sallesA.contains(libres[1]));
  EXPECT_FALSE(sallesA.contains(salle));
  EXPECT_TRUE(sallesB.contains(libres[1]));
  EXPECT_FALSE(sallesB.contains(libres[0]));
  EXPECT_FALSE(sallesB.contains(salle));
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
  journal.Annuler();
}

// A change of the tables refused on the way, whichever it is: the
// substitution says so and the base is as it was, the courses where they
// stood and not one link rewritten.
TEST_F(SubstitutionBaseTest, AChangeRefusedOnTheWayLeavesTheBaseAsItWas) {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  std::uint32_t cours = 0, lien = 0, salle = 0;
  ChoisirCours(true, cours, lien, salle);
  ASSERT_NE(cours, 0u);
  const std::vector<std::uint32_t> libres = AutresSalles(salle);
  ASSERT_GE(libres.size(), 2u);
  // A split into weeks A and B: courses moved, copied and given links.
  auto substitution = [&] {
    TSubstitutionRessources s(Hebdo::Annee);
    s.DefinirSubstitut(lien, Hebdo::DepuisDomaine(p.SemainesQ1), libres[0]);
    s.DefinirSubstitut(lien, Hebdo::DepuisDomaine(p.SemainesQ2), libres[1]);
    return s;
  };
  const auto avant = Octets("avant.zem");
  // The k-th change of any table refused, for every k the substitution
  // reaches.
  int k = 1;
  for (;; ++k) {
    int vus = 0;
    Xi::DefinirInjecteur([&](char, const void*) { return ++vus == k; });
    TSubstitutionRessources s = substitution();
    const bool fait = SubstitutionRessourceBase::Appliquer(s);
    Xi::DefinirInjecteur({});
    if (vus < k) {
      EXPECT_TRUE(fait);
      break;
    }
    EXPECT_FALSE(fait) << k;
    EXPECT_EQ(Octets("apres.zem"), avant) << k;
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{}) << k;
  }
  EXPECT_GT(k, 10);
}

}  // namespace
}  // namespace zem
