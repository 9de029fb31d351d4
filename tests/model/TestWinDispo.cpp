// The annual grid of a resource and its week-pair occupation, on a small
// school whose grids are written by hand: two teachers, a room of two
// occurrences, a class with a part; courses placed on a few weeks; wishes
// and unavailabilities. Then the cells' arithmetic: folding, combining,
// accumulating, reducing and painting.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CalendrierDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::tests::dispo {
namespace {

namespace D = WinDisponibilite;
namespace L = WinRelationCoursRessource;
using TDomaine = TypeDomaineHebdomadaire;
// A cell keeps its value, a course number or a count, in the low 24 bits and its flags above them.
// X fills the whole value part, so X | Souple still reads as several courses under a soft
// unavailability.
constexpr std::uint32_t X = 0x00FFFFFF;  // several courses
// Dure, Souple and Voeu give the kind of unavailability or wish. Entier goes with them in a folded
// cell when all the weeks asked for that half carry the kind: hard in week 3 alone gives Dure over
// weeks 1, 3 and 5, but Dure | Entier when week 3 is the one week asked.
constexpr std::uint32_t Dure = 0x40000000, Souple = 0x20000000, Voeu = 0x10000000,
                        Entier = 0x08000000;

class EcoleDesGrilles : public BaseCalendrier {
 protected:
  // Each creation leaves its record current, so its number has to be read before the next creation
  // moves the unit on.
  void SetUp() override {
    BaseCalendrier::SetUp();
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // The first set feeds the A half of an occupation and the second the B half. Three weeks in
    // each are enough to tell a part of a week kind from the whole of it.
    infos.SemainesQ1 = {1, 3, 5};
    infos.SemainesQ2 = {2, 4, 6};
    places_ = static_cast<std::uint32_t>(WinPreference::DimensionsGrille(0).PlacesParSemaine);
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
    dupont_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Martin", "Paul"));
    martin_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinSalle::CreerSalle("Labo"));
    labo_ = WinSalle::Unite().NumeroCourant();
    ASSERT_TRUE(ecole_.Construire());
    classe_ = ecole_.c6A;
    partie_ = ecole_.anglais;
    // The lab's two occurrences are what switches a grid to counting. With the answer 1 the cells
    // hold course numbers.
    L::Services.NombreDOccurences = [this](std::uint8_t g, std::uint32_t n) -> std::int32_t {
      return g == L::Salle && n == labo_ ? 2 : 1;
    };
    // The action returns true to stop the walk, and the walk passes that answer on. The resource
    // itself comes first, then the part when it is the class, which is how the part's courses
    // reach the class's grid. The two booleans are ignored here.
    L::Services.ParcourirRessourcesLiees =
        [this](std::uint8_t g, std::uint32_t n, bool, bool,
               const std::function<bool(std::uint8_t, std::uint32_t)>& action) {
          if (action(g, n)) return true;
          if (g == L::Classe && n == classe_) return action(L::PartieDeClasse, partie_);
          return false;
        };
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    ponderation_ = ArticleDe("PONDERATION", 6);
  }

  // A placed teaching course.
  std::uint32_t Cours(std::int32_t place, std::int32_t duree, const TDomaine& semaines,
                      std::uint8_t periode = WinFrequence::SemaineAB) {
    // The creation leaves the new course in the unit's buffer. The fields below are set there and
    // reach the record through Xi::Modifier.
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere_, ponderation_));
    TCours& c = *WinCours::Unite().Tampon();
    c.Place = place;
    c.Duree = duree;
    c.DomaineCours = c.DomainePotentiel = semaines;
    c.Etat = WinCours::Pose;
    c.Periode = periode;
    // A course that is nobody's child is its own father. A test that wants a child replaces this
    // number afterwards, while the course is still current.
    c.CoursPere = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    return WinCours::Unite().NumeroCourant();
  }
  // The weeks of the link limit those of the course. The default covers the whole year and so
  // takes nothing away.
  void Lier(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
            const TDomaine& semaines = Semaines(1, 52)) {
    EXPECT_TRUE(L::CreerRelation(cours, ressource, genre, semaines));
  }

  EcoleDeTest ecole_;
  std::uint32_t places_ = 0, dupont_ = 0, martin_ = 0, labo_ = 0, classe_ = 0, partie_ = 0;
  std::uint32_t matiere_ = 0, ponderation_ = 0;
};

// The cells of a grid at the places given, rows 0 to 6.
using Grille = std::map<std::uint32_t, std::vector<std::uint32_t>>;  // place -> rows 0..6

// The position in each list is the row: 0 for the year, then weeks 1 to 6. The expected tables
// read from left to right in that order.
Grille Lire(const TZemAnnuel& a, const std::vector<std::uint32_t>& places) {
  Grille g;
  for (std::uint32_t p : places)
    for (std::uint32_t r = 0; r <= 6; ++r) g[p].push_back(a.Cellule(r, p));
  return g;
}

// Place 4 shows how courses meet. Course a covers places 3 and 4 in weeks 1 to 4; b stands at 4 in
// weeks 3 to 6, but its link ends at 5. So weeks 1 and 2 hold a, weeks 3 and 4 several, week 5 b
// and week 6 nothing.
TEST_F(EcoleDesGrilles, TheAnnualGridOfATeacherHoldsItsCoursesAndUnavailabilities) {
  const std::uint32_t a = Cours(3, 2, Semaines(1, 4));
  const std::uint32_t b = Cours(4, 1, Semaines(3, 6));
  const std::uint32_t c = Cours(8, 1, Semaines(1, 6));
  Lier(a, dupont_, L::Professeur);
  Lier(b, dupont_, L::Professeur, Semaines(1, 5));  // not week 6
  Lier(c, martin_, L::Professeur);
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, dupont_, 2, 10, 10, Semaines(2, 3)));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, dupont_, 0, 0, 0, Semaines(1, 52)));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, dupont_, 1, 4, 4, {5}));
  TZemAnnuelRessource g;
  g.Vider(-1);
  // The 0 names no course to leave out; another test passes a course number in its place.
  g.AjouterRessource(L::Professeur, dupont_, false, Semaines(1, 52), 0, false);
  EXPECT_FALSE(g.ModeComptage());
  EXPECT_EQ(g.RessourcesAjoutees(), 1);
  //                   year          w1    w2    w3    w4    w5         w6
  const Grille attendue = {
      {0, {Voeu, Voeu, Voeu, Voeu, Voeu, Voeu, Voeu}},
      {3, {a, a, a, a, a, 0, 0}},
      {4, {X | Souple, a, a, X, X, b | Souple, 0}},
      {8, {0, 0, 0, 0, 0, 0, 0}},
      {10, {Dure, 0, Dure, Dure, 0, 0, 0}},
  };
  // Row 0 gathers the year: place 4 is both several and soft, though no single week is both. Place
  // 8 belongs to the other teacher's course and stays empty.
  EXPECT_EQ(Lire(g, {0, 3, 4, 8, 10}), attendue);
  // Folded: A weeks 1, 3, 5 and B weeks 2, 4, 6.
  TOccupation o;
  g.VersOccupation(o, Semaines(1, 6));
  EXPECT_EQ(o.A[0], Voeu | Entier);
  EXPECT_EQ(o.B[0], Voeu | Entier);
  // An empty week does not weaken the result: a is there in weeks 1 and 3, not in week 5, and the
  // A half still names it.
  EXPECT_EQ(o.A[3], a);
  EXPECT_EQ(o.B[3], a);
  EXPECT_EQ(o.A[4], X | Souple);  // a, then a and b, then b; soft in week 5 only
  EXPECT_EQ(o.B[4], X);
  EXPECT_EQ(o.A[10], Dure);  // week 3 only: not the whole kind
  EXPECT_EQ(o.B[10], Dure);
  // Only week 3 folded: the hard unavailability covers every A week asked.
  g.VersOccupation(o, {3});
  EXPECT_EQ(o.A[10], Dure | Entier);
  // No B week was asked, and the Dure left by the first fold is gone: folding replaces what the
  // occupation held.
  EXPECT_EQ(o.B[10], 0u);
}

// Course a is in weeks 1 and 2 and b in weeks 2 and 3, at the same place. Week 2 therefore reads X
// in the class's grid and 2 in the lab's, where the cells are counts and not course numbers.
TEST_F(EcoleDesGrilles, AClassBringsItsPartsCoursesAndARoomOfTwoOccurrencesCounts) {
  const std::uint32_t a = Cours(2, 1, Semaines(1, 2));
  const std::uint32_t b = Cours(2, 1, Semaines(2, 3));
  Lier(a, classe_, L::Classe);
  Lier(b, partie_, L::PartieDeClasse);
  Lier(a, labo_, L::Salle);
  Lier(b, labo_, L::Salle);
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Classe, classe_, 2, 6, 6, {1}));
  TZemAnnuelRessource g;
  g.AjouterRessource(L::Classe, classe_, true, Semaines(1, 52), 0, false);
  EXPECT_EQ(Lire(g, {2, 6}),
            (Grille{{2, {X, a, X, b, 0, 0, 0}}, {6, {Dure, Dure, 0, 0, 0, 0, 0}}}));
  // The lab counts its courses, until the grid is emptied.
  g.Vider(-1);
  g.AjouterRessource(L::Salle, labo_, false, Semaines(1, 52), 0, false);
  EXPECT_TRUE(g.ModeComptage());
  EXPECT_EQ(Lire(g, {2}), (Grille{{2, {2, 1, 2, 1, 0, 0, 0}}}));
  // Emptying the whole grid also ends the counting and resets the number of resources added, so
  // the grid can serve for another resource.
  g.Vider(-1);
  EXPECT_FALSE(g.ModeComptage());
  EXPECT_EQ(g.RessourcesAjoutees(), 0);
}

// The child's place 1 is added to its parent's 2, which puts it at place 3. The parent itself
// marks nothing at place 2.
TEST_F(EcoleDesGrilles, ExcludedChildrenParentsAndCoursesOffTheGridAreLeftOut) {
  const std::uint32_t pere = Cours(2, 1, Semaines(1, 2));
  WinCours::Unite().Tampon()->Parente = WinCours::CoursPereDeFils;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const std::uint32_t fils = Cours(1, 1, Semaines(1, 2));
  WinCours::Unite().Tampon()->Parente = WinCours::CoursFils;
  WinCours::Unite().Tampon()->CoursPere = pere;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // It starts on the last place and lasts two, so its end falls off the grid. It is then left out
  // altogether, its first place included.
  const std::uint32_t dehors = Cours(static_cast<std::int32_t>(places_) - 1, 2, Semaines(1, 2));
  for (std::uint32_t c : {pere, fils, dehors}) Lier(c, martin_, L::Professeur);
  TZemAnnuelRessource g;
  g.AjouterRessource(L::Professeur, martin_, false, Semaines(1, 52), 0, false);
  // The child's place counts from its parent's.
  EXPECT_EQ(g.ValeurCellule(1, 3), fils);
  EXPECT_EQ(g.ValeurCellule(1, 2), 0u);
  EXPECT_EQ(g.ValeurCellule(1, places_ - 1), 0u);
  g.Vider(-1);
  // Leaving out the parent leaves out its child too.
  g.AjouterRessource(L::Professeur, martin_, false, Semaines(1, 52), pere, false);
  EXPECT_EQ(g.ValeurCellule(1, 3), 0u);
  // Only the extracted ones.
  g.Vider(-1);
  g.AjouterCoursRessource(L::Professeur, martin_, false, Semaines(1, 52), 0, true);
  EXPECT_EQ(g.ValeurCellule(1, 3), 0u);
}

TEST_F(EcoleDesGrilles, AnOccupationOfAResourceFollowsTheWeekKindOfItsCourses) {
  const std::uint32_t a = Cours(1, 1, Semaines(1, 6), WinFrequence::SemaineA);
  const std::uint32_t b = Cours(2, 1, Semaines(1, 6), WinFrequence::SemaineB);
  const std::uint32_t q = Cours(3, 1, Semaines(1, 6), WinFrequence::SemaineQ);
  // It shares place 1 with a but lies in the other week kind, so the two teachers' occupations do
  // not clash.
  const std::uint32_t c = Cours(1, 1, Semaines(1, 6), WinFrequence::SemaineB);
  for (std::uint32_t k : {a, b, q}) Lier(k, dupont_, L::Professeur);
  Lier(c, martin_, L::Professeur);
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, dupont_, 2, 5, 5, {1, 3, 5}));
  TOccupation o;
  WinDispo::RemplirOccupationRessource(L::Professeur, dupont_, false, Semaines(1, 6), o);
  EXPECT_EQ(o.A[1], a);
  EXPECT_EQ(o.B[1], 0u);
  EXPECT_EQ(o.A[2], 0u);
  EXPECT_EQ(o.B[2], b);
  EXPECT_EQ(o.A[3], q);
  EXPECT_EQ(o.B[3], q);
  EXPECT_EQ(o.A[5], Dure | Entier);
  TOccupation m;
  WinDispo::RemplirOccupationRessource(L::Professeur, martin_, false, Semaines(1, 6), m);
  EXPECT_TRUE(WinDispo::OccupationsCompatibles(o, m));  // a in A, c in B
  // The second argument is added into the third: o receives c in its B half.
  WinDispo::AjouterOccupation(false, m, o);
  EXPECT_EQ(o.B[1], c);
  TOccupation vide;
  WinDispo::CreerOccupation(vide);
  EXPECT_TRUE(WinDispo::OccupationsCompatibles(o, vide));
  // Place 3 of the A half is now taken on both sides, by q in o and by c in m.
  m.A[3] = c;
  EXPECT_FALSE(WinDispo::OccupationsCompatibles(o, m));
}

// The rows go from 0 to 52 and the places from 0 to 9 here, so row 53 and place 10 are just
// outside. Writing there does nothing and reading gives 0.
TEST(Cellules, TheGridAnswersZeroOutsideAndKeepsValueAndFlagsApart) {
  TZemAnnuel g(10);
  g.FixerCellule(53, 0, 5);
  g.FixerCellule(0, 10, 5);
  EXPECT_EQ(g.Cellule(53, 0), 0u);
  EXPECT_EQ(g.Cellule(0, 10), 0u);
  g.FixerCellule(4, 2, 0x41000007);
  // The new value replaces the low 24 bits alone: 0x41000007 becomes 0x41000009.
  g.FixerValeurCellule(4, 2, 9);
  EXPECT_EQ(g.Cellule(4, 2), 0x41000009u);
  // The new flags replace the old ones instead of joining them, and the top bit is not kept:
  // 0x90000000 over 0x41000009 leaves 0x10000009.
  g.FixerDrapeauxCellule(4, 2, 0x90000000);
  EXPECT_EQ(g.Cellule(4, 2), 0x10000009u);
  std::uint32_t jour[5] = {};
  g.CopierJourDeLigne(4, 0, 5, jour);
  EXPECT_EQ(jour[2], 0x10000009u);
  // A null destination is accepted.
  g.CopierJourDeLigne(4, 0, 5, nullptr);
  g.Vider(4);
  EXPECT_EQ(g.Cellule(4, 2), 0u);
}

TEST(Cellules, CombiningAccumulatingAndReducing) {
  TOccupation s, t;
  s.A = {Dure | Entier, Souple, 7, 0};
  s.B = {0, 0, 0, Dure | Entier | Souple | 0x07000000};
  t.A = {Dure | Entier | Voeu, Voeu | 3, 0, 0};
  t.B = {0, 0, 0, 0};
  // The second argument is changed in place, so each trial works on its own copy of t.
  TOccupation fusion = t;
  // With these two options the soft cell of s arrives as hard, next to the wish of t, and the
  // values 3 and 7 are both dropped.
  WinDispo::CombinerOccupations(s, fusion, false, true);
  EXPECT_EQ(fusion.A, (std::vector<std::uint32_t>{Dure | Entier | Voeu, Dure | Voeu, 0, 0}));
  TOccupation copie = t;
  // With the options reversed soft stays soft and the values are those of s: the 3 of t goes and
  // the 7 comes in.
  WinDispo::CombinerOccupations(s, copie, true, false);
  EXPECT_EQ(copie.A, (std::vector<std::uint32_t>{Dure | Entier | Voeu, Souple | Voeu, 7, 0}));
  TOccupation somme = t;
  WinDispo::AjouterOccupation(true, s, somme);
  EXPECT_EQ(somme.A[2], 7u);
  somme.A[1] = 3;
  // Adding the same 7 again leaves 7, neither 14 nor the mark of several courses.
  WinDispo::AjouterOccupation(false, s, somme);
  EXPECT_EQ(somme.A[2], 7u);
  // Reducing drops the values and the whole-kind bit and keeps the kinds.
  WinDispo::ReduireOccupation(s);
  EXPECT_EQ(s.A, (std::vector<std::uint32_t>{Dure, Souple, 0, 0}));
  EXPECT_EQ(s.B[3], 0u);  // all five kept flags: nothing
}

TEST(Cellules, PaintingTheUnavailabilityEditor) {
  // A course's cells are coded differently from a resource's: bit 29 is the wish, bit 25 the soft
  // unavailability and bit 26 the whole-kind mark.
  constexpr std::uint32_t B24 = 0x01000000, B25 = 0x02000000, B26 = 0x04000000;
  struct Cas {
    const char* Nom;
    std::uint32_t (*Peindre)(std::uint32_t, std::uint32_t, bool);
    std::uint32_t Pinceau, Cellule;
    bool Entier;
    std::uint32_t Resultat;
  };
  // Painting a resource with a wish leaves a hard cell that is whole as it was, but joins one that
  // is partly hard. Hard wipes the other kinds and keeps the course number 5. Rubbing a kind out
  // of a cell without it still sets the whole-kind bit when whole is asked.
  const Cas cas[] = {
      {"wish on free", WinDispo::PeindreDrapeauxRessource, Voeu, 5, true, 5 | Voeu | Entier},
      {"wish on hard, whole", WinDispo::PeindreDrapeauxRessource, Voeu, Dure, true, Dure | Voeu},
      {"wish on hard whole", WinDispo::PeindreDrapeauxRessource, Voeu, Dure | Entier, true,
       Dure | Entier},
      {"soft on wish", WinDispo::PeindreDrapeauxRessource, Souple, Voeu | 5, true,
       Souple | Entier | 5},
      {"soft on hard", WinDispo::PeindreDrapeauxRessource, Souple, Dure, false, Dure},
      {"hard on anything", WinDispo::PeindreDrapeauxRessource, Dure, Souple | Voeu | 5, false,
       Dure | 5},
      {"rub hard", WinDispo::EffacerDrapeauxRessource, Dure, Dure | Voeu, true, Voeu},
      {"rub on nothing, whole", WinDispo::EffacerDrapeauxRessource, Dure, 5, true, Entier | 5},
      {"course wish", WinDispo::PeindreDrapeauxCours, Souple, 0, true, Souple | B26},
      {"course wish on hard", WinDispo::PeindreDrapeauxCours, Souple, Dure, true, Dure | Souple},
      {"course soft on wish", WinDispo::PeindreDrapeauxCours, B25, Souple, false, B25},
      {"course hard", WinDispo::PeindreDrapeauxCours, Dure, B25 | Souple, true, Dure | B26},
      {"course other", WinDispo::PeindreDrapeauxCours, Voeu, 3, true, 3},
      {"course rub, not whole", WinDispo::EffacerDrapeauxCours, Dure, Dure | B26 | B24, false, B24},
      {"course rub, whole", WinDispo::EffacerDrapeauxCours, Dure, Dure | B24, true, B26},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(k.Peindre(k.Pinceau, k.Cellule, k.Entier), k.Resultat) << k.Nom;
  // A brush of 0 leaves the cell as it was; another one replaces its flags and keeps the value 4.
  EXPECT_EQ(WinDispo::RemplacerDrapeauxCellule(0, Dure | 4), Dure | 4);
  EXPECT_EQ(WinDispo::RemplacerDrapeauxCellule(Voeu, Dure | 4), Voeu | 4);
}

}  // namespace
}  // namespace zem::tests::dispo
