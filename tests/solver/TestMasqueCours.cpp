// The mask of a course: which offsets are occupied in which weeks, by how
// many counted resources and by which course, for simple courses, parents
// and their children (at their offsets, of their kind of weeks, past the
// parent's end), single-offset masks, filters and offsets outside the mask.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/WinMasqueCours.h"

namespace zem {
namespace {

using namespace tests;

const TIndexSemaines Annee(Hebdo::Annee);

struct Occupation {
  int decalage;
  TSemaines semaines;
};

struct CasMasque {
  std::string nom;
  // Builds the model and answers the course whose mask is asked.
  std::function<std::uint32_t(TModelePlacement&)> construire;
  TSemaines demandees;
  bool decalageUnique;
  std::int32_t nombreDecalages;
  std::vector<Occupation> occupations;  // every offset of the mask, in order
  bool estPere;
  bool pereHebdomadaire;
};

TEST(TMasqueCours, OccupiedWeeksOfEveryOffset) {
  const TSemaines dix = Hebdo::Intervalle(1, 10);
  const TSemaines impaires = ModeleDeTest().SemainesFrequences[1];
  const TSemaines paires = ModeleDeTest().SemainesFrequences[2];
  const std::vector<CasMasque> cas = {
      {"a simple course of 3 places",
       [](TModelePlacement& m) {
         const std::uint32_t c = m.AjouterCours({.Duree = 3, .DomainePotentiel = S({1, 2, 3, 4})});
         m.AjouterLien(c, GenreProfesseur, 1, S({2, 3, 4, 5}));
         return c;
       },
       S({1, 2, 3}),
       false,
       3,
       {{0, S({2, 3})}, {1, S({2, 3})}, {2, S({2, 3})}},
       false,
       false},
      {"a single-offset mask of a course of 3 places",
       [](TModelePlacement& m) {
         const std::uint32_t c = m.AjouterCours({.Duree = 3});
         m.AjouterLien(c, GenreSalle, 1, S({7}));
         return c;
       },
       Hebdo::Annee,
       true,
       1,
       {{0, S({7})}},
       false,
       false},
      {"a parent of 4 places and its child of 2 places at offset 2",
       [&](TModelePlacement& m) {
         const std::uint32_t p =
             m.AjouterCours({.Duree = 4, .Periode = SemaineA, .Parente = CoursParent});
         const std::uint32_t f = m.AjouterCours({.Duree = 2,
                                                 .Parente = CoursFils,
                                                 .CoursPere = p,
                                                 .Place = 2,
                                                 .DomainePotentiel = dix});
         m.AjouterLien(f, GenreClasse, 1, Hebdo::Annee);
         return p;
       },
       Hebdo::Intervalle(5, 20),
       false,
       4,
       {{0, 0}, {1, 0}, {2, Hebdo::Intervalle(5, 10)}, {3, Hebdo::Intervalle(5, 10)}},
       true,
       false},
      {"a child running past its parent's end keeps the parent's offsets only",
       [](TModelePlacement& m) {
         const std::uint32_t p = m.AjouterCours({.Duree = 3, .Parente = CoursParent});
         const std::uint32_t f =
             m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = p, .Place = 2});
         const std::uint32_t g =
             m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = p, .Place = 5});
         m.AjouterLien(f, GenreProfesseur, 1, S({1}));
         m.AjouterLien(g, GenreProfesseur, 2, S({2}));
         return p;
       },
       Hebdo::Annee,
       false,
       3,
       {{0, 0}, {1, 0}, {2, S({1})}},
       true,
       true},
      {"children of weeks A and of weeks B sit in their own weeks",
       [](TModelePlacement& m) {
         const std::uint32_t p = m.AjouterCours({.Duree = 2, .Parente = CoursParent});
         const std::uint32_t a = m.AjouterCours(
             {.Duree = 1, .Periode = SemaineA, .Parente = CoursFils, .CoursPere = p, .Place = 0});
         const std::uint32_t b = m.AjouterCours(
             {.Duree = 1, .Periode = SemaineB, .Parente = CoursFils, .CoursPere = p, .Place = 0});
         m.AjouterLien(a, GenreGroupe, 1, Hebdo::Annee);
         m.AjouterLien(b, GenreGroupe, 2, Hebdo::Annee);
         return p;
       },
       Hebdo::Annee,
       false,
       2,
       {{0, impaires | paires}, {1, 0}},
       true,
       true},
      {"a child's own mask starts at its own first place",
       [](TModelePlacement& m) {
         const std::uint32_t p = m.AjouterCours({.Duree = 4, .Parente = CoursParent});
         const std::uint32_t f = m.AjouterCours(
             {.Duree = 2, .Periode = SemaineB, .Parente = CoursFils, .CoursPere = p, .Place = 2});
         m.AjouterLien(f, GenreProfesseur, 1, S({1, 2, 3, 4}));
         return f;
       },
       Hebdo::Annee,
       false,
       2,
       {{0, S({2, 4})}, {1, S({2, 4})}},
       false,
       true},
      {"a course outside the asked weeks",
       [](TModelePlacement& m) {
         const std::uint32_t c = m.AjouterCours({.Duree = 2, .DomainePotentiel = S({30})});
         m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
         return c;
       },
       S({1, 2}),
       false,
       2,
       {{0, 0}, {1, 0}},
       false,
       false},
      {"a course that does not exist",
       [](TModelePlacement& m) {
         m.AjouterCours({.Duree = 2});
         return 9u;
       },
       Hebdo::Annee,
       false,
       0,
       {},
       false,
       false},
  };
  for (const CasMasque& c : cas) {
    TModelePlacement m = ModeleDeTest();
    const std::uint32_t cours = c.construire(m);
    m.Indexer();
    const TMasqueCours masque(m, Annee, cours, c.demandees, c.decalageUnique);
    EXPECT_EQ(masque.CoursMasque(), cours) << c.nom;
    EXPECT_EQ(masque.NombreDecalages(), c.nombreDecalages) << c.nom;
    EXPECT_EQ(masque.EstPere(), c.estPere) << c.nom;
    EXPECT_EQ(masque.PereHebdomadaire(), c.pereHebdomadaire) << c.nom;
    bool vide = true;
    for (const Occupation& o : c.occupations) {
      EXPECT_EQ(masque.Semaines(o.decalage), o.semaines) << c.nom << ", offset " << o.decalage;
      vide = vide && o.semaines == 0;
    }
    EXPECT_EQ(masque.EstVide(), vide) << c.nom;
    // An offset outside the mask is empty.
    for (int d : {-1, c.nombreDecalages, c.nombreDecalages + 3}) {
      EXPECT_EQ(masque.Semaines(d), 0u) << c.nom << ", offset " << d;
      EXPECT_EQ(masque.NombreRessources(1, d), 0) << c.nom;
      EXPECT_EQ(masque.Cours(1, d), 0u) << c.nom;
      EXPECT_EQ(masque.MaxRessources(Hebdo::Annee, d), 0) << c.nom;
    }
  }
  // One mask built again over each case in turn, forwards then backwards,
  // an empty one after a full one and the other way: it holds what a new
  // mask of the case holds, its emptiness with it.
  TMasqueCours refait;
  std::vector<std::size_t> ordre;
  for (std::size_t i = 0; i < cas.size(); ++i) ordre.push_back(i);
  for (std::size_t i = cas.size(); i-- > 0;) ordre.push_back(i);
  for (const std::size_t i : ordre) {
    const CasMasque& c = cas[i];
    TModelePlacement m = ModeleDeTest();
    const std::uint32_t cours = c.construire(m);
    m.Indexer();
    const TMasqueCours neuf(m, Annee, cours, c.demandees, c.decalageUnique);
    refait.Construire(m, Annee, cours, c.demandees, c.decalageUnique);
    EXPECT_TRUE(refait.MemeContenu(neuf)) << c.nom;
    bool vide = true;
    for (const Occupation& o : c.occupations) vide = vide && o.semaines == 0;
    EXPECT_EQ(refait.EstVide(), vide) << c.nom;
  }
}

TEST(TMasqueCours, OccupantsCountsAndOffsetsPerWeek) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t p = m.AjouterCours({.Duree = 4, .Parente = CoursParent});
  const std::uint32_t f1 =
      m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = p, .Place = 1});
  const std::uint32_t f2 =
      m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = p, .Place = 2});
  m.AjouterLien(f1, GenreClasse, 1, S({1, 2}), 3);
  m.AjouterLien(f1, GenreProfesseur, 1, S({1, 2}), 9);  // a weight counts for classes only
  m.AjouterLien(f2, GenrePartieDeClasse, 4, S({2, 3}), 2);
  m.Indexer();
  const TMasqueCours masque(m, Annee, p, Hebdo::Annee, false);
  // Two different children at offset 2 in week 2.
  EXPECT_EQ(masque.Cours(1, 2), f1);
  EXPECT_EQ(masque.Cours(2, 2), TMasqueCours::PlusieursCours);
  EXPECT_EQ(masque.Cours(3, 2), f2);
  EXPECT_EQ(masque.Cours(1, 0), 0u);
  EXPECT_EQ(masque.NombreRessources(2, 2), 3);
  EXPECT_EQ(masque.NombreRessources(2, 1), 2);
  EXPECT_EQ(masque.MaxRessources(S({1, 3}), 2), 2);
  EXPECT_EQ(masque.MaxRessources(0, 2), 0);
  // Per week: weights (3 twice for the class at offsets 1 and 2, then 2), the
  // number of offsets occupied, the first and last of them.
  EXPECT_EQ(masque.PoidsSemaine(1), 6);
  EXPECT_EQ(masque.PoidsSemaine(2), 8);
  EXPECT_EQ(masque.PoidsSemaine(3), 2);
  EXPECT_EQ(masque.OccupationsSemaine(1), 2);
  EXPECT_EQ(masque.OccupationsSemaine(2), 2);
  EXPECT_EQ(masque.PremierDecalage(1), 1);
  EXPECT_EQ(masque.DernierDecalage(1), 2);
  EXPECT_EQ(masque.PremierDecalage(3), 2);
  // A week asked and unoccupied: the first offset is the number of offsets.
  EXPECT_EQ(masque.PremierDecalage(9), 4);
  EXPECT_EQ(masque.DernierDecalage(9), 0);
  // The three read together are those read one by one, a week outside the
  // index reading as 0.
  for (int semaine : {-1, 1, 2, 3, 9, 70}) {
    const TMasqueCours::TBornesSemaine b = masque.BornesSemaine(semaine);
    EXPECT_EQ(b.Occupations, masque.OccupationsSemaine(semaine)) << semaine;
    EXPECT_EQ(b.Premier, masque.PremierDecalage(semaine)) << semaine;
    EXPECT_EQ(b.Dernier, masque.DernierDecalage(semaine)) << semaine;
  }
  TEnsemble256 places;
  masque.PlacesOccupees(2, 20, places);
  EXPECT_EQ(Ensemble256::Cardinal(places), 2);
  EXPECT_TRUE(Ensemble256::Contient(places, 21));
  EXPECT_TRUE(Ensemble256::Contient(places, 22));
}

TEST(TMasqueCours, OccupiedPlacesPastTheLastPlaceAreDropped) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t c = m.AjouterCours({.Duree = 10});
  m.AjouterLien(c, GenreSalle, 1, S({4}));
  m.Indexer();
  const TMasqueCours masque(m, Annee, c, Hebdo::Annee, false);
  TEnsemble256 places;
  Ensemble256::Inclure(places, 3);  // emptied first
  masque.PlacesOccupees(4, 250, places);
  EXPECT_EQ(Ensemble256::Cardinal(places), 6);
  EXPECT_TRUE(Ensemble256::Contient(places, 250));
  EXPECT_TRUE(Ensemble256::Contient(places, 255));
  masque.PlacesOccupees(5, 250, places);
  EXPECT_EQ(Ensemble256::Cardinal(places), 0);
}

// Counted resources limit the counts, retained resources the occupations;
// both by the overlap of resources (a class and its parts, groups, rooms in
// room groups).
TEST(TMasqueCours, FiltersByOverlappingResources) {
  TModelePlacement m = ModeleDeTest();
  m.DefinirPartie(5, 2);
  m.DefinirPartie(6, 3);
  m.DefinirSalle(8, 9);
  m.DefinirSalle(9, 10);
  const std::uint32_t c = m.AjouterCours({.Duree = 1});
  const std::uint32_t d = m.AjouterCours({.Duree = 1});
  m.AjouterLien(c, GenrePartieDeClasse, 5, S({1}));  // a part of class 2
  m.AjouterLien(c, GenrePartieDeClasse, 6, S({2}));  // a part of class 3
  m.AjouterLien(c, GenreProfesseur, 2, S({3}));
  m.AjouterLien(d, GenreSalle, 8, S({1}));  // in group 9, itself in group 10
  m.AjouterLien(d, GenreSalle, 11, S({2}));
  m.Indexer();
  const TMasqueCours compte(m, Annee, c, Hebdo::Annee, false, GenreClasse, 2, 0);
  EXPECT_EQ(compte.NombreRessources(1, 0), 1);
  EXPECT_EQ(compte.NombreRessources(2, 0), 0);
  EXPECT_EQ(compte.NombreRessources(3, 0), 0);
  EXPECT_EQ(compte.Semaines(0), S({1, 2, 3}));
  const TMasqueCours retenu(m, Annee, c, Hebdo::Annee, false, GenreClasse, 0, 2);
  EXPECT_EQ(retenu.Semaines(0), S({1}));
  EXPECT_EQ(retenu.NombreRessources(3, 0), 1);
  const TMasqueCours salles(m, Annee, d, Hebdo::Annee, false, GenreSalle, 10, 10);
  EXPECT_EQ(salles.Semaines(0), S({1}));
  EXPECT_EQ(salles.NombreRessources(2, 0), 0);
}

TEST(TMasqueCours, OnlyTheIndexedWeeksHoldCounts) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t c = m.AjouterCours({.Duree = 2});
  m.AjouterLien(c, GenreProfesseur, 1, S({1, 2, 3}));
  m.Indexer();
  const TMasqueCours masque(m, TIndexSemaines(S({2, 3})), c, Hebdo::Annee, false);
  EXPECT_EQ(masque.Semaines(1), S({1, 2, 3}));
  EXPECT_EQ(masque.NombreRessources(1, 1), 0);
  EXPECT_EQ(masque.NombreRessources(2, 1), 1);
  EXPECT_EQ(masque.OccupationsSemaine(1), 0);
  EXPECT_EQ(masque.OccupationsSemaine(3), 2);
}

// A mask built again in the same object is the mask built afresh.
TEST(TMasqueCours, BuildingAgainReusesTheMask) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t p = m.AjouterCours({.Duree = 3, .Parente = CoursParent});
  const std::uint32_t f =
      m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = p, .Place = 1});
  const std::uint32_t c = m.AjouterCours({.Duree = 2});
  m.AjouterLien(f, GenreClasse, 1, S({1}), 4);
  m.AjouterLien(c, GenreProfesseur, 1, S({2}));
  m.Indexer();
  TMasqueCours masque(m, Annee, p, Hebdo::Annee, false);
  masque.Construire(m, Annee, c, Hebdo::Annee, true);
  const TMasqueCours neuf(m, Annee, c, Hebdo::Annee, true);
  EXPECT_EQ(masque.NombreDecalages(), 1);
  EXPECT_FALSE(masque.EstPere());
  EXPECT_EQ(masque.Semaines(0), neuf.Semaines(0));
  EXPECT_EQ(masque.Semaines(1), 0u);
  EXPECT_EQ(masque.PoidsSemaine(1), 0);
  EXPECT_EQ(masque.Cours(1, 0), 0u);
  EXPECT_EQ(masque.Cours(2, 0), c);
}

// A mask built again in one object under indexes of a few weeks and of many,
// for courses of a few offsets and of many, in turn, and a copy of it, read
// in every week and at every offset what a mask built afresh reads: a parent
// whose child holds offset 1 in weeks 1 and 2 with a weight of 4, a course
// of two places in weeks 2 and 3, and one of six places in week 3.
TEST(TMasqueCours, EveryIndexReadsTheWeeksOfTheMaskBuiltLast) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t p = m.AjouterCours({.Duree = 3, .Parente = CoursParent});
  const std::uint32_t f =
      m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = p, .Place = 1});
  const std::uint32_t c = m.AjouterCours({.Duree = 2});
  const std::uint32_t l = m.AjouterCours({.Duree = 6});
  m.AjouterLien(f, GenreClasse, 1, S({1, 2}), 4);
  m.AjouterLien(c, GenreClasse, 1, S({2, 3}), 2);
  m.AjouterLien(l, GenreProfesseur, 1, S({3}));
  m.Indexer();
  const std::vector<TIndexSemaines> index{TIndexSemaines(S({2})), TIndexSemaines(S({1, 2})),
                                          TIndexSemaines(S({1, 2, 3})), Annee,
                                          TIndexSemaines(S({2, 3}))};
  const auto memes = [](const TMasqueCours& a, const TMasqueCours& b, const std::string& nom) {
    EXPECT_TRUE(a.MemeContenu(b)) << nom;
    for (int decalage = -1; decalage <= 7; ++decalage)
      EXPECT_EQ(a.Semaines(decalage), b.Semaines(decalage)) << nom << " offset " << decalage;
    for (int semaine = -1; semaine <= 5; ++semaine) {
      EXPECT_EQ(a.MotifSemaine(semaine), b.MotifSemaine(semaine)) << nom << " " << semaine;
      EXPECT_EQ(a.PoidsSemaine(semaine), b.PoidsSemaine(semaine)) << nom << " " << semaine;
      const TMasqueCours::TBornesSemaine x = a.BornesSemaine(semaine);
      const TMasqueCours::TBornesSemaine y = b.BornesSemaine(semaine);
      EXPECT_EQ(x.Occupations, y.Occupations) << nom << " " << semaine;
      EXPECT_EQ(x.Premier, y.Premier) << nom << " " << semaine;
      EXPECT_EQ(x.Dernier, y.Dernier) << nom << " " << semaine;
    }
  };
  TMasqueCours masque;
  for (std::size_t i = 0; i < 3 * index.size(); ++i) {
    const TIndexSemaines& k = index[i % index.size()];
    const std::uint32_t cours = std::array{p, c, l}[i % 3];
    const std::string nom = "mask " + std::to_string(i);
    masque.Construire(m, k, cours, Hebdo::Annee, false);
    const TMasqueCours neuf(m, k, cours, Hebdo::Annee, false);
    memes(masque, neuf, nom);
    const TMasqueCours copie = masque;
    memes(copie, neuf, nom + ", copied");
  }
  // Week 2 as the parent's mask reads it: the child's weight, offset 1 alone.
  const TMasqueCours parent(m, TIndexSemaines(S({2})), p, Hebdo::Annee, false);
  EXPECT_EQ(parent.PoidsSemaine(2), 4);
  EXPECT_EQ(parent.PremierDecalage(2), 1);
  EXPECT_EQ(parent.DernierDecalage(2), 1);
  EXPECT_EQ(parent.OccupationsSemaine(3), 0);
  EXPECT_EQ(parent.Semaines(1), S({1, 2}));
  const TMasqueCours long_(m, TIndexSemaines(S({3})), l, Hebdo::Annee, false);
  EXPECT_EQ(long_.Semaines(5), S({3}));
  EXPECT_EQ(long_.MotifSemaine(3), 0b111111u);
  // Two masks that differ in the weight of their last week alone hold
  // different contents, under an index of two weeks as of many.
  TModelePlacement autre = m;
  autre.AjouterLien(c, GenreClasse, 2, S({3}), 5);
  autre.Indexer();
  for (const TIndexSemaines& k : {TIndexSemaines(S({2, 3})), Annee}) {
    const TMasqueCours a(m, k, c, Hebdo::Annee, false, GenreProfesseur, 9, 0);
    const TMasqueCours b(autre, k, c, Hebdo::Annee, false, GenreProfesseur, 9, 0);
    ASSERT_EQ(a.PoidsSemaine(2), b.PoidsSemaine(2));
    ASSERT_NE(a.PoidsSemaine(3), b.PoidsSemaine(3));
    EXPECT_FALSE(a.MemeContenu(b)) << k.Nombre();
  }
}

}  // namespace
}  // namespace zem
