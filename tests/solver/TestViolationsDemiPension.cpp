// The violations kept as the courses move, against those a full rebuild
// finds: under half-board, a course placed over the lunch range, or taken
// from it, moves the window the limits of its class were measured with on
// that day (days of 12 places, the lunch range 8 and 9, a service on each);
// a violation passed in new weeks takes in the other courses there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BancRegles.h"
#include "EcoleDemiPension.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "solver/placement/violations/WinGestionViolationBase.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

namespace zem::tests {
namespace {

// Everything a manager holds that a rebuild must give again, violation by
// violation in key order.
using TEtatViolation =
    std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, std::uint8_t, std::uint8_t,
               std::int32_t, std::int32_t, TSemaines, std::int32_t, std::int32_t,
               std::vector<std::tuple<std::uint32_t, std::uint32_t, TSemaines, TSemaines>>>;

std::vector<TEtatViolation> EtatDe(const TGestionViolationsBase& g) {
  std::vector<TEtatViolation> etat;
  for (const std::uint32_t n : g.Violations()) {
    const TViolationModele& v = *g.Violation(n);
    std::vector<std::tuple<std::uint32_t, std::uint32_t, TSemaines, TSemaines>> relations;
    for (const std::uint32_t r : v.Relations) {
      const TRelationViolationModele& x = *g.Relation(r);
      relations.emplace_back(x.Cours, x.CompliceEsclave, x.DomaineContribution,
                             x.DomaineSiAbsent);
    }
    std::sort(relations.begin(), relations.end());
    etat.emplace_back(v.Cle.GenreRessource, v.Cle.Ressource, v.Cle.PremierJour, v.Cle.Plage,
                      v.Cle.TypeContrainte, v.DebutDP, v.LongueurDP, v.DomaineViole,
                      static_cast<std::int32_t>(v.Mesures[1].Octets[0]), v.NombresDeCours[1],
                      relations);
  }
  std::sort(etat.begin(), etat.end());
  return etat;
}

// A class of at most 2 places a morning with three courses in the morning
// of day 0, its relaxation of maximum hours applied; a course of the class
// of one place to move about the lunch range.
struct FDemiPension {
  EcoleDemiPension b;
  std::unique_ptr<TJeuDAssouplissements> jeu = WinDefViolations::CreerAssouplissements();
  std::unique_ptr<TGestionViolationsBase> gestion;
  std::unique_ptr<TValeursPlacesAssouplies> valeurs;
  std::uint32_t mobile = 0;

  FDemiPension() {
    b.m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresMatin = 2});
    for (const std::int32_t place : {0, 1, 2}) {
      const std::uint32_t c =
          b.m.AjouterCours({.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
      b.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
    }
    mobile = b.m.AjouterCours({.Duree = 1, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(mobile, GenreClasse, 1, Hebdo::Annee);
    b.Preparer();
    jeu->AvecAssouplissement = true;
    jeu->Trouver(4, GenreClasse, Hebdo::Annee)->Appliquer(true);
    gestion = std::make_unique<TGestionViolationsBase>(b.m, *jeu);
    valeurs = std::make_unique<TValeursPlacesAssouplies>(b.m.Geometrie, b.index, b.reserve, *jeu,
                                                         *gestion);
  }
  TGestionViolationsBase::TEvaluateur Evaluateur(TValeursPlacesAssouplies& v) {
    return [this, &v](std::uint32_t c) -> const TListeViolationsPotentielles& {
      b.jeu->EvaluerCours(c, b.index.Semaines(), ModeNormal, v, 0, nullptr);
      return v.ViolationsPotentielles(b.m.Place[c]);
    };
  }
  // What a manager switched on over the courses as they stand finds.
  std::vector<TEtatViolation> Reconstruit() {
    TGestionViolationsBase complet(b.m, *jeu);
    TValeursPlacesAssouplies v(b.m.Geometrie, b.index, b.reserve, *jeu, complet);
    complet.Activer(true, Evaluateur(v));
    return EtatDe(complet);
  }
  void Deplacer(std::int32_t place) {
    const bool placee = place < b.m.Geometrie.PlacesParSemaine;
    b.m.DefinirPlace(mobile, place);
    b.m.DefinirEtat(mobile, placee ? Pose : NonPlace);
  }
};

TEST(ViolationsDemiPension, TheLunchWindowOfAViolationFollowsTheCoursesOverTheLunchRange) {
  // The window is the free services' span: both free, places 8 and 9; the
  // course at 9 takes the second, leaving 8; at 8, the first, leaving 9.
  // On day 2 (no half-board) or in the morning, the window does not move.
  struct Cas {
    const char* nom;
    std::int32_t place;
    std::int32_t debutDP, longueurDP;
  };
  const Cas cas[] = {
      {"at 9", 9, 8, 1},
      {"at 8", 8, 9, 1},
      {"back to 9", 9, 8, 1},
      {"away on day 2", 2 * 12 + 8, 8, 2},
      {"at 9 again", 9, 8, 1},
      {"unplaced", 5 * 12, 8, 2},
      {"at 8 again", 8, 9, 1},
      {"in the afternoon", 11, 8, 2},
  };
  FDemiPension f;
  f.gestion->Activer(true, f.Evaluateur(*f.valeurs));
  TSuiviViolations suivi(*f.gestion, f.Evaluateur(*f.valeurs));
  {
    const std::vector<TEtatViolation> depart = EtatDe(*f.gestion);
    ASSERT_EQ(depart.size(), 1u);
    EXPECT_EQ(std::get<5>(depart[0]), 8);
    EXPECT_EQ(std::get<6>(depart[0]), 2);
  }
  for (const Cas& k : cas) {
    f.Deplacer(k.place);
    suivi.Synchroniser();
    const std::vector<TEtatViolation> etat = EtatDe(*f.gestion);
    ASSERT_EQ(etat.size(), 1u) << k.nom;
    // The morning of day 0: three places over the limit of 2.
    EXPECT_EQ(std::get<2>(etat[0]), 0u) << k.nom;
    EXPECT_EQ(std::get<3>(etat[0]), PlageMatin) << k.nom;
    EXPECT_EQ(std::get<5>(etat[0]), k.debutDP) << k.nom;
    EXPECT_EQ(std::get<6>(etat[0]), k.longueurDP) << k.nom;
    EXPECT_EQ(std::get<7>(etat[0]), S({1, 2})) << k.nom;
    EXPECT_EQ(etat, f.Reconstruit()) << k.nom;
  }
}

TEST(ViolationsDemiPension, AViolationPassedInNewWeeksTakesInTheOtherCoursesThere) {
  // A teacher of at most 2 places a day holds places 0 and 1 of day 0 in
  // weeks 1 and 2; a course at 2 in week 1 passes the limit there, then a
  // course at 3 in week 2 passes it there too: the first two courses take
  // part in week 2 as well, as a rebuild finds.
  BancRegles b;
  auto jeu = WinDefViolations::CreerAssouplissements();
  b.m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresParJour = 2});
  auto cours = [&](std::int32_t place, TSemaines semaines) {
    const std::uint32_t c = b.m.AjouterCours({.Duree = 1, .DomaineCours = semaines});
    b.m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
    b.m.DefinirPlace(c, place);
    return c;
  };
  const std::uint32_t premier = cours(0, S({1, 2}));
  const std::uint32_t second = cours(1, S({1, 2}));
  const std::uint32_t x = cours(2, S({1}));
  const std::uint32_t y = cours(3, S({2}));
  b.Preparer();
  jeu->AvecAssouplissement = true;
  jeu->Trouver(4, GenreProfesseur, Hebdo::Annee)->Appliquer(true);
  TGestionViolationsBase gestion(b.m, *jeu);
  TValeursPlacesAssouplies valeurs(b.m.Geometrie, b.index, b.reserve, *jeu, gestion);
  auto evaluateur = [&](TValeursPlacesAssouplies& v) -> TGestionViolationsBase::TEvaluateur {
    return [&b, &v](std::uint32_t c) -> const TListeViolationsPotentielles& {
      b.jeu->EvaluerCours(c, b.index.Semaines(), ModeNormal, v, 0, nullptr);
      return v.ViolationsPotentielles(b.m.Place[c]);
    };
  };
  gestion.Activer(true, evaluateur(valeurs));
  for (const std::uint32_t c : {premier, second, x, y}) {
    b.m.DefinirEtat(c, Pose);
    gestion.ActualiserCours(c, b.m.DomaineCours[c], evaluateur(valeurs));
  }
  const std::vector<TEtatViolation> etat = EtatDe(gestion);
  ASSERT_EQ(etat.size(), 1u);
  EXPECT_EQ(std::get<7>(etat[0]), S({1, 2}));
  TGestionViolationsBase complet(b.m, *jeu);
  TValeursPlacesAssouplies vc(b.m.Geometrie, b.index, b.reserve, *jeu, complet);
  complet.Activer(true, evaluateur(vc));
  EXPECT_EQ(etat, EtatDe(complet));
}

}  // namespace
}  // namespace zem::tests
