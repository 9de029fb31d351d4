// A resource added to a placed course, judged at the course's place by the
// rules of that resource and of the classes and parts sharing its students:
// a course of theirs in the way, or the kinds of the other rules broken;
// and the model left as it was. The test of a resource the course could
// take meets the same courses.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BancRegles.h"

namespace zem {
namespace {

using namespace tests;

enum : std::uint32_t { Francais = 1, Maths = 2 };
// Class 2 has the parts 5 and 6 (unlinked); class 3 is free; teacher 2
// besides the course's own teacher 1.
enum : std::uint32_t { Classe2 = 2, Classe3 = 3, Partie5 = 5, Partie6 = 6, Professeur2 = 2 };
// Rooms 7 and 8, and a room group 10.
enum : std::uint32_t { Salle7 = 7, Salle8 = 8, GroupeSalles = 10 };

struct Banc {
  BancRegles b;
  std::uint32_t cours = 0;
  // The course of French, two places on Tuesday at 23 (weeks 1 and 2, or
  // the half of the fortnight given), of teacher 1 and class 1.
  explicit Banc(std::uint8_t periode = SemaineAB) {
    b.m.DefinirPartie(Partie5, Classe2);
    b.m.DefinirPartie(Partie6, Classe2);
    const TSemaines w = periode == SemaineA ? S({1}) : periode == SemaineB ? S({2}) : S({1, 2});
    cours = b.m.AjouterCours({.Duree = 2,
                              .Periode = periode,
                              .Place = 23,
                              .Etat = Pose,
                              .DomaineCours = w,
                              .Matiere = Francais});
    b.m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
    b.m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  }
  // Room 7 of two occurrences, held once by the course or not.
  void SalleDeDeux(bool tenue) {
    b.m.DefinirOccurrences(GenreSalle, Salle7, 2);
    if (tenue) b.m.AjouterLien(cours, GenreSalle, Salle7, Hebdo::Annee);
  }
  // Rooms 7 and 8 in a group of two rooms, the course holding room 7.
  void GroupeDeDeux() {
    b.m.DefinirSalle(Salle7, GroupeSalles);
    b.m.DefinirSalle(Salle8, GroupeSalles);
    b.m.DefinirOccurrences(GenreSalle, GroupeSalles, 2);
    b.m.AjouterLien(cours, GenreSalle, Salle7, Hebdo::Annee);
  }
  // Another placed course of a resource.
  void Autre(std::uint8_t genre, std::uint32_t ressource, std::int32_t place,
             std::int32_t duree = 1, std::uint32_t matiere = Maths,
             std::uint8_t periode = SemaineAB) {
    const TSemaines w = periode == SemaineA ? S({1}) : periode == SemaineB ? S({2}) : S({1, 2});
    const std::uint32_t x = b.m.AjouterCours({.Duree = duree,
                                              .Periode = periode,
                                              .Place = place,
                                              .Etat = Pose,
                                              .DomaineCours = w,
                                              .Matiere = matiere});
    b.m.AjouterLien(x, genre, ressource, Hebdo::Annee);
  }
};

struct Cas {
  const char* nom;
  std::uint8_t periode;  // of the course
  std::function<void(Banc&)> preparer;
  std::uint8_t genre;
  std::uint32_t ressource;
  bool conflit;
  TRaisons violees;
};

class ConflitAjoutRessource : public ::testing::TestWithParam<Cas> {};

TEST_P(ConflitAjoutRessource, TheRulesOfTheResourceAddedAtTheCoursesPlace) {
  const Cas& k = GetParam();
  Banc banc(k.periode);
  k.preparer(banc);
  banc.b.Preparer();
  TRaisons violees = ~TRaisons{0};
  EXPECT_EQ(banc.b.jeu->ConflitAjoutRessource(banc.cours, k.genre, k.ressource, violees,
                                              banc.b.index.Semaines()),
            k.conflit);
  EXPECT_EQ(violees, k.violees);
}

const Cas cas[] = {
    {"AFreeClass", SemaineAB, [](Banc&) {}, GenreClasse, Classe2, false, 0},
    {"ACourseOfTheClassInTheWay", SemaineAB,
     [](Banc& b) { b.Autre(GenreClasse, Classe2, 24); }, GenreClasse, Classe2, true, 0},
    {"ACourseOfOneOfItsParts", SemaineAB,
     [](Banc& b) { b.Autre(GenrePartieDeClasse, Partie6, 23); }, GenreClasse, Classe2, true, 0},
    {"APartWhoseClassIsBusy", SemaineAB,
     [](Banc& b) { b.Autre(GenreClasse, Classe2, 23); }, GenrePartieDeClasse, Partie5, true, 0},
    {"ASiblingPartIsNoObstacle", SemaineAB,
     [](Banc& b) { b.Autre(GenrePartieDeClasse, Partie6, 23); }, GenrePartieDeClasse, Partie5,
     false, 0},
    {"ALinkedPartIsBusy", SemaineAB,
     [](Banc& b) {
       b.b.m.AjouterRelationParties(Partie5, Partie6);
       b.Autre(GenrePartieDeClasse, Partie6, 23);
     },
     GenrePartieDeClasse, Partie5, true, 0},
    // A group is judged by its components.
    {"AGroupWhoseClassIsBusy", SemaineAB,
     [](Banc& b) {
       b.b.m.AjouterComposanteGroupe(9, GenreClasse, Classe3);
       b.Autre(GenreClasse, Classe3, 24);
     },
     GenreGroupe, 9, true, 0},
    {"AGroupWhoseClassIsUnavailable", SemaineAB,
     [](Banc& b) {
       b.b.m.AjouterComposanteGroupe(9, GenrePartieDeClasse, Partie5);
       b.b.m.AjouterComposanteGroupe(9, GenreClasse, Classe3);
       b.b.m.AjouterDisponibilite({ArticleClasse, Classe3, IndisponibiliteDure, 23, 23,
                                   Hebdo::Annee});
     },
     GenreGroupe, 9, false, R({44})},
    {"ACourseJustBefore", SemaineAB, [](Banc& b) { b.Autre(GenreClasse, Classe2, 22); },
     GenreClasse, Classe2, false, 0},
    {"TheOtherHalfOfTheFortnight", SemaineA,
     [](Banc& b) { b.Autre(GenreClasse, Classe2, 23, 1, Maths, SemaineB); }, GenreClasse, Classe2,
     false, 0},
    {"TheSameHalfOfTheFortnight", SemaineA,
     [](Banc& b) { b.Autre(GenreClasse, Classe2, 23, 1, Maths, SemaineA); }, GenreClasse, Classe2,
     true, 0},
    {"AnUnavailability", SemaineAB,
     [](Banc& b) {
       b.b.m.AjouterDisponibilite({ArticleClasse, Classe2, IndisponibiliteDure, 24, 24,
                                   Hebdo::Annee});
     },
     GenreClasse, Classe2, false, R({44})},
    {"AnUnavailabilityOfItsClass", SemaineAB,
     [](Banc& b) {
       b.b.m.AjouterDisponibilite({ArticleClasse, Classe2, IndisponibiliteDure, 23, 23,
                                   Hebdo::Annee});
     },
     GenrePartieDeClasse, Partie5, false, R({44})},
    {"ASoftUnavailability", SemaineAB,
     [](Banc& b) {
       b.b.m.AjouterDisponibilite({ArticleClasse, Classe2, IndisponibiliteSouple, 23, 23,
                                   Hebdo::Annee});
     },
     GenreClasse, Classe2, false, R({29})},
    {"AnUnavailabilityElsewhere", SemaineAB,
     [](Banc& b) {
       b.b.m.AjouterDisponibilite({ArticleClasse, Classe2, IndisponibiliteDure, 30, 31,
                                   Hebdo::Annee});
     },
     GenreClasse, Classe2, false, 0},
    // The class's day of 3 places holds 2 already.
    {"AMaximumPerDay", SemaineAB,
     [](Banc& b) {
       b.b.m.DefinirLimitesHoraires(GenreClasse, Classe2, {.MaxHeuresParJour = 3});
       b.Autre(GenreClasse, Classe2, 20, 2);
     },
     GenreClasse, Classe2, false, R({8})},
    {"AMaximumPerDayKept", SemaineAB,
     [](Banc& b) {
       b.b.m.DefinirLimitesHoraires(GenreClasse, Classe2, {.MaxHeuresParJour = 3});
       b.Autre(GenreClasse, Classe2, 20, 1);
     },
     GenreClasse, Classe2, false, 0},
    // The class keeps French and Maths to different days; its Maths is on
    // Tuesday afternoon.
    {"ASubjectRule", SemaineAB,
     [](Banc& b) {
       for (const auto& [m1, m2] : {std::pair{Francais, Maths}, std::pair{Maths, Francais}})
         b.b.m.AjouterContrainteMatiere({.Classe = Classe2,
                                         .Matiere1 = m1,
                                         .Matiere2 = m2,
                                         .Incompatibilite = MatieresMemeJournee});
       b.Autre(GenreClasse, Classe2, 27);
     },
     GenreClasse, Classe2, false, R({15})},
    {"ATeacherInTheWay", SemaineAB, [](Banc& b) { b.Autre(GenreProfesseur, Professeur2, 24); },
     GenreProfesseur, Professeur2, true, 0},
    {"AnotherTeacherFree", SemaineAB, [](Banc& b) { b.Autre(GenreProfesseur, Professeur2, 24); },
     GenreProfesseur, 3, false, 0},
    // A room of two occurrences: the course's own links to it are counted,
    // not its teacher's and class's.
    {"ARoomOfTwoTheCourseHoldsOnce", SemaineAB, [](Banc& b) { b.SalleDeDeux(true); }, GenreSalle,
     Salle7, false, 0},
    {"ARoomOfTwoTheCourseHoldsOnceTakenThere", SemaineAB,
     [](Banc& b) {
       b.SalleDeDeux(true);
       b.Autre(GenreSalle, Salle7, 24);
     },
     GenreSalle, Salle7, true, 0},
    {"ARoomOfTwoTakenOnceThere", SemaineAB,
     [](Banc& b) {
       b.SalleDeDeux(false);
       b.Autre(GenreSalle, Salle7, 23);
     },
     GenreSalle, Salle7, false, 0},
    {"ARoomOfTwoTakenTwiceThere", SemaineAB,
     [](Banc& b) {
       b.SalleDeDeux(false);
       b.Autre(GenreSalle, Salle7, 24);
       b.Autre(GenreSalle, Salle7, 24);
     },
     GenreSalle, Salle7, true, 0},
    // Rooms 7 and 8 make a group of two: the course holds 7.
    {"ARoomOfAGroupWithARoomLeft", SemaineAB, [](Banc& b) { b.GroupeDeDeux(); }, GenreSalle,
     Salle8, false, 0},
    {"ARoomOfAGroupWhoseOtherRoomIsTaken", SemaineAB,
     [](Banc& b) {
       b.GroupeDeDeux();
       b.Autre(GenreSalle, GroupeSalles, 24);
     },
     GenreSalle, Salle8, true, 0},
};
// The test of a resource that a placed course could take meets the same
// courses in the way, in the weeks they stand there.
TEST_P(ConflitAjoutRessource, TheResourcePossibleMeetsTheSameCourses) {
  const Cas& k = GetParam();
  Banc banc(k.periode);
  k.preparer(banc);
  banc.b.Preparer();
  TSemaines bloquees = 0;
  const TSemaines w = banc.b.index.Semaines();
  EXPECT_EQ(banc.b.jeu->RessourcePossible(banc.cours, k.genre, k.ressource, bloquees, w, 0, 0),
            !k.conflit);
  EXPECT_EQ(bloquees != 0, k.conflit);
  EXPECT_EQ(bloquees & ~banc.b.m.DomaineCours[banc.cours], 0u);
}

INSTANTIATE_TEST_SUITE_P(Cas, ConflitAjoutRessource, ::testing::ValuesIn(cas),
                         [](const auto& i) { return std::string(i.param.nom); });

// The places, states, weeks and links of every course after the tests as
// before; a resource found in the way leaves nothing behind for the next
// one; a course off the grid or outside the weeks meets nothing.
TEST(ConflitAjoutRessourceModele, TheModelStaysAsItWas) {
  Banc banc;
  banc.Autre(GenreClasse, Classe2, 24);
  banc.b.m.AjouterDisponibilite({ArticleClasse, Classe2, IndisponibiliteDure, 23, 23,
                                 Hebdo::Annee});
  banc.b.Preparer();
  const TModelePlacement& m = banc.b.m;
  const auto photo = [&m] {
    std::vector<TCoursModele> v;
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) v.push_back(m.ChampsCours(c));
    return std::make_pair(v, m.LienRessource);
  };
  const auto avant = photo();
  TJeuDeContraintesCours& jeu = *banc.b.jeu;
  const TSemaines w = banc.b.index.Semaines();
  TRaisons violees = 0;
  EXPECT_TRUE(jeu.ConflitAjoutRessource(banc.cours, GenreClasse, Classe2, violees, w));
  EXPECT_EQ(violees, R({44}));
  EXPECT_FALSE(jeu.ConflitAjoutRessource(banc.cours, GenreClasse, Classe3, violees, w));
  EXPECT_EQ(violees, 0u);
  // Weeks the evaluation does not hold.
  EXPECT_FALSE(jeu.ConflitAjoutRessource(banc.cours, GenreClasse, Classe2, violees, S({9})));
  EXPECT_EQ(violees, 0u);
  EXPECT_EQ(photo(), avant);
  // Off the grid.
  banc.b.m.DefinirEtat(banc.cours, NonPlace);
  banc.b.m.DefinirPlace(banc.cours, m.Geometrie.PlacesParSemaine);
  EXPECT_FALSE(jeu.ConflitAjoutRessource(banc.cours, GenreClasse, Classe2, violees, w));
  EXPECT_EQ(violees, 0u);
  EXPECT_FALSE(jeu.ConflitAjoutRessource(999, GenreClasse, Classe2, violees, w));
}

// A child of a placed parent is judged at its own place in the week (the
// parent's plus its offset).
TEST(ConflitAjoutRessourceModele, AChildIsJudgedAtItsOwnPlace) {
  BancRegles b;
  const std::uint32_t pere = b.m.AjouterCours(
      {.Duree = 3, .Parente = CoursParent, .Place = 10, .Etat = Pose, .DomaineCours = S({1, 2})});
  const std::uint32_t fils = b.m.AjouterCours({.Duree = 1,
                                               .Parente = CoursFils,
                                               .CoursPere = pere,
                                               .Place = 2,
                                               .Etat = Pose,
                                               .DomaineCours = S({1, 2})});
  b.m.AjouterLien(fils, GenreProfesseur, 1, Hebdo::Annee);
  for (const std::int32_t place : {10, 12}) {
    const std::uint32_t x =
        b.m.AjouterCours({.Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
    b.m.AjouterLien(x, GenreClasse, place == 10 ? Classe2 : Classe3, Hebdo::Annee);
  }
  b.Preparer();
  TRaisons violees = 0;
  EXPECT_FALSE(b.jeu->ConflitAjoutRessource(fils, GenreClasse, Classe2, violees,
                                            b.index.Semaines()));
  EXPECT_TRUE(b.jeu->ConflitAjoutRessource(fils, GenreClasse, Classe3, violees,
                                           b.index.Semaines()));
}

}  // namespace
}  // namespace zem
