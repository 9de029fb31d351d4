// The overlap analyser and the displayed weeks of a calendar: a course
// counted on a room of several occurrences that lies in the displayed weeks
// of its calendar is one the callers asking for it never move, so that a
// room it fills stays over-booked.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/WinAnalyseSuperposition.h"

namespace zem {
namespace {

using namespace tests;

// Room 9 of three occurrences holds three courses at place 10, two locked
// and one placed (which may be split in some cases), each of its own
// teacher; course 1 wants the room there too, locked courses staying.
TEST(AnalyseurSuperposition, ACourseInTheDisplayedWeeksOfItsCalendarStaysInTheRoom) {
  const std::uint8_t masque =
      SuperpositionSemaineCourante | SuperpositionSurcharge | SuperpositionImpose;
  const std::uint8_t surcharge = SuperpositionImpose | SuperpositionSemaineCourante |
                                 SuperpositionSurcharge | SuperpositionGenant;
  const TSemaines semaines = S({1, 2});
  struct Cas {
    const char* nom;
    TSemaines affichees;  // the displayed weeks of the courses' calendar
    bool fractionnable;   // the placed course
    std::uint8_t genres;
    std::size_t genants;
  };
  for (const Cas& c : std::vector<Cas>{
           {"nothing displayed: the placed course is in the way", 0, false, SuperpositionGenant, 1},
           {"displayed in the weeks counted: it stays", S({2}), false, surcharge, 0},
           {"displayed in another of its weeks: it stays all the same", S({30}), false, surcharge,
            0},
           {"one that may be split is displayed only in the weeks counted", S({30}), true,
            SuperpositionGenant, 1}}) {
    TModelePlacement m = ModeleDeTest();
    m.DefinirOccurrences(GenreSalle, 9, 3);
    for (std::uint32_t i = 0; i < 3; ++i) {
      const std::uint32_t x = m.AjouterCours(
          {.Place = 10,
           .Etat = i < 2 ? std::uint8_t{Impose} : std::uint8_t{Pose},
           .DomaineCours = semaines | S({30}),
           .Fractionnable = c.fractionnable && i == 2,
           .SemainesCourantes = c.affichees});
      m.AjouterLien(x, GenreProfesseur, 10 + i, Hebdo::Annee);
      m.AjouterLien(x, GenreSalle, 9, semaines);
    }
    const std::uint32_t cours = m.AjouterCours({});
    m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
    m.AjouterLien(cours, GenreSalle, 9, Hebdo::Annee);
    m.Indexer();
    TAnalyseurSuperposition a(m);
    EXPECT_EQ(a.Analyser(cours, {10, 1, SemaineAB, semaines}, masque), c.genres) << c.nom;
    EXPECT_EQ(a.CoursGenants().size(), c.genants) << c.nom;
  }
}

// An analyser kept from one analysis to the next answers as a new one
// would, whatever changed in between: places and states, and the courses
// and links themselves once the model is indexed again. Course 1 of class 1
// and teacher 1 wants place 10; the others reach it through a part of the
// class or the teacher.
TEST(AnalyseurSuperposition, AnAnalyserKeptFromOneAnalysisToTheNextSeesTheModelAsItIsNow) {
  TModelePlacement m = ModeleDeTest();
  m.DefinirPartie(2, 1);
  const std::uint32_t cours = m.AjouterCours({});
  m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
  const std::uint32_t partie =
      m.AjouterCours({.Place = 10, .Etat = Pose, .DomaineCours = Hebdo::Annee});
  m.AjouterLien(partie, GenrePartieDeClasse, 2, Hebdo::Annee);
  m.Indexer();
  // A child of teacher 1 at offset 1 in its parent, placed at 30.
  const std::uint32_t pere =
      m.AjouterCours({.Parente = CoursParent, .Place = 30, .Etat = Pose, .DomaineCours = Hebdo::Annee});
  const std::uint32_t fils = m.AjouterCours({.Parente = CoursFils, .CoursPere = pere, .Place = 1,
                                             .Etat = Pose, .DomaineCours = Hebdo::Annee});
  m.AjouterLien(fils, GenreProfesseur, 1, Hebdo::Annee);
  m.Indexer();
  TAnalyseurSuperposition garde(m);
  std::uint32_t nouveau = 0;
  const auto aucun = [] { return std::vector<std::uint32_t>{}; };
  struct Etape {
    const char* nom;
    std::function<void()> changer;
    std::function<std::vector<std::uint32_t>()> genants;
  };
  for (const Etape& e : std::vector<Etape>{
           {"the part's course in the way", [] {}, [&] { return std::vector{partie}; }},
           {"moved elsewhere",
            [&] { m.DefinirPlacementCours(partie, Pose, 20, SemaineAB, Hebdo::Annee); }, aucun},
           {"a new course of the teacher at the place",
            [&] {
              nouveau = m.AjouterCours({.Place = 10, .Etat = Pose, .DomaineCours = Hebdo::Annee});
              m.AjouterLien(nouveau, GenreProfesseur, 1, Hebdo::Annee);
              m.Indexer();
            },
            [&] { return std::vector{nouveau}; }},
           {"its link left without weeks",
            [&] {
              m.DefinirSemainesLien(m.LiensDuCours(nouveau)[0], 0);
              m.Indexer();
            },
            aucun},
           {"its link given weeks again",
            [&] {
              m.DefinirSemainesLien(m.LiensDuCours(nouveau)[0], S({1}));
              m.Indexer();
            },
            [&] { return std::vector{nouveau}; }},
           {"the part's course back at the place, the new one no longer taught",
            [&] {
              m.DefinirPlacementCours(partie, Pose, 10, SemaineAB, Hebdo::Annee);
              m.StatutCours[nouveau] = 1;
              m.Indexer();
            },
            [&] { return std::vector{partie}; }},
           {"the child's parent moved so that the child is at the place",
            [&] { m.DefinirPlacementCours(pere, Pose, 9, SemaineAB, Hebdo::Annee); },
            [&] { return std::vector{partie, fils}; }},
           {"the child lengthened from before the place",
            [&] {
              m.DefinirPlacementCours(pere, Pose, 8, SemaineAB, Hebdo::Annee);
              m.DefinirDuree(fils, 2);
            },
            [&] { return std::vector{partie, fils}; }},
           {"the child taken off",
            [&] { m.DefinirPlacementCours(fils, NonPlace, 1, SemaineAB, 0); },
            [&] { return std::vector{partie}; }},
           {"the part's course taken away",
            [&] {
              m.CoursExiste[partie] = 0;
              m.Indexer();
            },
            aucun},
       }) {
    e.changer();
    TAnalyseurSuperposition neuf(m);
    const TPlacementEssai essai{10, 1, SemaineAB, Hebdo::Annee};
    EXPECT_EQ(garde.Analyser(cours, essai, 0), neuf.Analyser(cours, essai, 0)) << e.nom;
    EXPECT_EQ(garde.CoursGenants(), e.genants()) << e.nom;
    EXPECT_EQ(neuf.CoursGenants(), e.genants()) << e.nom;
  }
}

// A course that moved and was then analysed itself (or a child of its
// family, whose parent moved) is in the way where it went for the next
// analysis of another course of its teacher, which a kept analyser makes
// without reading the teacher's cousins again when nothing moved in
// between: course 1 of teacher 1 is tried where the other went, after
// once where it was. Of teacher 1 too, the other course at 10, and a
// parent at 20 with one child at each of its two places.
TEST(AnalyseurSuperposition, AKeptAnalyserFindsACourseThatMovedAndWasThenAnalysedItself) {
  enum Role { Autre, Pere, Premier, Second };
  struct Cas {
    const char* nom;
    Role deplace;        // moved to 30
    Role analyse;        // analysed at 5 after the move
    Role attendu;        // in the way at 30
    std::int32_t avant;  // where it was
  };
  for (const Cas& c : std::vector<Cas>{
           {"the course itself", Autre, Autre, Autre, 10},
           {"a parent, then its other child", Pere, Second, Premier, 20},
           {"a parent, then the child itself", Pere, Premier, Premier, 20},
       }) {
    TModelePlacement m = ModeleDeTest();
    const std::uint32_t cours = m.AjouterCours({});
    m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
    std::vector<std::uint32_t> roles;
    roles.push_back(m.AjouterCours({.Place = 10, .Etat = Pose, .DomaineCours = Hebdo::Annee}));
    m.AjouterLien(roles[Autre], GenreProfesseur, 1, Hebdo::Annee);
    roles.push_back(m.AjouterCours(
        {.Parente = CoursParent, .Place = 20, .Etat = Pose, .DomaineCours = Hebdo::Annee}));
    for (std::int32_t i = 0; i < 2; ++i) {
      roles.push_back(m.AjouterCours({.Parente = CoursFils, .CoursPere = roles[Pere], .Place = i,
                                      .Etat = Pose, .DomaineCours = Hebdo::Annee}));
      m.AjouterLien(roles.back(), GenreProfesseur, 1, Hebdo::Annee);
    }
    m.Indexer();
    const auto essai = [](std::int32_t p) {
      return TPlacementEssai{p, 1, SemaineAB, Hebdo::Annee};
    };
    const std::vector<std::uint32_t> attendu{roles[c.attendu]};
    TAnalyseurSuperposition garde(m);
    garde.Analyser(cours, essai(c.avant), 0);
    EXPECT_EQ(garde.CoursGenants(), attendu) << c.nom;
    m.DefinirPlacementCours(roles[c.deplace], Pose, 30, SemaineAB, Hebdo::Annee);
    garde.Analyser(roles[c.analyse], essai(5), 0);
    for (const std::int32_t p : {30, c.avant}) {
      TAnalyseurSuperposition neuf(m);
      EXPECT_EQ(garde.Analyser(cours, essai(p), 0), neuf.Analyser(cours, essai(p), 0))
          << c.nom << " at " << p;
      EXPECT_EQ(garde.CoursGenants(), p == 30 ? attendu : std::vector<std::uint32_t>{})
          << c.nom << " at " << p;
      EXPECT_EQ(neuf.CoursGenants(), garde.CoursGenants()) << c.nom << " at " << p;
    }
  }
}

// A course met through a group's link is in the way only through its own
// links to the classes, parts and rooms: the group's link alone takes
// nothing from course 1 of class 1 and room 9.
TEST(AnalyseurSuperposition, ACourseMetThroughAGroupIsInTheWayThroughItsOwnClassesAndRooms) {
  struct Cas {
    const char* nom;
    std::vector<std::uint8_t> genres;  // the other course's links, group 5 holding class 1
    std::uint8_t analyse;
  };
  for (const Cas& c : std::vector<Cas>{
           {"the group alone", {GenreGroupe}, 0},
           {"the group and the class", {GenreGroupe, GenreClasse}, SuperpositionGenant},
           {"the class then the group", {GenreClasse, GenreGroupe}, SuperpositionGenant},
           {"the group and the room", {GenreGroupe, GenreSalle}, SuperpositionGenant},
       }) {
    TModelePlacement m = ModeleDeTest();
    m.AjouterComposanteGroupe(5, GenreClasse, 1);
    const std::uint32_t cours = m.AjouterCours({});
    m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    m.AjouterLien(cours, GenreSalle, 9, Hebdo::Annee);
    const std::uint32_t autre =
        m.AjouterCours({.Place = 10, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    for (const std::uint8_t g : c.genres)
      m.AjouterLien(autre, g, g == GenreGroupe ? 5u : g == GenreSalle ? 9u : 1u, Hebdo::Annee);
    m.Indexer();
    TAnalyseurSuperposition a(m);
    EXPECT_EQ(a.Analyser(cours, {10, 1, SemaineAB, Hebdo::Annee}, 0), c.analyse) << c.nom;
    EXPECT_EQ(a.CoursGenants(), c.analyse != 0 ? std::vector<std::uint32_t>{autre}
                                               : std::vector<std::uint32_t>{})
        << c.nom;
  }
}

// The analyses of a sweep, place after place with changes put back in
// between and some courses taken off, find what an analyser without a
// sweep finds, for a course of one place and one of two, with and without a
// mask; the other course's analyses in the sweep follow the model whatever
// moved: course 1 of teacher 1 and class 1; teacher 1 teaches at 10 and,
// for two places, at 13; a part of class 1 at 16; a course not placed;
// course 6 is moved away and back before each analysis, course 7 taken off
// for one analysis in two.
TEST(AnalyseurSuperposition, TheAnalysesOfASweepFindWhatAnAnalyserWithoutOneFinds) {
  TModelePlacement m = ModeleDeTest();
  m.DefinirPartie(2, 1);
  const std::uint32_t cours = m.AjouterCours({});
  m.AjouterLien(cours, GenreProfesseur, 1, Hebdo::Annee);
  m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
  const std::uint32_t long2 = m.AjouterCours({.Duree = 2});
  m.AjouterLien(long2, GenreProfesseur, 1, Hebdo::Annee);
  m.AjouterLien(long2, GenreClasse, 1, Hebdo::Annee);
  const auto place = [&](std::uint32_t x, std::int32_t p) {
    m.DefinirPlacementCours(x, Pose, p, SemaineAB, Hebdo::Annee);
  };
  std::vector<std::uint32_t> autres;
  for (const auto& [genre, ressource, duree] :
       std::vector<std::tuple<std::uint8_t, std::uint32_t, std::int32_t>>{
           {GenreProfesseur, 1, 1},
           {GenreProfesseur, 1, 2},
           {GenrePartieDeClasse, 2, 1},
           {GenreProfesseur, 1, 1}}) {
    autres.push_back(m.AjouterCours({.Duree = duree}));
    m.AjouterLien(autres.back(), genre, ressource, Hebdo::Annee);
  }
  m.Indexer();
  place(autres[0], 10);
  place(autres[1], 13);
  place(autres[2], 16);
  TAnalyseurSuperposition balaye(m);
  const auto comparer = [&](std::uint32_t c, std::int32_t p, std::uint8_t masque) {
    const TPlacementEssai essai{p, m.Duree[c], SemaineAB, Hebdo::Annee};
    TAnalyseurSuperposition neuf(m);
    EXPECT_EQ(balaye.Analyser(c, essai, masque), neuf.Analyser(c, essai, masque))
        << c << " at " << p;
    EXPECT_EQ(balaye.CoursGenants(), neuf.CoursGenants()) << c << " at " << p;
  };
  for (const std::uint32_t c : {cours, long2})
    for (const std::uint8_t masque : {std::uint8_t{0}, std::uint8_t{SuperpositionGenant}}) {
      balaye.OuvrirBalayage(c);
      for (std::int32_t p = 8; p <= 18; ++p) {
        // Moved there and back: its version moves, its place does not.
        place(autres[0], 30);
        place(autres[0], 10);
        if (p % 2 == 0) m.DefinirPlacementCours(autres[1], NonPlace, 13, SemaineAB, Hebdo::Annee);
        comparer(c, p, masque);
        place(autres[1], 13);
        // The other course, with a course placed where it was not.
        place(autres[3], p);
        comparer(c == cours ? long2 : cours, p, masque);
        m.DefinirPlacementCours(autres[3], NonPlace, 0, SemaineAB, 0);
      }
      balaye.FermerBalayage();
    }
  // Closed, the analyser follows the model again.
  place(autres[3], 11);
  comparer(cours, 11, 0);
  EXPECT_EQ(balaye.CoursGenants(), std::vector<std::uint32_t>{autres[3]});
}

// A sweep leaves a cousin before its visit only when it cannot be in the
// way: teacher 1's courses of one and two places are tried at every place of
// a morning, over the weeks of each kind, against the cousins of the teacher
// that do stand in the way somewhere: one of three places started before,
// one of the weeks B, one of two weeks, one linked to the teacher for a
// single week, and one every week before them all (met first at its place,
// last in the walk). What each analysis finds is what the places and weeks
// say, and what an analyser without a sweep finds.
TEST(AnalyseurSuperposition, ASweepPassesOnlyTheCousinsThatMeetNeitherThePlacesNorTheWeeks) {
  TModelePlacement m = ModeleDeTest();
  const TSemaines semainesB = m.DomaineDeSemaine(SemaineB);
  struct Cousin {
    std::int32_t place, duree;
    std::uint8_t periode;
    TSemaines domaine, lien;  // the weeks it is placed on, those of its link
  };
  const std::vector<Cousin> table{
      {2, 3, SemaineAB, Hebdo::Annee, Hebdo::Annee},
      {5, 1, SemaineB, semainesB, Hebdo::Annee},
      {6, 2, SemaineAB, S({1, 2}), Hebdo::Annee},
      {7, 1, SemaineAB, Hebdo::Annee, S({3})},
      {1, 1, SemaineAB, Hebdo::Annee, Hebdo::Annee},
  };
  std::vector<std::uint32_t> essayes;
  for (const std::int32_t duree : {1, 2}) {
    essayes.push_back(m.AjouterCours({.Duree = duree}));
    m.AjouterLien(essayes.back(), GenreProfesseur, 1, Hebdo::Annee);
  }
  std::vector<std::uint32_t> cousins;
  for (const Cousin& c : table) {
    cousins.push_back(m.AjouterCours({.Duree = c.duree, .Periode = c.periode}));
    m.AjouterLien(cousins.back(), GenreProfesseur, 1, c.lien);
  }
  m.Indexer();
  for (std::size_t i = 0; i < table.size(); ++i)
    m.DefinirPlacementCours(cousins[i], Pose, table[i].place, table[i].periode, table[i].domaine);
  TAnalyseurSuperposition balaye(m);
  for (const std::uint32_t c : essayes)
    for (const std::uint8_t masque : {std::uint8_t{0}, std::uint8_t{SuperpositionGenant}}) {
      balaye.OuvrirBalayage(c);
      for (const auto& [semaine, semaines] : std::vector<std::pair<std::uint8_t, TSemaines>>{
               {SemaineAB, Hebdo::Annee},
               {SemaineA, Hebdo::Annee},
               {SemaineB, Hebdo::Annee},
               {SemaineAB, S({3})},
               {SemaineAB, S({2})}})
        for (std::int32_t p = 0; p + m.Duree[c] <= 10; ++p) {
          const TPlacementEssai essai{p, m.Duree[c], semaine, semaines};
          const TSemaines w = semaines & m.DomaineDeSemaine(semaine);
          std::vector<std::uint32_t> attendus;
          for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].place < p + m.Duree[c] && p < table[i].place + table[i].duree &&
                (table[i].domaine & table[i].lien & w) != 0)
              attendus.push_back(cousins[i]);
          const std::uint8_t genres = balaye.Analyser(c, essai, masque);
          TAnalyseurSuperposition neuf(m);
          EXPECT_EQ(genres, neuf.Analyser(c, essai, masque));
          EXPECT_EQ(balaye.CoursGenants(), neuf.CoursGenants())
              << c << " at " << p << " weeks " << int{semaine};
          EXPECT_EQ(genres, attendus.empty() ? 0 : SuperpositionGenant);
          // With the mask, the analysis stops at the first one in the way.
          if (masque == 0)
            EXPECT_EQ(balaye.CoursGenants(), attendus)
                << c << " at " << p << " weeks " << int{semaine};
          else
            EXPECT_EQ(balaye.CoursGenants(),
                      attendus.empty() ? attendus : std::vector<std::uint32_t>{attendus[0]})
                << c << " at " << p << " weeks " << int{semaine};
        }
      balaye.FermerBalayage();
    }
}

// A parent's children are in no one's way and stand in none of each
// other's, but they fill the rooms they take: parent 1 wants place 10 with
// its two children, each of teacher 1 and room 9; course 2 of teacher 2 is
// there on room 9, or on teacher 1 alone.
TEST(AnalyseurSuperposition, AParentsChildrenFillTheirRoomsButHideNoOneElse) {
  struct Cas {
    const char* nom;
    std::int32_t occurrences;  // of room 9
    bool surLaSalle;           // course 2 takes room 9, else teacher 1
    std::uint8_t analyse;
  };
  for (const Cas& c : std::vector<Cas>{
           {"two children and the other course in a room of two", 2, true, SuperpositionGenant},
           {"two children and the other course in a room of three", 3, true, 0},
           {"the other course of the children's teacher", 3, false, SuperpositionGenant},
       }) {
    TModelePlacement m = ModeleDeTest();
    m.DefinirOccurrences(GenreSalle, 9, c.occurrences);
    const std::uint32_t pere = m.AjouterCours({.Parente = CoursParent});
    const std::uint32_t autre =
        m.AjouterCours({.Place = 10, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    m.AjouterLien(autre, c.surLaSalle ? GenreSalle : GenreProfesseur, c.surLaSalle ? 9u : 1u,
                  Hebdo::Annee);
    for (int i = 0; i < 2; ++i) {
      const std::uint32_t fils = m.AjouterCours({.Parente = CoursFils, .CoursPere = pere});
      m.AjouterLien(fils, GenreProfesseur, 1, Hebdo::Annee);
      m.AjouterLien(fils, GenreSalle, 9, Hebdo::Annee);
    }
    m.Indexer();
    TAnalyseurSuperposition a(m);
    EXPECT_EQ(a.Analyser(pere, {10, 1, SemaineAB, Hebdo::Annee}, 0), c.analyse) << c.nom;
    EXPECT_EQ(a.CoursGenants(),
              c.analyse != 0 ? std::vector<std::uint32_t>{autre} : std::vector<std::uint32_t>{})
        << c.nom;
  }
}

}  // namespace
}  // namespace zem
