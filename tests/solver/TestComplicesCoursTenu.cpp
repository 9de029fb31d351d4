// The accomplices of a held course: the courses taking part in the
// violations it would cause at a place, each with its kinds, the kinds no
// move can cure, the held course and its children left out; the search
// forgotten when the course is released; where the grids' hour lines start
// again after the midday break.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/control/WinComplicesCoursTenu.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "solver/placement/violations/WinGestionViolationBase.h"

namespace zem {
namespace {

using namespace tests;

std::uint64_t Types(std::initializer_list<int> types) {
  std::uint64_t s = 0;
  for (const int t : types) s |= std::uint64_t{1} << t;
  return s;
}

TViolationPlace Violation(std::uint8_t genre, std::initializer_list<std::uint32_t> cours) {
  TViolationPlace v{genre, {}};
  for (const std::uint32_t c : cours) v.Liens.push_back({.Cours = c, .PereCours = c});
  return v;
}

TEST(ComplicesCoursTenu, TheCoursesOfTheViolationsWithTheirKinds) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t tenu = m.AjouterCours({.Parente = CoursParent, .Place = 50});
  const std::uint32_t fils = m.AjouterCours({.Parente = CoursFils, .CoursPere = tenu});
  const std::uint32_t a = m.AjouterCours({.Place = 50});
  const std::uint32_t b = m.AjouterCours({.Place = 50});
  const std::uint32_t autrePere = m.AjouterCours({.Parente = CoursParent, .Place = 50});
  const std::uint32_t autreFils = m.AjouterCours({.Parente = CoursFils, .CoursPere = autrePere});
  m.Indexer();
  struct Cas {
    const char* Quoi;
    std::vector<TViolationPlace> Violations;
    std::vector<TComplice> Attendus;
  };
  const std::vector<Cas> cas = {
      {"only the held course and its own children", {Violation(4, {tenu, fils})}, {}},
      {"a course in kinds 4 and 15",
       {Violation(4, {tenu, a}), Violation(15, {a, fils})},
       {{a, Types({4, 15})}}},
      {"kinds no move cures are not searched",
       {Violation(1, {a}), Violation(20, {a}), Violation(29, {a}), Violation(42, {b}),
        Violation(63, {b})},
       {}},
      {"the ends of each range searched",
       {Violation(19, {b}), Violation(21, {a}), Violation(28, {a}), Violation(33, {b}),
        Violation(41, {b})},
       {{a, Types({21, 28})}, {b, Types({19, 33, 41})}}},
      {"another parent's child is an accomplice itself, in course order",
       {Violation(5, {autreFils, b})},
       {{b, Types({5})}, {autreFils, Types({5})}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    EXPECT_EQ(ComplicesDesViolations(m, tenu, c.Violations), c.Attendus);
    // The same through the search of the held course.
    TComplicesCoursTenu complices;
    complices.ViolationsALaPlace = [&](const TModelePlacement&, std::uint32_t cours, TSemaines,
                                       std::int32_t place, std::uint8_t) {
      EXPECT_EQ(cours, tenu);
      EXPECT_EQ(place, 12);
      return c.Violations;
    };
    complices.Chercher(m, tenu, S({1}), 12, SemaineAB);
    EXPECT_TRUE(complices.Presents());
    EXPECT_EQ(complices.Liste(), c.Attendus);
    for (const TComplice& k : c.Attendus) EXPECT_EQ(complices.Types(k.Cours), k.Types);
    EXPECT_EQ(complices.Types(tenu), 0u);
  }
}

TEST(ComplicesCoursTenu, ASearchStartsAfreshAndIsForgottenOnRelease) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t tenu = m.AjouterCours({.Place = 50});
  const std::uint32_t a = m.AjouterCours({.Place = 50});
  const std::uint32_t b = m.AjouterCours({.Place = 50});
  m.Indexer();
  TComplicesCoursTenu complices;
  // Nothing searched: nothing to forget.
  EXPECT_FALSE(complices.Abandonner());
  EXPECT_FALSE(complices.Presents());
  std::vector<TViolationPlace> violations = {Violation(6, {a})};
  complices.ViolationsALaPlace = [&](const TModelePlacement&, std::uint32_t, TSemaines,
                                     std::int32_t, std::uint8_t) { return violations; };
  complices.Chercher(m, tenu, S({1}), 3, SemaineAB);
  violations = {Violation(7, {b})};
  complices.Chercher(m, tenu, S({1}), 4, SemaineAB);
  EXPECT_EQ(complices.Liste(), (std::vector<TComplice>{{b, Types({7})}}));
  EXPECT_TRUE(complices.Abandonner());
  EXPECT_FALSE(complices.Presents());
  EXPECT_TRUE(complices.Liste().empty());
  EXPECT_FALSE(complices.Abandonner());
  // Without the violations' source the search finds none, but is made.
  complices.ViolationsALaPlace = nullptr;
  complices.Chercher(m, tenu, S({1}), 3, SemaineAB);
  EXPECT_TRUE(complices.Presents());
  EXPECT_TRUE(complices.Liste().empty());
}

TEST(ComplicesCoursTenu, TheManagerFindsTheCoursesThatMakeTheHeldCoursePassALimit) {
  // A teacher of at most 2 places a day who holds places 0 and 1 of day 0,
  // and a third course of the teacher held, now at place 13 of day 1.
  TModelePlacement m = ModeleDeTest();
  m.DefinirLimitesHoraires(GenreProfesseur, 1, {.MaxHeuresParJour = 2});
  std::vector<std::uint32_t> jour0;
  for (const std::int32_t place : {0, 1}) {
    const std::uint32_t c =
        m.AjouterCours({.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
    m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
    jour0.push_back(c);
  }
  const std::uint32_t tenu =
      m.AjouterCours({.Duree = 1, .Place = 13, .Etat = Pose, .DomaineCours = S({1, 2})});
  m.AjouterLien(tenu, GenreProfesseur, 1, Hebdo::Annee);
  // Another teacher's course on day 0 takes no part.
  const std::uint32_t autre =
      m.AjouterCours({.Duree = 1, .Place = 3, .Etat = Pose, .DomaineCours = S({1, 2})});
  m.AjouterLien(autre, GenreProfesseur, 2, Hebdo::Annee);
  m.Indexer();
  const TIndexSemaines index(S({1, 2}));
  auto jeu = WinDefViolations::CreerAssouplissements();
  TGestionViolationsBase gestion(m, *jeu);

  // Held over place 2, it would make three places on day 0: one violation
  // of the day's maximum, the held course and the two others in it.
  const std::vector<TViolationPlace> ici =
      ViolationsDuCoursALaPlace(gestion, index, tenu, S({1, 2}), 2, SemaineAB);
  ASSERT_EQ(ici.size(), 1u);
  EXPECT_EQ(ici[0].Genre, 4);
  std::vector<std::uint32_t> liens;
  for (const TLienViolationCours& l : ici[0].Liens) {
    liens.push_back(l.Cours);
    EXPECT_EQ(l.DomaineContribution, S({1, 2}));
  }
  std::sort(liens.begin(), liens.end());
  EXPECT_EQ(liens, (std::vector<std::uint32_t>{jour0[0], jour0[1], tenu}));
  // The search made while the manager is off leaves it as it was.
  EXPECT_FALSE(gestion.Forcee);
  EXPECT_TRUE(gestion.Violations().empty());

  TComplicesCoursTenu complices;
  complices.ViolationsALaPlace = [&](const TModelePlacement&, std::uint32_t cours,
                                     TSemaines semaines, std::int32_t place,
                                     std::uint8_t genreSemaine) {
    return ViolationsDuCoursALaPlace(gestion, index, cours, semaines, place, genreSemaine);
  };
  struct Cas {
    const char* quoi;
    std::int32_t place;
    std::vector<TComplice> attendus;
  };
  const std::vector<Cas> cas = {
      {"day 0, past the limit", 2, {{jour0[0], Types({4})}, {jour0[1], Types({4})}}},
      {"day 0, at its last place", 9, {{jour0[0], Types({4})}, {jour0[1], Types({4})}}},
      {"day 1, its own day", 14, {}},
      {"day 2, free", 25, {}},
  };
  for (const Cas& c : cas) {
    complices.Chercher(m, tenu, S({1, 2}), c.place, SemaineAB);
    EXPECT_EQ(complices.Liste(), c.attendus) << c.quoi;
  }
}

// Each violation's kind with its courses and their weeks, in the order of
// the answer.
std::vector<std::string> Decrire(const std::vector<TViolationPlace>& violations) {
  std::vector<std::string> d;
  for (const TViolationPlace& v : violations) {
    std::string x = std::to_string(v.Genre) + ":";
    for (const TLienViolationCours& l : v.Liens)
      x += " " + std::to_string(l.Cours) + "/" + std::to_string(l.DomaineContribution);
    d.push_back(x);
  }
  return d;
}

TEST(ComplicesCoursTenu, WhatTheQuestionsKeepAnswersAsTheModelStands) {
  // A class of at most 2 places a day: courses of the class at places 0 and
  // 4, one of a part of it at place 1, the held course of the class at
  // place 13.
  TModelePlacement m = ModeleDeTest();
  m.DefinirPartie(1, 1);
  m.DefinirLimitesHoraires(GenreClasse, 1, {.MaxHeuresParJour = 2});
  auto poser = [&](std::int32_t place, std::uint8_t genre, std::uint32_t ressource) {
    const std::uint32_t c =
        m.AjouterCours({.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = S({1, 2})});
    m.AjouterLien(c, genre, ressource, Hebdo::Annee);
    return c;
  };
  const std::uint32_t classe = poser(0, GenreClasse, 1);
  const std::uint32_t partie = poser(1, GenrePartieDeClasse, 1);
  const std::uint32_t classe2 = poser(4, GenreClasse, 1);
  const std::uint32_t tenu = poser(13, GenreClasse, 1);
  m.Indexer();
  auto jeu = WinDefViolations::CreerAssouplissements();
  TGestionViolationsBase gestion(m, *jeu);
  TQuestionsViolations garde;
  const TIndexSemaines une(S({1}));
  const TIndexSemaines deux(S({1, 2}));
  // Each question asked with what the questions keep (the rule set, the
  // scratch bookkeeping) and with its own.
  auto demander = [&](const TIndexSemaines& index) {
    const std::vector<std::string> propre =
        Decrire(ViolationsDuCoursALaPlace(gestion, index, tenu, S({1, 2}), 2, SemaineAB));
    const std::vector<std::string> gardee =
        Decrire(ViolationsDuCoursALaPlace(gestion, index, tenu, S({1, 2}), 2, SemaineAB, &garde));
    EXPECT_EQ(gardee, propre);
    return gardee;
  };
  const std::string s1 = std::to_string(S({1}));
  const std::string s12 = std::to_string(S({1, 2}));
  auto attendu = [](const std::string& semaines, std::initializer_list<std::uint32_t> cours) {
    std::string x = "4:";
    for (const std::uint32_t c : cours) x += " " + std::to_string(c) + "/" + semaines;
    return std::vector<std::string>{x};
  };
  // The part's course takes part through its class. A rule set made for
  // one evaluated week is not the one of two.
  EXPECT_EQ(demander(une), attendu(s1, {tenu, classe, partie, classe2}));
  EXPECT_EQ(demander(deux), attendu(s12, {tenu, classe, partie, classe2}));
  // Courses moved away: the kept rule set reads the model as it now is.
  m.DefinirPlace(partie, 21);
  EXPECT_EQ(demander(deux), attendu(s12, {tenu, classe, classe2}));
  m.DefinirPlace(classe2, 22);
  EXPECT_EQ(demander(deux), std::vector<std::string>{});
  // A course of the class added and the model indexed again: the courses
  // kept for the class are found again.
  const std::uint32_t nouveau = poser(3, GenreClasse, 1);
  m.Indexer();
  EXPECT_EQ(demander(deux), attendu(s12, {tenu, classe, nouveau}));
}

TEST(ComplicesCoursTenu, HourLinesStartAgainAtTheEndOfTheLunchRangeWithFullHours) {
  struct Cas {
    bool HeuresPleines;
    std::int32_t Fin;
    std::int32_t Decalage;
  };
  for (const Cas& c : std::vector<Cas>{{false, 0, 0}, {false, 6, 0}, {true, 6, 6}, {true, 0, 0}}) {
    TParametresRegles p;
    p.HeuresPleines = c.HeuresPleines;
    p.FinDemiPension = c.Fin;
    EXPECT_EQ(DecalageHeuresPleines(p), c.Decalage) << c.HeuresPleines << " " << c.Fin;
  }
}

}  // namespace
}  // namespace zem
