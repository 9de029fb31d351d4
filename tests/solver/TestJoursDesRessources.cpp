// The days of a course's teachers and classes weighed by the full
// evaluation of the course, resource by resource, as the rules of the
// resource are applied: the picture of a resource's days holds the courses
// of its cousins (those of its class for a part of a class, of its parts for
// a class), and an evaluation that only fills the values, or looks at one
// place, weighs no day.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {
namespace {

using namespace tests;

// On the test grid (one place an hour), weighing only the holes of the
// teachers and of the classes (100 an hour each): a course of one place
// evaluated besides a placed course of two places at 2-3 of the first day.
// Right after it (place 4) it leaves no hole; at place 6 a hole of two
// places (four half-hours) in the day of every resource that sees both.
struct CasJour {
  std::string nom;
  // The placed course's resource, and the evaluated course's.
  std::uint8_t genrePlace;
  std::uint8_t genreEvalue;
  int mode;
  // Value at 4 less value at 6.
  std::int32_t ecart;
};

std::int32_t EcartAuTrou(const CasJour& c) {
  TModelePlacement m = ModeleDeTest();
  m.Parametres.Criteres = {10, 0, -100, -100, 0, 0, 0, 0, 0, 0, 0};
  m.DefinirPartie(1, 1);
  auto ressource = [](std::uint8_t genre) -> std::uint32_t { return genre == GenreProfesseur ? 7 : 1; };
  const std::uint32_t place = m.AjouterCours(
      {.Duree = 2, .Place = 2, .Etat = Pose, .DomaineCours = Hebdo::Annee});
  m.AjouterLien(place, c.genrePlace, ressource(c.genrePlace), Hebdo::Annee);
  const std::uint32_t cours = m.AjouterCours({.Duree = 1, .Place = 50});
  m.AjouterLien(cours, c.genreEvalue, ressource(c.genreEvalue), Hebdo::Annee);
  m.Indexer();
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  calcul.Evaluation().EvaluerCours(cours, c.mode, Hebdo::Annee);
  const TValeursPlaces& v = calcul.Evaluation().Valeurs();
  EXPECT_TRUE(v.EstSemainePossible(1, 4) && v.EstSemainePossible(1, 6)) << c.nom;
  return v.Valeur(1, 4) - v.Valeur(1, 6);
}

TEST(JoursDesRessources, AResourceDaysHoldTheCoursesOfItsCousins) {
  for (const CasJour& c : std::vector<CasJour>{
           {"the teacher's own course", GenreProfesseur, GenreProfesseur, EvaluationChoix, 400},
           {"the class's own course", GenreClasse, GenreClasse, EvaluationChoix, 400},
           // A part of the class is at school when its class is, and the
           // class when one of its parts is.
           {"the class's course, for its part", GenreClasse, GenrePartieDeClasse,
            EvaluationChoix, 400},
           {"the part's course, for its class", GenrePartieDeClasse, GenreClasse,
            EvaluationChoix, 400},
           // Another teacher's course is not the evaluated course's teacher's.
           {"another resource's course", GenreClasse, GenreProfesseur, EvaluationChoix, 0},
           // Filling the values only weighs no day.
           {"the values only", GenreProfesseur, GenreProfesseur, EvaluationSeule, 0},
       })
    EXPECT_EQ(EcartAuTrou(c), c.ecart) << c.nom;
}

// What a resource's picture of its days keeps from one evaluation to the
// next follows its cousins: evaluated again after each change of a cousin
// (its place, its state, its link's weeks, its duration), and after the
// evaluation of the cousin itself (which its own picture leaves out), the
// course and the cousin get the values a new engine on the same model gives
// them.
TEST(JoursDesRessources, AResourceDaysFollowItsCousinsFromOneEvaluationToTheNext) {
  TModelePlacement m = ModeleDeTest();
  m.Parametres.Criteres = {10, 0, -100, -100, 0, 0, 0, 0, 0, 0, 0};
  m.DefinirPartie(1, 1);
  const std::uint32_t cousin = m.AjouterCours(
      {.Duree = 2, .Place = 2, .Etat = Pose, .DomaineCours = Hebdo::Annee});
  const std::uint32_t lienCousin = m.AjouterLien(cousin, GenreProfesseur, 7, Hebdo::Annee);
  m.AjouterLien(cousin, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t autre = m.AjouterCours(
      {.Duree = 1, .Place = 15, .Etat = Pose, .DomaineCours = Hebdo::Annee});
  m.AjouterLien(autre, GenrePartieDeClasse, 1, Hebdo::Annee);
  const std::uint32_t cours = m.AjouterCours({.Duree = 1, .Place = 50});
  m.AjouterLien(cours, GenreProfesseur, 7, Hebdo::Annee);
  m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  m.Indexer();
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  const auto valeurs = [](TCalcul& k, std::uint32_t c) {
    k.Evaluation().EvaluerCours(c, EvaluationChoix, Hebdo::Annee);
    const TValeursPlaces& v = k.Evaluation().Valeurs();
    std::vector<std::int32_t> t;
    for (int w : {1, 2})
      for (std::int32_t p = 0; p < 50; ++p)
        t.push_back(v.EstSemainePossible(w, p) ? v.Valeur(w, p) : -999999);
    return t;
  };
  struct Etape {
    std::string nom;
    std::function<void(TModelePlacement&)> changer;
  };
  const std::vector<Etape> etapes{
      {"as built", [](TModelePlacement&) {}},
      {"again", [](TModelePlacement&) {}},
      {"once more", [](TModelePlacement&) {}},
      {"the cousin moved", [&](TModelePlacement& x) { x.DefinirPlace(cousin, 5); }},
      {"unchanged after the move", [](TModelePlacement&) {}},
      {"the cousin's link on week 2 only",
       [&](TModelePlacement& x) { x.DefinirSemainesLien(lienCousin, S({2})); }},
      {"unchanged after the weeks", [](TModelePlacement&) {}},
      {"the cousin longer", [&](TModelePlacement& x) { x.DefinirDuree(cousin, 3); }},
      {"unchanged after the duration", [](TModelePlacement&) {}},
      {"the other course unplaced", [&](TModelePlacement& x) { x.DefinirEtat(autre, NonPlace); }},
      {"unchanged after the state", [](TModelePlacement&) {}},
  };
  for (const Etape& e : etapes) {
    e.changer(m);
    // The cousin evaluated in between leaves itself out of its resources'
    // pictures, as a new engine's does, again and again while nothing
    // moves.
    const std::vector<std::int32_t> duCousin = valeurs(calcul, cousin);
    const std::vector<std::int32_t> obtenues = valeurs(calcul, cours);
    TModelePlacement copie = m;
    TCalcul neuf(copie, parametres, hote);
    EXPECT_EQ(obtenues, valeurs(neuf, cours)) << e.nom;
    TModelePlacement copieCousin = m;
    TCalcul neufCousin(copieCousin, parametres, hote);
    EXPECT_EQ(duCousin, valeurs(neufCousin, cousin)) << e.nom << ", the cousin";
  }
}

// What is kept of a resource's cousins from one walk to the next is brought
// up to date with the cousins that moved since, the others read as they
// were: a cousin moved and put back, taken off and placed again, two moved
// at once, another day, each between two evaluations of the course, whole
// or at one place, give the values a new engine on the same model gives.
// So do the evaluations of other courses of the same resources in between,
// each leaving out its own place among the cousins (a placed one among
// them).
TEST(JoursDesRessources, TheCousinsKeptFollowWhatMovedBetweenTwoWalks) {
  TModelePlacement m = ModeleDeTest();
  m.Parametres.Criteres = {10, 0, -100, -100, 0, 0, 0, 0, 0, 0, 0};
  m.DefinirPartie(1, 1);
  const auto placer = [&m](std::int32_t place, std::int32_t duree, std::uint8_t genre,
                           std::uint32_t ressource) {
    const std::uint32_t c = m.AjouterCours(
        {.Duree = duree, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    m.AjouterLien(c, genre, ressource, Hebdo::Annee);
    return c;
  };
  const std::uint32_t a = placer(2, 2, GenreProfesseur, 7);
  const std::uint32_t b = placer(8, 1, GenreClasse, 1);
  const std::uint32_t p = placer(15, 1, GenrePartieDeClasse, 1);
  const std::uint32_t cours = m.AjouterCours({.Duree = 1, .Place = 50});
  m.AjouterLien(cours, GenreProfesseur, 7, Hebdo::Annee);
  m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t second = m.AjouterCours({.Duree = 2, .Place = 50});
  m.AjouterLien(second, GenreProfesseur, 7, Hebdo::Annee);
  m.AjouterLien(second, GenrePartieDeClasse, 1, Hebdo::Annee);
  m.Indexer();
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  const auto valeurs = [](TCalcul& k, std::uint32_t c, std::int32_t place) {
    if (place < 0)
      k.Evaluation().EvaluerCours(c, EvaluationChoix, Hebdo::Annee);
    else
      k.Evaluation().EvaluerPlace(c, place, Hebdo::Annee);
    const TValeursPlaces& v = k.Evaluation().Valeurs();
    // At one place, that place's values alone.
    std::vector<std::int32_t> t;
    for (int w : {1, 2})
      for (std::int32_t q = 0; q < 50; ++q)
        if (place < 0 || q == place)
          t.push_back(v.EstSemainePossible(w, q) ? v.Valeur(w, q) : -999999);
    return t;
  };
  struct Etape {
    std::string nom;
    std::function<void(TModelePlacement&)> changer;
  };
  const std::vector<Etape> etapes{
      {"as built", [](TModelePlacement&) {}},
      {"a cousin moved and put back",
       [&](TModelePlacement& x) {
         x.DefinirPlace(a, 20);
         x.DefinirPlace(a, 2);
       }},
      {"a cousin taken off and placed again",
       [&](TModelePlacement& x) {
         x.DefinirEtat(b, NonPlace);
         x.DefinirEtat(b, Pose);
       }},
      {"a cousin taken off", [&](TModelePlacement& x) { x.DefinirEtat(b, NonPlace); }},
      {"unchanged after it", [](TModelePlacement&) {}},
      {"two cousins moved at once",
       [&](TModelePlacement& x) {
         x.DefinirPlace(a, 3);
         x.DefinirPlace(p, 10);
       }},
      {"a cousin on another day", [&](TModelePlacement& x) { x.DefinirPlace(a, 30); }},
      {"the cousin taken off placed again elsewhere",
       [&](TModelePlacement& x) {
         x.DefinirPlace(b, 31);
         x.DefinirEtat(b, Pose);
       }},
      {"unchanged at last", [](TModelePlacement&) {}},
  };
  for (const Etape& e : etapes) {
    e.changer(m);
    for (const std::int32_t place : {-1, 4, 12, -1, 32})
      for (const std::uint32_t evalue : {cours, second, a, cours, b}) {
        const std::vector<std::int32_t> obtenues = valeurs(calcul, evalue, place);
        TModelePlacement copie = m;
        TCalcul neuf(copie, parametres, hote);
        EXPECT_EQ(obtenues, valeurs(neuf, evalue, place))
            << e.nom << ", course " << evalue << ", place " << place;
      }
  }
}

// The picture of a class's days kept for a placed course, its own span left
// out, follows its cousins' changes: a cousin moved within another day, onto
// the course's day or off it, onto the course's own place (the class's day
// the same, the day without the course not) and back, taken off and placed
// again, two at once on two days. After each change the course, whole or at
// one place, evaluated twice with another course in between, has the values
// a new engine on the same model gives.
TEST(JoursDesRessources, ThePictureKeptWithoutACourseFollowsTheDaysThatMoved) {
  TModelePlacement m = ModeleDeTest();
  m.Parametres.Criteres = {10, 0, -100, -100, 0, 0, 0, 0, 0, 0, 0};
  const auto placer = [&m](std::int32_t place) {
    const std::uint32_t c = m.AjouterCours(
        {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
    return c;
  };
  const std::uint32_t evalue = placer(12);
  const std::uint32_t y = placer(2);
  const std::uint32_t z = placer(14);
  const std::uint32_t w = placer(33);
  const std::uint32_t autre = m.AjouterCours({.Duree = 2, .Place = 50});
  m.AjouterLien(autre, GenreClasse, 1, Hebdo::Annee);
  m.Indexer();
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  const auto valeurs = [](TCalcul& k, std::uint32_t c, std::int32_t place) {
    if (place < 0)
      k.Evaluation().EvaluerCours(c, EvaluationChoix, Hebdo::Annee);
    else
      k.Evaluation().EvaluerPlace(c, place, Hebdo::Annee);
    const TValeursPlaces& v = k.Evaluation().Valeurs();
    std::vector<std::int32_t> t;
    for (int s : {1, 2})
      for (std::int32_t q = 0; q < 50; ++q)
        if (place < 0 || q == place)
          t.push_back(v.EstSemainePossible(s, q) ? v.Valeur(s, q) : -999999);
    return t;
  };
  struct Etape {
    std::string nom;
    std::function<void(TModelePlacement&)> changer;
  };
  const std::vector<Etape> etapes{
      {"as built", [](TModelePlacement&) {}},
      {"a cousin moved within another day", [&](TModelePlacement& x) { x.DefinirPlace(y, 5); }},
      {"a cousin moved onto the course's day", [&](TModelePlacement& x) { x.DefinirPlace(w, 16); }},
      {"a cousin moved off the course's day", [&](TModelePlacement& x) { x.DefinirPlace(z, 25); }},
      {"a cousin onto the course's own place", [&](TModelePlacement& x) { x.DefinirPlace(y, 12); }},
      {"that cousin back", [&](TModelePlacement& x) { x.DefinirPlace(y, 5); }},
      {"a cousin taken off", [&](TModelePlacement& x) { x.DefinirEtat(w, NonPlace); }},
      {"that cousin placed again", [&](TModelePlacement& x) { x.DefinirEtat(w, Pose); }},
      {"two cousins at once on two days",
       [&](TModelePlacement& x) {
         x.DefinirPlace(y, 6);
         x.DefinirPlace(z, 13);
       }},
      {"unchanged at last", [](TModelePlacement&) {}},
  };
  for (const Etape& e : etapes) {
    e.changer(m);
    for (const std::int32_t place : {-1, 11})
      for (const std::uint32_t c : {evalue, autre, evalue}) {
        const std::vector<std::int32_t> obtenues = valeurs(calcul, c, place);
        TModelePlacement copie = m;
        TCalcul neuf(copie, parametres, hote);
        EXPECT_EQ(obtenues, valeurs(neuf, c, place))
            << e.nom << ", course " << c << ", place " << place;
      }
  }
}

// A parent's mask for each of its resources is its children's: kept from
// one evaluation to the next, it follows each change of a child (its place
// in the parent, its duration, its link's weeks) and of the parent, as a
// calculation made afresh sees them.
TEST(JoursDesRessources, AParentsMasksFollowItsChildrenFromOneEvaluationToTheNext) {
  TModelePlacement m = ModeleDeTest();
  m.Parametres.Criteres = {10, 0, -100, -100, 0, 0, 0, 0, 0, 0, 0};
  m.DefinirPartie(1, 1);
  m.DefinirPartie(2, 1);
  const std::uint32_t cousin = m.AjouterCours(
      {.Duree = 2, .Place = 2, .Etat = Pose, .DomaineCours = Hebdo::Annee});
  m.AjouterLien(cousin, GenreProfesseur, 7, Hebdo::Annee);
  m.AjouterLien(cousin, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t pere =
      m.AjouterCours({.Duree = 3, .Parente = CoursParent, .Place = 50});
  const std::uint32_t f1 =
      m.AjouterCours({.Duree = 2, .Parente = CoursFils, .CoursPere = pere, .Place = 0});
  const std::uint32_t f2 =
      m.AjouterCours({.Duree = 1, .Parente = CoursFils, .CoursPere = pere, .Place = 2});
  m.AjouterLien(f1, GenrePartieDeClasse, 1, Hebdo::Annee);
  m.AjouterLien(f1, GenreProfesseur, 7, Hebdo::Annee);
  const std::uint32_t lienF2 = m.AjouterLien(f2, GenrePartieDeClasse, 2, Hebdo::Annee);
  m.AjouterLien(f2, GenreProfesseur, 8, Hebdo::Annee);
  // The parent holds its children's resources.
  m.AjouterLien(pere, GenreClasse, 1, Hebdo::Annee);
  m.AjouterLien(pere, GenreProfesseur, 7, Hebdo::Annee);
  m.AjouterLien(pere, GenreProfesseur, 8, Hebdo::Annee);
  m.Indexer();
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  const auto valeurs = [](TCalcul& k, std::uint32_t c) {
    k.Evaluation().EvaluerCours(c, EvaluationChoix, Hebdo::Annee);
    const TValeursPlaces& v = k.Evaluation().Valeurs();
    std::vector<std::int32_t> t;
    for (int w : {1, 2})
      for (std::int32_t p = 0; p < 50; ++p)
        t.push_back(v.EstSemainePossible(w, p) ? v.Valeur(w, p) : -999999);
    return t;
  };
  struct Etape {
    std::string nom;
    std::function<void(TModelePlacement&)> changer;
  };
  const std::vector<Etape> etapes{
      {"as built", [](TModelePlacement&) {}},
      {"again", [](TModelePlacement&) {}},
      {"a child moved in its parent", [&](TModelePlacement& x) { x.DefinirPlace(f2, 1); }},
      {"unchanged after the move", [](TModelePlacement&) {}},
      {"a child longer", [&](TModelePlacement& x) { x.DefinirDuree(f1, 3); }},
      {"unchanged after the duration", [](TModelePlacement&) {}},
      {"a child's link on week 2 only",
       [&](TModelePlacement& x) { x.DefinirSemainesLien(lienF2, S({2})); }},
      {"unchanged after the weeks", [](TModelePlacement&) {}},
      {"the cousin moved", [&](TModelePlacement& x) { x.DefinirPlace(cousin, 6); }},
      {"unchanged after the cousin", [](TModelePlacement&) {}},
  };
  for (const Etape& e : etapes) {
    e.changer(m);
    const std::vector<std::int32_t> obtenues = valeurs(calcul, pere);
    TModelePlacement copie = m;
    TCalcul neuf(copie, parametres, hote);
    EXPECT_EQ(obtenues, valeurs(neuf, pere)) << e.nom;
  }
}

}  // namespace
}  // namespace zem
