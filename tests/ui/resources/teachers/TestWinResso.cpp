// The occupancy rate: fractions kept simplified, the parallel parts of a
// class, the course places per week (a single week and the A and B week
// kinds counted twice, a class adding its parts' shares), and the rate,
// 2147483647 for a resource without any place; the places of cousin courses
// the resource cannot be taught in, given back on request.

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "app/noyau/WinAffichage.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/relations/WinPartition.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinResso.h"

namespace zem::tests {
namespace {

namespace R = WinResso;
using F = R::TFraction;

TEST(TauxOccupation, FractionsStaySimplifiedWithANonNegativeDenominator) {
  struct Cas {
    F a, b;
    F somme, quotient;
  };
  const Cas cas[] = {
      {{1, 2}, {1, 3}, {5, 6}, {3, 2}},
      {{4, 6}, {-2, 3}, {0, 1}, {-1, 1}},
      {{3, 4}, {0, 1}, {3, 4}, {1, 0}},  // divided by nothing: the denominator 0
  };
  for (const Cas& c : cas) {
    F a, b, s, q;
    R::Fraction(c.a.Numerateur, c.a.Denominateur, a);
    R::Fraction(c.b.Numerateur, c.b.Denominateur, b);
    R::AjouterFractions(a, b, s);
    R::DiviserFractions(a, b, q);
    EXPECT_EQ(s, c.somme) << c.a.Numerateur << "/" << c.a.Denominateur;
    EXPECT_EQ(q, c.quotient) << c.a.Numerateur << "/" << c.a.Denominateur;
  }
  F f;
  R::Fraction(4, -6, f);
  EXPECT_EQ(f, (F{-2, 3}));
  EXPECT_EQ(R::PGCD(12, 18), 6);
  EXPECT_EQ(R::PGCD(7, 0), 7);
}

struct EcoleTaux : EcoleGrilles {
  std::uint32_t g3 = 0;
  EcoleTaux() {
    EXPECT_TRUE(WinPartition::CreerPartition("Options", c6A, false));
    const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
    EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("O1", c6A, partition, false));
    g3 = WinPartieDeClasse::Unite().NumeroCourant();
    for (const auto& [a, b] : {std::pair{g1, g2}, std::pair{g1, g3}, std::pair{g2, g3}})
      WinRelationPartiesDeClasse::SupprimerRelationsPartiesDeClasse(a, b);
  }
  static void Potentiel(std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->DomainePotentiel = w;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
};

TEST(TauxOccupation, PartsRunInParallelUnlessLinkedTheMostLinkedLeavingFirst) {
  EcoleTaux e;
  std::vector<std::int32_t> n;
  R::CompterPartiesParalleles({e.g1, e.g2}, n);
  EXPECT_EQ(n, (std::vector<std::int32_t>{2, 2}));
  // Only the second and third linked: each part counts 2.
  ASSERT_TRUE(WinRelationPartiesDeClasse::CreerRelationsPartiesDeClasse(e.g2, e.g3, false));
  R::CompterPartiesParalleles({e.g1, e.g2, e.g3}, n);
  EXPECT_EQ(n, (std::vector<std::int32_t>{2, 2, 2}));
  // None linked: three in parallel.
  ASSERT_TRUE(WinRelationPartiesDeClasse::SupprimerRelationsPartiesDeClasse(e.g2, e.g3));
  R::CompterPartiesParalleles({e.g1, e.g2, e.g3}, n);
  EXPECT_EQ(n, (std::vector<std::int32_t>{3, 3, 3}));
  R::CompterPartiesParalleles({}, n);
  EXPECT_TRUE(n.empty());
}

TEST(TauxOccupation, CoursePlacesCountASingleWeekAndBothWeekKindsTwice) {
  EcoleTaux e;
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  const std::uint32_t unique = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}});
  EcoleTaux::Potentiel(unique, TypeDomaineHebdomadaire::Intervalle(5, 5));
  WinCours::AllerAuCours(unique);
  WinCours::Unite().Tampon()->Periode = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  F f;
  R::HeuresCoursRessource(dix, 0, e.Dupont, 0, f);
  EXPECT_EQ(f, (F{1, 5}));  // 2 places on one week, doubled: 4 over 2 x 10
  const std::uint32_t ab = e.Cours(e.Maths, 2, WinFrequence::SemaineAB, {{L::Professeur, e.Martin}});
  EcoleTaux::Potentiel(ab, AnneeEntiere);
  R::HeuresCoursRessource(dix, 0, e.Martin, 0, f);
  EXPECT_EQ(f, (F{2, 1}));  // 10 weeks doubled, 2 places: 40 over 20
  // A class adds its parts' places, each divided by its parallel parts.
  const std::uint32_t classe = e.Cours(e.Francais, 2, A, {{L::Classe, e.c6A}});
  const std::uint32_t partie = e.Cours(e.Maths, 2, A, {{L::PartieDeClasse, e.g1}});
  for (std::uint32_t c : {classe, partie}) {
    EcoleTaux::Potentiel(c, AnneeEntiere);
    WinCours::AllerAuCours(c);
    WinCours::Unite().Tampon()->Periode = 0;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  R::HeuresCoursRessource(dix, 2, e.c6A, 0, f);
  EXPECT_EQ(f, (F{4, 3}));  // 1 of its own, 1 of G1 shared by 3 parallel parts
}

TEST(TauxOccupation, ARateIsCoursePlacesOverAvailablePlacesAndNoPlaceGivesMaxInt) {
  EcoleTaux e;
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  const std::uint32_t c = e.Cours(e.Francais, 4, AB, {{L::Professeur, e.Dupont}});
  EcoleTaux::Potentiel(c, AnneeEntiere);
  WinCours::AllerAuCours(c);
  WinCours::Unite().Tampon()->Periode = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  WinPreference::InfosBaseCourante().SemainesFeriees = {};
  TypeGeometrieGrille& grille = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  const std::int32_t places = grille.PlacesParSemaine;
  ASSERT_GT(places, 0);
  EXPECT_EQ(R::TauxOccupationRessource(0, e.Dupont, 0, dix), 200 / places);
  EXPECT_EQ(R::TauxOccupationRessource(0, e.Bernard, 0, dix), 0);
  grille.PlacesParSemaine = 0;
  EXPECT_EQ(R::TauxOccupationRessource(0, e.Dupont, 0, dix), 2147483647);
  grille.PlacesParSemaine = places;
}

// With the half-board managed, each day that serves lunch keeps its shortest
// service free: those places are not available, less the resource's own
// unavailable places in the lunch window, which already stand for lunch.
TEST(TauxOccupation, TheHalfBoardKeepsTheShortestServiceFreeOnItsDays) {
  EcoleTaux e;
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.SemainesFeriees = {};
  const TypeGeometrieGrille& grille = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  ASSERT_GE(grille.NombreJours, 3);
  ASSERT_GE(grille.PlacesParJour, 8);
  // Every day worked, morning and afternoon, lunch from the fourth to the
  // sixth place of the day.
  for (int d = 0; d < 7; ++d) infos.JoursOuvres[d] = d < grille.NombreJours ? 1 : 0;
  for (int d = 0; d < 8; ++d) infos.MatinsNonTravailles[d] = infos.ApresMidisNonTravailles[d] = 0;
  TParametresDemiPension& dp = infos.DemiPension;
  dp.DemiPension = 0;
  dp.DebutDemiPension = 3;
  dp.FinDemiPension = 6;
  // Places of availability per week, as a value the fractions give.
  const auto parSemaine = [&] {
    F f;
    R::PlacesDisponiblesRessource(dix, 0, e.Dupont, 0, f);
    EXPECT_NE(f.Denominateur, 0);
    return static_cast<double>(f.Numerateur) / f.Denominateur;
  };
  const double sansDemiPension = parSemaine();
  EXPECT_EQ(sansDemiPension, grille.PlacesParSemaine);

  // The half-board managed, lunch served on the first two days; the
  // shortest service in use is two places long.
  dp.DemiPension = 1;
  for (auto& s : dp.ServiceDemiPension) s.ServiceActif = 0;
  dp.ServiceDemiPension[0] = {};
  dp.ServiceDemiPension[0].DebutService = 3;
  dp.ServiceDemiPension[0].FinService = 6;
  dp.ServiceDemiPension[0].ServiceActif = 1;
  dp.ServiceDemiPension[1] = {};
  dp.ServiceDemiPension[1].DebutService = 4;
  dp.ServiceDemiPension[1].FinService = 6;
  dp.ServiceDemiPension[1].ServiceActif = 1;
  for (int d = 0; d < 7; ++d) infos.JoursConcernesParDemiPension[d] = d < 2 ? 1 : 0;
  EXPECT_EQ(parSemaine(), sansDemiPension - 4);

  // An unavailable place in the first day's lunch window is the lunch of
  // that day: the week loses no more; one outside the window costs a place.
  namespace D = WinDisponibilite;
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, e.Dupont, D::GD_IndisponibiliteDure, 4, 4,
                                    dix));
  EXPECT_EQ(parSemaine(), sansDemiPension - 4);
  const std::uint32_t apresMidi = static_cast<std::uint32_t>(grille.PlacesParJour - 1);
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, e.Dupont, D::GD_IndisponibiliteDure,
                                    apresMidi, apresMidi, dix));
  EXPECT_EQ(parSemaine(), sansDemiPension - 5);

  // A service that ends where it starts holds nobody and is passed over; with
  // none left the half-board keeps nothing free.
  dp.ServiceDemiPension[0].FinService = 3;
  dp.ServiceDemiPension[1].ServiceActif = 0;
  EXPECT_EQ(parSemaine(), sansDemiPension - 2);
  dp.ServiceDemiPension[1].ServiceActif = 1;
  EXPECT_EQ(parSemaine(), sansDemiPension - 5);
  // The half-board not managed: nothing kept.
  dp.DemiPension = 0;
  EXPECT_EQ(parSemaine(), sansDemiPension - 2);
}

// A placed course sharing a resource with the class (its own, a part's)
// that lies where the class cannot be taught (unavailable, hard or soft, or
// a half-day not worked) gives those places back to the available ones when
// asked; the courses of another class, courses not placed and free places
// give nothing.
TEST(TauxOccupation, CousinCoursesGiveBackThePlacesTheResourceCannotBeTaughtIn) {
  EcoleTaux e;
  namespace D = WinDisponibilite;
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.SemainesFeriees = {};
  const std::int32_t ppj = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
  ASSERT_GE(ppj, 8);
  for (int d = 0; d < 8; ++d) infos.MatinsNonTravailles[d] = infos.ApresMidisNonTravailles[d] = 0;
  infos.DemiPension.DemiPension = 0;
  infos.DemiPension.DebutDemiPension = 3;
  infos.DemiPension.FinDemiPension = 5;
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Classe, e.c6A, D::GD_IndisponibiliteDure, 2, 3, dix));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Classe, e.c6A, D::GD_IndisponibiliteSouple, 6, 6, dix));
  e.Cours(e.Francais, 2, AB, {{L::PartieDeClasse, e.g1}}, 1);         // over 1 and 2
  e.Cours(e.Maths, 1, AB, {{L::PartieDeClasse, e.g2}}, 6);            // soft
  e.Cours(e.Maths, 1, AB, {{L::Classe, e.c6A}}, ppj);                 // a morning not worked
  e.Cours(e.Francais, 1, AB, {{L::Classe, e.c5B}}, 3);                // another class
  e.Cours(e.Francais, 1, AB, {{L::Classe, e.c6A}});                   // not placed
  e.Cours(e.Maths, 1, AB, {{L::Classe, e.c6A}, {L::Professeur, e.Dupont}}, 10);  // free
  infos.MatinsNonTravailles[1] = 1;

  using V = std::vector<std::int32_t>;
  struct Cas {
    std::uint8_t genre;
    std::uint32_t ressource;
    std::uint8_t drapeaux;
    V places;
  };
  const Cas cas[] = {
      {2, e.c6A, 0, {2, 6, ppj}},
      {2, e.c6A, R::SansIndisponibilitesSouples, {2, ppj}},
      {3, e.g1, 0, {2, ppj}},  // its class's course and its own, not its sister's
      {2, e.c5B, 0, {}},
      {0, e.Dupont, 0, {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R::PlacesCoursCousins(dix, c.genre, c.ressource, c.drapeaux), c.places)
        << int(c.genre) << " " << int(c.drapeaux);

  // The teacher's own course where he is unavailable.
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, e.Dupont, D::GD_IndisponibiliteDure, 10, 10,
                                    dix));
  EXPECT_EQ(R::PlacesCoursCousins(dix, 0, e.Dupont, 0), V{10});

  // The available places gain the cousins' places on each week.
  F sans, avec;
  R::PlacesDisponiblesRessource(dix, 2, e.c6A, 0, sans);
  R::PlacesDisponiblesRessource(dix, 2, e.c6A, R::AvecPlacesCousins, avec);
  EXPECT_EQ(static_cast<std::int64_t>(avec.Numerateur) * sans.Denominateur -
                static_cast<std::int64_t>(sans.Numerateur) * avec.Denominateur,
            3LL * sans.Denominateur * avec.Denominateur);
  // The rate over them.
  F h;
  R::HeuresCoursRessource(dix, 2, e.c6A, R::AvecPlacesCousins, h);
  EXPECT_EQ(R::TauxOccupationRessource(2, e.c6A, R::AvecPlacesCousins, dix),
            static_cast<std::int64_t>(h.Numerateur) * avec.Denominateur * 100 /
                (static_cast<std::int64_t>(h.Denominateur) * avec.Numerateur));
}

// A resource chosen for the lists becomes the only selected and extracted
// item of the list of its genre; a part is chosen through its first group
// while the groups are shown, else through its class.
TEST(SelectionRessource, TheResourceBecomesTheOnlyItemOfItsGenresList) {
  EcoleTaux e;
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.g1, 3));
  // The classes list's items: a class, a part above its class; the groups
  // list's: a group.
  TypeInfosListe& classes = WinAffichage::InfosListe(3);
  TypeInfosListe& groupes = WinAffichage::InfosListe(5);
  const auto anciensClasses = std::pair{classes.ElementVersRessource, classes.RessourceVersElement};
  const auto anciensGroupes = std::pair{groupes.ElementVersRessource, groupes.RessourceVersElement};
  classes.ElementVersRessource = [](std::uint32_t el, std::uint32_t& n, std::uint32_t& g) {
    n = el >> 16 != 0 ? el >> 16 : el;
    g = el >> 16 != 0 ? 3 : 2;
    return true;
  };
  classes.RessourceVersElement = [](std::uint32_t n, std::uint32_t g) -> std::uint32_t {
    return g == 2 ? n : 0;
  };
  groupes.ElementVersRessource = [](std::uint32_t el, std::uint32_t& n, std::uint32_t& g) {
    n = el;
    g = 1;
    return true;
  };
  groupes.RessourceVersElement = [](std::uint32_t n, std::uint32_t g) -> std::uint32_t {
    return g == 1 ? n : 0;
  };
  for (std::uint32_t k : {2u, 3u, 5u, 6u}) {
    Traces::InsererTrie(99, WinAffichage::InfosListe(k).Selection);
    Traces::InsererTrie(98, WinAffichage::InfosListe(k).Extraction);
  }
  struct Cas {
    std::uint8_t genre;
    std::uint32_t numero;
    std::uint8_t affichee;  // the genre shown before
    std::uint32_t liste;    // the list that takes it
    std::uint32_t element;
    std::uint8_t afficheeApres;
  };
  const Cas cas[] = {
      {0, e.Dupont, 255, 2, e.Dupont, 0},
      {4, e.s101, 0, 6, e.s101, 4},
      {1, e.groupe, 0, 5, e.groupe, 1},
      {2, e.c5B, 0, 3, e.c5B, 2},
      {3, e.g1, 1, 5, e.groupe, 1},  // groups shown: its group
      {3, e.g2, 1, 3, e.c6A, 2},     // in no group: its class
      {3, e.g1, 0, 3, e.c6A, 2},
  };
  for (const Cas& c : cas) {
    WinAffichage::GenreRessourceAffichee = c.affichee;
    R::SelectionnerRessource(c.genre, c.numero);
    const TypeInfosListe& i = WinAffichage::InfosListe(c.liste);
    ASSERT_EQ(i.Selection.Nombre, 1u) << int(c.genre) << " " << c.numero;
    EXPECT_EQ(i.Selection.Valeur(1), c.element) << int(c.genre) << " " << c.numero;
    ASSERT_EQ(i.Extraction.Nombre, 1u);
    EXPECT_EQ(i.Extraction.Valeur(1), c.element);
    EXPECT_EQ(WinAffichage::GenreRessourceAffichee, c.afficheeApres);
    EXPECT_EQ(R::GenreRessourceZoom, c.genre);
    EXPECT_EQ(R::RessourceZoom, c.numero);
  }
  // The resources selected, by their lists' items.
  EXPECT_TRUE(R::RessourceSelectionnee(2, 0, e.Dupont));
  EXPECT_FALSE(R::RessourceSelectionnee(2, 0, e.Martin));
  EXPECT_FALSE(R::RessourceSelectionnee(2, 2, e.Dupont));
  EXPECT_TRUE(R::RessourceSelectionnee(3, 2, e.c6A));
  EXPECT_FALSE(R::RessourceSelectionnee(3, 3, e.c6A));
  EXPECT_TRUE(R::RessourceSelectionnee(5, 1, e.groupe));
  for (std::uint32_t k = 0; k < 9; ++k)
    EXPECT_EQ(R::EstGenreListeRessource(k), k == 2 || k == 3 || k == 5 || k == 6) << k;
  for (std::uint32_t k : {2u, 3u, 5u, 6u}) {
    Traces::ViderListe(WinAffichage::InfosListe(k).Selection);
    Traces::ViderListe(WinAffichage::InfosListe(k).Extraction);
  }
  std::tie(classes.ElementVersRessource, classes.RessourceVersElement) = anciensClasses;
  std::tie(groupes.ElementVersRessource, groupes.RessourceVersElement) = anciensGroupes;
}

}  // namespace
}  // namespace zem::tests
