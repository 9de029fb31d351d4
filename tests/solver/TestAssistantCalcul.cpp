// The calculation assistant: small bases and the problems it finds in them,
// with the resources concerned, the reasons, and the texts and solutions
// those reasons select; the spans of the week, the demand of a resource, the
// sets of days kept off two days in a row, and the problem table's rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/control/WinDiagnoBase.h"
#include "solver/control/WinDiagnoBaseTextes.h"
#include "tests/generateur/EcolesPlacables.h"

namespace zem {
namespace {

using namespace tests;
using Textes = WinDiagnoBaseTextes::TTexteProbleme;

// The test grid (5 days of 10 places) with mornings ending at place 4 and
// afternoons starting at place 6.
TModelePlacement ModeleAssistantDeTest() {
  // A test may go on changing the returned model, parameters included, as long as it does so
  // before calling Indexer.
  TModelePlacement m = ModeleDeTest();
  // Places 0 to 3 come before the first bound and places 6 to 9 from the second one on. Places 4
  // and 5 lie between them, so the spans that run over this gap are 5 or 6 places long instead of
  // 4, which SpansOfADay lists.
  m.Parametres.DebutDemiPension = 4;
  m.Parametres.FinDemiPension = 6;
  return m;
}

// Adds one course and links it to one resource for the whole year, returning the course's number
// so that a caller can attach further links or unavailabilities to it. By default the course is
// not placed, and its place is 50, one past the last of the grid's places 0 to 49. A placed course
// needs both the state Pose and a real place, counted as day x 10 + place in the day.
std::uint32_t CoursDeRessource(TModelePlacement& m, std::int32_t duree, std::uint8_t genre,
                               std::uint32_t ressource, std::uint8_t etat = NonPlace,
                               std::int32_t place = 50) {
  TCoursModele c;
  c.Duree = duree;
  c.Etat = etat;
  c.Place = place;
  const std::uint32_t n = m.AjouterCours(c);
  m.AjouterLien(n, genre, ressource, Hebdo::Annee);
  return n;
}

// Closes the places from debut to fin, both included, in all the weeks of the year. On the
// ten-place day, 0 to 9 is the whole first day, 40 to 49 the last one, and 6 to 9 the end of the
// first day.
void IndisponibiliteDeTest(TModelePlacement& m, std::uint8_t article, std::uint32_t numero,
                           std::int32_t debut, std::int32_t fin) {
  m.AjouterDisponibilite({article, numero, IndisponibiliteDure, debut, fin, Hebdo::Annee});
}

// Courses of the given lengths for teacher 1.
void ServiceDuProfesseur1(TModelePlacement& m, std::initializer_list<std::int32_t> durees) {
  for (std::int32_t d : durees) CoursDeRessource(m, d, GenreProfesseur, 1);
}

// What one line of the problem table must hold, followed by the text and the solutions it must
// lead to. Semaine is the kind of week: 0 for week A, 1 for week B and 2 for both. An empty string
// inside Solutions is an expected blank line and not a missing value.
struct TProblemeAssistantAttendu {
  std::uint32_t Cle;
  std::uint32_t Numero;
  TRaisons Raisons;
  std::uint8_t Semaine;
  std::string Texte;
  std::vector<std::string> Solutions;
};

// Base fills a fresh model before it is indexed. An empty Attendus means that the check must
// answer false and leave the table empty.
struct TCasAssistantOccupation {
  const char* Nom;
  std::function<void(TModelePlacement&)> Base;
  std::vector<TProblemeAssistantAttendu> Attendus;
};

// Compares the table with the expected problems position by position, so the order given by
// DansLOrdre is part of what is tested. Each problem is then looked up again by type, genre and
// key, to test the texts from the reasons the table gives back rather than from the expected ones.
void VerifierProblemes(const TAssistantCalcul& a, std::uint8_t type,
                       const std::vector<TProblemeAssistantAttendu>& attendus, const char* nom) {
  const std::vector<TProblemeDiagno> trouves = a.Problemes().DansLOrdre();
  // A fatal failure here leaves this helper alone, before attendus is read past its end. The
  // calling test carries on with its next case.
  ASSERT_EQ(trouves.size(), attendus.size()) << nom;
  for (std::size_t i = 0; i < trouves.size(); ++i) {
    const TProblemeDiagno& p = trouves[i];
    const TProblemeAssistantAttendu& e = attendus[i];
    EXPECT_EQ(p.TypeProbleme, type) << nom;
    EXPECT_EQ(p.Cle, e.Cle) << nom;
    EXPECT_EQ(p.Numero, e.Numero) << nom;
    EXPECT_EQ(p.Raisons, e.Raisons) << nom;
    EXPECT_EQ(p.Semaine, e.Semaine) << nom;
    std::uint32_t cle = p.Cle;
    TRaisons raisons = 0;
    // The reasons start at 0 and are filled in by the call, while the number of resources comes
    // back as the result. Both are needed below: the reasons select the statement, and the reasons
    // with the number select the solutions.
    const int n = a.Problemes().CompterRessourcesDuProbleme(type, p.Genre, cle, raisons, false);
    EXPECT_EQ(WinDiagnoBaseTextes::Probleme(type, raisons, false).Cle, e.Texte) << nom;
    EXPECT_EQ(WinDiagnoBaseTextes::Solutions(type, raisons, n), e.Solutions) << nom;
  }
}

// Each case loads teacher 1 with a number of places that passes one capacity by a little, so that
// the key shows which limit was found too small. The arithmetic starts from 50 places, 5 days of
// 10, and each limit lowers that figure before it is compared with the demand.
TEST(TAssistantCalcul, ProblemsOfATeachersOccupation) {
  const TRaisons capacite = R({47});
  const std::vector<TCasAssistantOccupation> cas = {
      {"exactly the worked places of the week",
       [](TModelePlacement& m) {
         // 5 x 10 = 50 places fill the grid exactly, and equality is no problem. The next case
         // adds a single place, 51 against 50, and gets key 1 with reason 47.
         ServiceDuProfesseur1(m, {10, 10, 10, 10, 10});
       },
       {}},
      {"one place more than the week",
       [](TModelePlacement& m) {
         ServiceDuProfesseur1(m, {10, 10, 10, 10, 10, 1});
       },
       {{1, 1, capacite, 2, "WinDiagnoBaseProbleme01", {"WinDiagnoBaseSolution08"}}}},
      {"every course placed: nothing is tested",
       [](TModelePlacement& m) {
         // The teacher holds 51 places here too, and the last course even lies on top of the first
         // one. Nothing is reported because no course is left to place, so a total above the
         // capacity is not enough by itself.
         for (int j = 0; j < 5; ++j) CoursDeRessource(m, 10, GenreProfesseur, 1, Pose, j * 10);
         CoursDeRessource(m, 1, GenreProfesseur, 1, Pose, 0);
       },
       {}},
      {"a day unavailable",
       [](TModelePlacement& m) {
         // The demand is 41 places and closing the first day leaves 40. It would still fit in the
         // full 50, which is why the problem comes under key 2 with reason 44 and not under the
         // weekly capacity.
         ServiceDuProfesseur1(m, {10, 10, 10, 10, 1});
         IndisponibiliteDeTest(m, ArticleProfesseur, 1, 0, 9);
       },
       {{2, 1, R({44}), 2, "WinDiagnoBaseProbleme02", {"WinDiagnoBaseSolution02"}}}},
      {"a course placed on a day since made unavailable",
       [](TModelePlacement& m) {
         // The course already placed on the closed day does not compete for the open ones: the
         // four courses left to place need 40 places and the other four days offer 40. Counting
         // all 50 places against those 40 would report a problem.
         CoursDeRessource(m, 10, GenreProfesseur, 1, Pose, 0);
         ServiceDuProfesseur1(m, {10, 10, 10, 10});
         IndisponibiliteDeTest(m, ArticleProfesseur, 1, 0, 9);
       },
       {}},
      {"a day every course is barred from",
       [](TModelePlacement& m) {
         // The teacher is free all week, but its five courses, numbered 1 to 5 in a fresh model,
         // are all barred from places 40 to 49. The day is lost just as if the teacher were away,
         // 41 places against 40, and the result is the same. A course added to this list would
         // need its own unavailability for the day to stay closed.
         ServiceDuProfesseur1(m, {10, 10, 10, 10, 1});
         for (std::uint32_t c = 1; c <= 5; ++c) IndisponibiliteDeTest(m, ArticleCours, c, 40, 49);
       },
       {{2, 1, R({44}), 2, "WinDiagnoBaseProbleme02", {"WinDiagnoBaseSolution02"}}}},
      {"six hours a day at most",
       [](TModelePlacement& m) {
         // Six places a day over 5 days give 30, one less than the 31 asked for.
         ServiceDuProfesseur1(m, {10, 10, 10, 1});
         m.DefinirLimitesHoraires(GenreProfesseur, 1, {6, 0, 0});
       },
       {{3, 1, RaisonsDiagno::Maxima, 2, "WinDiagnoBaseProbleme03", {"WinDiagnoBaseSolution03"}}}},
      {"two free days guaranteed",
       [](TModelePlacement& m) {
         // Two free days leave 3 days of 10 places, 30 in all, for a demand of 31.
         ServiceDuProfesseur1(m, {10, 10, 10, 1});
         m.DefinirLimitesProfesseur(1, {2, 0, 8, 8, false});
       },
       {{4, 1, R({12}), 2, "WinDiagnoBaseProbleme04", {"WinDiagnoBaseSolution04"}}}},
      {"days worked by halves",
       [](TModelePlacement& m) {
         // A day worked by halves offers at most 6 places, the length of the longest half in the
         // spans of the day. Five days then give 30 places for a demand of 31.
         ServiceDuProfesseur1(m, {10, 10, 10, 1});
         m.DefinirLimitesProfesseur(1, {0, 0, 8, 8, true});
       },
       {{5, 1, R({13}), 2, "WinDiagnoBaseProbleme05", {"WinDiagnoBaseSolution05"}}}},
      {"a short morning maximum and days by halves",
       [](TModelePlacement& m) {
         // The 28 places stay under the 5 x 6 = 30 of days worked by halves, so that limit alone
         // would not be reported. The two limits together give one problem under key 11, whose
         // reasons also include 44 although the case declares no unavailability.
         ServiceDuProfesseur1(m, {10, 10, 8});
         m.DefinirLimitesHoraires(GenreProfesseur, 1, {0, 2, 0});
         m.DefinirLimitesProfesseur(1, {0, 0, 8, 8, true});
       },
       {{11,
         1,
         RaisonsDiagno::Maxima | R({13, 44}),
         2,
         "WinDiagnoBaseProbleme03",
         {"WinDiagnoBaseSolution02", "WinDiagnoBaseSolution03", "WinDiagnoBaseSolution05", "",
          "WinDiagnoBaseSolution09"}}}},
      {"six hours a day and two free days",
       [](TModelePlacement& m) {
         // Either limit alone leaves 30 places, 5 x 6 or 3 x 10, which is enough for the 20 asked
         // for. Together they leave 3 days of 6 places, 18 in all, hence the combined key 11 in
         // place of keys 3 and 4.
         ServiceDuProfesseur1(m, {10, 10});
         m.DefinirLimitesHoraires(GenreProfesseur, 1, {6, 0, 0});
         m.DefinirLimitesProfesseur(1, {2, 0, 8, 8, false});
       },
       {{11,
         1,
         RaisonsDiagno::Maxima | R({12, 44}),
         2,
         "WinDiagnoBaseProbleme03",
         {"WinDiagnoBaseSolution02", "WinDiagnoBaseSolution03", "WinDiagnoBaseSolution04", "",
          "WinDiagnoBaseSolution09"}}}},
      {"three mornings and an unavailable afternoon",
       [](TModelePlacement& m) {
         // The demand is 40 places. Losing places 6 to 9 of the first day leaves 46, and three
         // mornings at most leave 3 x 10 + 2 x 6 = 42, counting a day without its morning as the 6
         // places from place 4 on. With both limits the best choice of mornings gives 38, so
         // neither is enough to explain the problem and key 10 carries reasons 13 and 44.
         ServiceDuProfesseur1(m, {10, 10, 10, 10});
         m.DefinirLimitesProfesseur(1, {0, 0, 3, 8, false});
         IndisponibiliteDeTest(m, ArticleProfesseur, 1, 6, 9);
       },
       {{10,
         1,
         R({13, 44}),
         2,
         "WinDiagnoBaseProbleme12",
         {"WinDiagnoBaseSolution02", "WinDiagnoBaseSolution05", "", "WinDiagnoBaseSolution09"}}}},
  };
  // Each case gets its own model and its own assistant, because the problems found stay in the
  // assistant's table. The model is completed first, then indexed, then handed to the assistant.
  for (const TCasAssistantOccupation& c : cas) {
    TModelePlacement m = ModeleAssistantDeTest();
    c.Base(m);
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    const std::uint32_t profs[] = {1};
    EXPECT_EQ(a.ControlerOccupation(GenreProfesseur, profs), !c.Attendus.empty()) << c.Nom;
    VerifierProblemes(a, ProblemeOccupation, c.Attendus, c.Nom);
  }
}

// The weekly capacity is multiplied by the number of occurrences of the room. Eleven courses of 10
// places ask for 110: too many for one occurrence, which has 50 places, but not for three, which
// have 150.
TEST(TAssistantCalcul, WeeklyCapacityOfAMultiOccurrenceRoom) {
  for (std::int32_t occurrences : {1, 3}) {
    TModelePlacement m = ModeleAssistantDeTest();
    for (int k = 0; k < 11; ++k) CoursDeRessource(m, 10, GenreSalle, 1);
    m.DefinirOccurrences(GenreSalle, 1, occurrences);
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    const std::uint32_t salles[] = {1};
    EXPECT_EQ(a.ControlerOccupation(GenreSalle, salles), occurrences == 1);
  }
}

// Checks the length and the places open in each span of a day, which are ready as soon as the
// assistant is built, before any resource is analysed. In order, the spans are the day, the day
// less its lunch, places 0 to 3, 0 to 5 and 0 to 4, then 6 to 9, 4 to 9 and 5 to 9. With places 0
// to 3 closed, for instance, the span 0 to 5 keeps its length of 6 but has 2 places open.
TEST(TAssistantCalcul, SpansOfADay) {
  struct TCas {
    const char* Nom;
    std::function<void(TParametresRegles&)> Parametres;
    // (Longueur, Disponible) of the eight spans of day 1.
    std::array<std::pair<std::int32_t, std::int32_t>, 8> Plages;
  };
  const std::vector<TCas> cas = {
      {"a worked day",
       [](TParametresRegles&) {},
       {{{10, 10}, {10, 10}, {4, 4}, {6, 6}, {5, 5}, {4, 4}, {6, 6}, {5, 5}}}},
      {"its morning not worked",
       [](TParametresRegles& p) { p.MatinsNonTravailles[1] = true; },
       {{{10, 6}, {10, 6}, {4, 0}, {6, 2}, {5, 1}, {4, 4}, {6, 6}, {5, 5}}}},
      {"a half-board day with two services",
       [](TParametresRegles& p) {
         // Two lunch services take one place off the second span, 9 instead of 10, which is the
         // length of the shorter service, from 4 to 5. The other spans keep their figures.
         p.DemiPension = true;
         p.JoursConcernesParDemiPension[1] = true;
         p.ServicesDemiPension[0] = {4, 5, 0, true};
         p.ServicesDemiPension[1] = {5, 7, 0, true};
       },
       {{{10, 10}, {9, 9}, {4, 4}, {6, 6}, {5, 5}, {4, 4}, {6, 6}, {5, 5}}}},
  };
  for (const TCas& c : cas) {
    TModelePlacement m = ModeleAssistantDeTest();
    c.Parametres(m.Parametres);
    m.Indexer();
    const TAssistantCalcul a(m, Hebdo::Annee);
    for (int r = 0; r < PlagesDiagnoParJour; ++r) {
      // The spans are stored day after day, so adding PlagesDiagnoParJour reaches day 1, the day
      // that the cases change.
      const TPlageDiagno& p = a.Plages(0)[static_cast<std::size_t>(PlagesDiagnoParJour + r)];
      EXPECT_EQ(p.Longueur, c.Plages[static_cast<std::size_t>(r)].first) << c.Nom << " span " << r;
      EXPECT_EQ(p.Disponible, c.Plages[static_cast<std::size_t>(r)].second)
          << c.Nom << " span " << r;
    }
  }
}

// Places 3 to 5 cut across the middle of the day, so the spans count different parts of the
// course: places 0 to 3 hold 1 of its places, 0 to 5 hold 3, 0 to 4 hold 2, 6 to 9 none, 4 to 9
// hold 2 and 5 to 9 hold 1.
TEST(TAssistantCalcul, PlacedCourseOccupiesTheSpansOfItsDay) {
  TModelePlacement m = ModeleAssistantDeTest();
  CoursDeRessource(m, 3, GenreProfesseur, 1, Pose, 13);  // day 1, places 3 to 5
  m.Indexer();
  TAssistantCalcul a(m, Hebdo::Annee);
  // Both analyses run on the same assistant, the pair of weeks first. Were the counts not reset in
  // between, the second pass would find the 6 places of the first one added to its own 3.
  for (std::uint8_t semaine : {std::uint8_t{2}, std::uint8_t{0}}) {
    a.AnalyserRessource(GenreProfesseur, 1, Hebdo::Annee, semaine);
    const std::uint32_t k = semaine == 2 ? 2 : 1;  // a weekly course counts twice over the pair
    const std::array<std::uint32_t, 8> attendu{3, 3, 1, 3, 2, 0, 2, 1};
    for (int v = 0; v < 2; ++v)
      for (int r = 0; r < PlagesDiagnoParJour; ++r)
        EXPECT_EQ(a.Plages(v)[static_cast<std::size_t>(PlagesDiagnoParJour + r)].Occupe,
                  attendu[static_cast<std::size_t>(r)] * k)
            << "span " << r;
    // Nothing on the other days, and the spans reset for the next analysis.
    EXPECT_EQ(a.Plages(0)[0].Occupe, 0u);
    // The capacity doubles with the occupation, 20 places for the pair of weeks and 10 for one
    // week, so the two stay comparable.
    EXPECT_EQ(a.Plages(0)[0].Capacite, 10u * k);
  }
}

// The demand of a course follows ChoixSemaine and not Periode. With choice 2 it falls in week B
// whether the period is SemaineA or SemaineB, and with choice 1 in week A. A choice of 3 puts it
// in both weeks, so its 2 places count as 4 in the analysis of the pair.
TEST(TAssistantCalcul, DemandOfEachWeekKind) {
  struct TCas {
    std::uint8_t Periode;
    std::uint8_t Choix;
    // The demand of a course of 2 places in the analysis of both weeks, of
    // week A and of week B.
    std::array<std::uint32_t, 3> Demande;
  };
  const std::vector<TCas> cas = {
      {SemaineAB, 3, {4, 2, 2}},
      {SemaineA, 2, {2, 0, 2}},
      {SemaineB, 2, {2, 0, 2}},
      {SemaineA, 1, {2, 2, 0}},
  };
  for (const TCas& c : cas) {
    TModelePlacement m = ModeleAssistantDeTest();
    TCoursModele cours;
    cours.Duree = 2;
    cours.Periode = c.Periode;
    cours.ChoixSemaine = c.Choix;
    m.AjouterLien(m.AjouterCours(cours), GenreProfesseur, 1, Hebdo::Annee);
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    // The kinds of week come in the same order as the columns of Demande: both weeks, week A, week
    // B.
    const std::uint8_t semaines[] = {2, 0, 1};
    for (std::size_t k = 0; k < 3; ++k) {
      a.AnalyserRessource(GenreProfesseur, 1, Hebdo::Annee, semaines[k]);
      EXPECT_EQ(a.DemandeCourante(), c.Demande[k])
          << int(c.Periode) << " " << int(c.Choix) << " " << k;
    }
  }
}

// Parts of a class that may run side by side cost the longest of them, and parts in relation cost
// their sum. The class's demand is its own hours plus the heaviest group of parts that are all in
// relation with one another.
TEST(TAssistantCalcul, PartsThatCannotRunTogetherAddTheirHours) {
  struct TCas {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Relations;
    std::uint32_t Demande;
  };
  // The class 1 has 5 places of its own; its parts 1, 2, 3 have 10, 8, 7.
  const std::vector<TCas> cas = {
      {{}, 15},
      {{{1, 2}}, 23},
      {{{2, 3}}, 20},
      {{{1, 2}, {2, 3}}, 23},
      {{{1, 2}, {1, 3}, {2, 3}}, 30},
  };
  for (const TCas& c : cas) {
    TModelePlacement m = ModeleAssistantDeTest();
    for (std::uint32_t p = 1; p <= 3; ++p) m.DefinirPartie(p, 1);
    // With the relations 1-2 and 2-3, parts 1 and 3 may still overlap. The groups are then 10 + 8
    // = 18 and 8 + 7 = 15, and the demand is 5 + 18 = 23, the same as with 1-2 alone. Adding 1-3
    // joins all three parts: 5 + 25 = 30.
    for (auto [p, q] : c.Relations) m.AjouterRelationParties(p, q);
    CoursDeRessource(m, 5, GenreClasse, 1);
    CoursDeRessource(m, 10, GenrePartieDeClasse, 1);
    CoursDeRessource(m, 8, GenrePartieDeClasse, 2);
    CoursDeRessource(m, 7, GenrePartieDeClasse, 3);
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    a.AnalyserRessource(GenreClasse, 1, Hebdo::Annee, 0);
    EXPECT_EQ(a.DemandeCourante(), c.Demande) << c.Relations.size();
  }
}

// Sets a limit on one side of each pair and checks that the team analyses find it from the other
// side. Teacher 1 has no limit of its own but its class has one, and class 2 has none but its
// teacher is away for a day.
TEST(TAssistantCalcul, TeachingTeamsSeenFromTheTeachersAndTheClasses) {
  // Teacher 1 teaches 31 places to class 1, which may have 6 places a day
  // at most; teacher 2 teaches 45 places to class 2 and is away on Monday.
  TModelePlacement m = ModeleAssistantDeTest();
  for (int k = 0; k < 31; ++k) {
    const std::uint32_t c = CoursDeRessource(m, 1, GenreProfesseur, 1);
    m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
  }
  // Five courses of 9 places make 45, which fits in a full week of 50 but not in the 40 places
  // left once teacher 2 loses the first day.
  for (int k = 0; k < 5; ++k) {
    const std::uint32_t c = CoursDeRessource(m, 9, GenreProfesseur, 2);
    m.AjouterLien(c, GenreClasse, 2, Hebdo::Annee);
  }
  IndisponibiliteDeTest(m, ArticleProfesseur, 2, 0, 9);
  m.DefinirLimitesHoraires(GenreClasse, 1, {6, 0, 0});
  m.Indexer();
  using TTrouve = std::tuple<std::uint8_t, std::uint32_t, std::uint32_t>;  // genre, number, key
  // Reduces the table to genre, number and key in its own order. Teachers come before classes, and
  // within a genre the problem with the smaller key comes first, which is why number 2 precedes
  // number 1 in the expected lists.
  auto trouves = [](const TAssistantCalcul& a) {
    std::vector<TTrouve> v;
    for (const TProblemeDiagno& p : a.Problemes().DansLOrdre())
      v.emplace_back(p.Genre, p.Numero, p.Cle);
    return v;
  };
  {
    // Each teacher with each of its classes: both recorded.
    TAssistantCalcul a(m, Hebdo::Annee);
    // A problem of a pair is recorded on both its members, so two pairs give four lines. Class 2
    // carries key 2 through its teacher's absence and teacher 1 carries key 3 through its class's
    // daily limit, 31 places against 30.
    const std::uint32_t profs[] = {1, 2};
    EXPECT_TRUE(a.ControlerEquipesProfesseurs(profs));
    EXPECT_EQ(trouves(a), (std::vector<TTrouve>{{GenreProfesseur, 2, 2},
                                                {GenreProfesseur, 1, 3},
                                                {GenreClasse, 2, 2},
                                                {GenreClasse, 1, 3}}));
    EXPECT_EQ(WinDiagnoBaseTextes::Probleme(ProblemeEquipeVueDesProfesseurs, R({44}), false).Cle,
              "WinDiagnoBaseProbleme13");
  }
  {
    // Each class with its whole teaching team.
    TAssistantCalcul a(m, Hebdo::Annee);
    // Seen from the classes, the same two causes are recorded once each and on the class alone.
    // Class 2 comes first with reason 44, which it owes to its teacher.
    const std::uint32_t classes[] = {1, 2};
    EXPECT_TRUE(a.ControlerEquipesClasses(classes));
    EXPECT_EQ(trouves(a), (std::vector<TTrouve>{{GenreClasse, 2, 2}, {GenreClasse, 1, 3}}));
    EXPECT_EQ(a.Problemes().DansLOrdre()[0].Raisons, R({44}));
    EXPECT_EQ(WinDiagnoBaseTextes::Probleme(ProblemeEquipeVueDesClasses, R({44}), false).Cle,
              "WinDiagnoBaseProbleme14");
  }
  {
    // Alone, class 2 has no unavailability of its own.
    TAssistantCalcul a(m, Hebdo::Annee);
    const std::uint32_t classes[] = {1, 2};
    EXPECT_TRUE(a.ControlerOccupation(GenreClasse, classes));
    EXPECT_EQ(trouves(a), (std::vector<TTrouve>{{GenreClasse, 1, 3}}));
  }
}

// The periods of a class's calendar decide which weeks are added up together. The 51 places of the
// first weeks pass the capacity of 50 in the three cases, and what changes is the set of weeks
// that the problem names.
TEST(TAssistantCalcul, AClassIsAnalysedPeriodByPeriodOfItsCalendar) {
  struct TCas {
    const char* Nom;
    std::vector<TPeriodeModele> Periodes;
    // The weeks of the problem found; 0: none.
    TSemaines Semaines;
  };
  // The class's courses: 51 places in weeks 1 to 20, 10 in weeks 21 to 52.
  const TSemaines premiere = Hebdo::Intervalle(1, 20), seconde = Hebdo::Intervalle(21, 52);
  // The class follows calendar 4, which a period may name in either of its two slots. In the last
  // case the only period belongs to calendar 5, so calendar 4 has none and the class is analysed
  // over the whole year.
  const std::vector<TCas> cas = {
      {"two periods", {{premiere, {4, 0}}, {seconde, {4, 0}}}, premiere},
      {"one period over the year", {{Hebdo::Annee, {0, 4}}}, Hebdo::Annee},
      {"a calendar without periods", {{Hebdo::Annee, {5, 0}}}, Hebdo::Annee},
  };
  for (const TCas& c : cas) {
    TModelePlacement m = ModeleAssistantDeTest();
    // The first course runs all year and the four others in the first period only, which with the
    // one-place course below makes 51 places there. In the second period only the 10 places of the
    // first course remain.
    for (int k = 0; k < 5; ++k) {
      const std::uint32_t n = m.AjouterCours({.Duree = 10});
      m.AjouterLien(n, GenreClasse, 1, k == 0 ? Hebdo::Annee : premiere);
    }
    m.AjouterLien(m.AjouterCours({.Duree = 1}), GenreClasse, 1, premiere);
    m.DefinirCalendrierClasse(1, 4);
    m.Periodes = c.Periodes;
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    const std::uint32_t classes[] = {1};
    ASSERT_TRUE(a.ControlerOccupation(GenreClasse, classes)) << c.Nom;
    const auto p = a.Problemes().DansLOrdre();
    ASSERT_EQ(p.size(), 1u) << c.Nom;
    EXPECT_EQ(p[0].Cle, 1u) << c.Nom;
    EXPECT_EQ(p[0].Semaines, c.Semaines) << c.Nom;
  }
}

// Teacher 1 teaches courses of calendar 4, whose periods are weeks 1 to 20
// and 21 to 52: a full week of them in each period, and an hour more in the
// first. The teacher is analysed over the weeks that lie in the same
// periods of the calendars of its courses, never both periods at once.
TEST(TAssistantCalcul, AResourceIsAnalysedOverTheSlicesBetweenThePeriodsOfItsCourses) {
  // The teacher has 50 places in each period, 100 over the year. Adding up the whole year would
  // report a problem even in the first case, so an empty result shows that the periods were taken
  // apart.
  const TSemaines premiere = Hebdo::Intervalle(1, 20), seconde = Hebdo::Intervalle(21, 52);
  struct TCas {
    const char* Nom;
    bool heureDePlus;
    std::vector<TSemaines> problemes;  // the weeks of each problem found
  };
  for (const TCas& c : std::vector<TCas>{{"each period full", false, {}},
                                         {"an hour more in the first period", true, {premiere}}}) {
    TModelePlacement m = ModeleAssistantDeTest();
    // An entry that covers the whole year stands beside the two periods of calendar 4. It must not
    // bring the two halves back together into one analysis.
    m.Periodes = {{Hebdo::Annee, {4, 0}, true}, {premiere, {4, 0}}, {seconde, {4, 0}}};
    for (const TSemaines periode : {premiere, seconde})
      for (int k = 0; k < 5; ++k) {
        const std::uint32_t n = m.AjouterCours({.Duree = 10, .Calendrier = 4});
        m.AjouterLien(n, GenreProfesseur, 1, periode);
      }
    if (c.heureDePlus)
      m.AjouterLien(m.AjouterCours({.Duree = 1, .Calendrier = 4}), GenreProfesseur, 1, premiere);
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    const std::uint32_t professeurs[] = {1};
    EXPECT_EQ(a.ControlerOccupation(GenreProfesseur, professeurs), !c.problemes.empty()) << c.Nom;
    // Comparing the lists of weeks checks the number of problems as well: none when both periods
    // are exactly full, and one on weeks 1 to 20 when their demand reaches 51.
    std::vector<TSemaines> trouves;
    for (const TProblemeDiagno& p : a.Problemes().DansLOrdre()) trouves.push_back(p.Semaines);
    EXPECT_EQ(trouves, c.problemes) << c.Nom;
  }
}

// A course of calendar 4 (periods: weeks 1 to 20, 21 to 52) that can go
// nowhere in the second period: one that may be split is found without a
// place in the second period alone, any other over the whole year.
TEST(TAssistantCalcul, ACourseThatMayBeSplitIsCheckedPeriodByPeriod) {
  const TSemaines premiere = Hebdo::Intervalle(1, 20), seconde = Hebdo::Intervalle(21, 52);
  for (const bool fractionnable : {false, true}) {
    TModelePlacement m = ModeleAssistantDeTest();
    m.Periodes = {{Hebdo::Annee, {4, 0}, true}, {premiere, {4, 0}}, {seconde, {4, 0}}};
    const std::uint32_t n =
        m.AjouterCours({.Duree = 1, .Calendrier = 4, .Fractionnable = fractionnable});
    m.AjouterLien(n, GenreProfesseur, 1, Hebdo::Annee);
    // The range 0 to 49 closes the whole grid to the course, but in weeks 21 to 52 only. A course
    // that must keep one place all year therefore has none, while the first part of a course that
    // may be split can still go anywhere.
    m.AjouterDisponibilite({ArticleCours, n, IndisponibiliteDure, 0, 49, seconde});
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    EXPECT_TRUE(a.ControlerCoursSansPlace()) << fractionnable;
    const auto p = a.Problemes().DansLOrdre();
    ASSERT_EQ(p.size(), 1u) << fractionnable;
    EXPECT_EQ(p[0].Numero, n);
    EXPECT_EQ(p[0].Semaines, fractionnable ? seconde : Hebdo::Annee) << fractionnable;
  }
}

TEST(TAssistantCalcul, NothingToSayOfASchoolKnownToBePlaceable) {
  // Every course counted as not placed, every check of the assistant on a
  // collège for which a timetable placing every course exists.
  const generateur::TTailleEcolePlacable taille = generateur::CollegePlacable();
  const generateur::TEcolePlacable ecole = generateur::EcolePlacable(taille, 3);
  // Resources are numbered from 1, so the lists hold 1 to n and not 0 to n - 1.
  auto numeros = [](std::uint32_t n) {
    std::vector<std::uint32_t> v(n);
    for (std::uint32_t k = 0; k < n; ++k) v[k] = k + 1;
    return v;
  };
  const auto classes = numeros(taille.Classes), professeurs = numeros(taille.Professeurs),
             salles = numeros(taille.Salles);
  TAssistantCalcul a(ecole.Modele, Hebdo::Annee);
  // Must be set before the checks run. With the default value a placed course is left out of the
  // search for courses without a place, as a case of CoursesWithoutAPlace shows.
  a.RespecterCoursPlaces = false;
  EXPECT_FALSE(a.ControlerOccupation(GenreClasse, classes));
  EXPECT_FALSE(a.ControlerOccupation(GenreProfesseur, professeurs));
  EXPECT_FALSE(a.ControlerOccupation(GenreSalle, salles));
  EXPECT_FALSE(a.ControlerEquipesProfesseurs(professeurs));
  EXPECT_FALSE(a.ControlerEquipesClasses(classes));
  EXPECT_FALSE(a.ControlerCoursSansPlace());
  EXPECT_FALSE(a.ControlerContraintesMatieres(classes));
  // The table gathers the results of the seven checks above, so this also confirms that none of
  // them recorded a problem while answering false.
  EXPECT_EQ(a.Problemes().Nombre(), 0u);
}

// The host lets the first request through and asks to stop from the second one on. A false answer
// can therefore mean that the check was stopped, even with a problem already in the table.
TEST(TAssistantCalcul, InterruptedCheckAnswersFalse) {
  struct THoteInterrompu : THoteAssistant {
    int Appels = 0;
    bool InterruptionDemandee() override { return ++Appels > 1; }
  };
  TModelePlacement m = ModeleAssistantDeTest();
  ServiceDuProfesseur1(m, {10, 10, 10, 10, 10, 1});
  m.Indexer();
  THoteInterrompu hote;
  TAssistantCalcul a(m, Hebdo::Annee, &hote);
  // The same overloaded teacher is listed twice. A second analysis would merge into the same line
  // of the table, so the count of 1 would not reveal it: the false answer is what shows the stop.
  const std::uint32_t profs[] = {1, 1};
  EXPECT_FALSE(a.ControlerOccupation(GenreProfesseur, profs));
  EXPECT_EQ(a.Problemes().Nombre(), 1u);  // the first teacher was analysed
}

// Built like the occupation cases, but the Numero of an expected problem is here the number of the
// course, 1 for the single course of each model.
struct TCasAssistantCours {
  const char* Nom;
  std::function<void(TModelePlacement&)> Base;
  std::vector<TProblemeAssistantAttendu> Attendus;
};

// Looks for courses that no start in the week can take, with one course per case. The key names
// the kind of obstacle: the length of the free runs, lunch, the recreations, the weight of the
// day, or two obstacles that block the course only when taken together.
TEST(TAssistantCalcul, CoursesWithoutAPlace) {
  auto recreations = [](TParametresRegles& p, std::int32_t r1, std::int32_t r2) {
    p.RecreationActive = {true, true};
    p.PositionRecreation = {r1, r2};
  };
  // The link carries a fifth argument, 3, which counts as the weight of the course in the case
  // that limits a day to 2. The flag interClasse is set in the cases with recreations, where the
  // course must not run across one.
  auto coursDeClasse = [](TModelePlacement& m, std::int32_t duree, bool interClasse) {
    TCoursModele c;
    c.Duree = duree;
    c.AvecInterClasse = interClasse;
    const std::uint32_t n = m.AjouterCours(c);
    m.AjouterLien(n, GenreClasse, 1, Hebdo::Annee, 3);
    return n;
  };
  const std::vector<std::string> fin1{"", "WinDiagnoBaseSolution19"};
  const std::vector<TCasAssistantCours> cas = {
      {"longer than a day",
       [](TModelePlacement& m) { CoursDeRessource(m, 11, GenreProfesseur, 1); },
       {{1,
         1,
         R({42}),
         2,
         "WinDiagnoBaseProbleme15",
         {"WinDiagnoBaseSolution12", "WinDiagnoBaseSolution18", "", "WinDiagnoBaseSolution19"}}}},
      {"placed while placed courses are kept",
       [](TModelePlacement& m) { CoursDeRessource(m, 11, GenreProfesseur, 1, Pose, 0); },
       {}},
      {"its teacher free two places a day",
       [](TModelePlacement& m) {
         // Each day keeps its places 0 and 1 open. That makes 10 free places in the week but no
         // run longer than 2, so a course of 3 fits nowhere. The unavailability is the teacher's,
         // and it reaches the course through their link.
         CoursDeRessource(m, 3, GenreProfesseur, 1);
         for (int j = 0; j < 5; ++j)
           IndisponibiliteDeTest(m, ArticleProfesseur, 1, j * 10 + 2, j * 10 + 9);
       },
       {{1,
         1,
         R({42}),
         2,
         "WinDiagnoBaseProbleme15",
         {"WinDiagnoBaseSolution12", "WinDiagnoBaseSolution18", "", "WinDiagnoBaseSolution19"}}}},
      {"fits between the recreations",
       [&](TModelePlacement& m) {
         // A recreation falls just before the place that bears its number. Positions 3 and 7 cut
         // the day into runs of 3, 4 and 3 places, and a course of 4 fits exactly in places 3 to
         // 6.
         recreations(m.Parametres, 3, 7);
         coursDeClasse(m, 4, true);
       },
       {}},
      {"fits nowhere between the recreations",
       [&](TModelePlacement& m) {
         // The runs are the same, 3, 4 and 3 places, and none can take 6, although the day itself
         // is long enough.
         recreations(m.Parametres, 3, 7);
         coursDeClasse(m, 6, true);
       },
       {{3,
         1,
         R({20}),
         2,
         "WinDiagnoBaseProbleme17",
         {"WinDiagnoBaseSolution14", "WinDiagnoBaseSolution15", "WinDiagnoBaseSolution18", "",
          "WinDiagnoBaseSolution19"}}}},
      {"its free places all cut by a recreation",
       [&](TModelePlacement& m) {
         // The recreations alone would leave places 2 to 5 for the course, and the unavailability
         // alone would leave places 0 to 3. Together they leave starts 0 and 1, and a course of 3
         // places crosses the recreation at 2 from either one. Hence a key of its own, 6, with
         // both reasons 20 and 42.
         recreations(m.Parametres, 2, 6);
         coursDeClasse(m, 3, true);
         for (int j = 0; j < 5; ++j)
           IndisponibiliteDeTest(m, ArticleClasse, 1, j * 10 + 4, j * 10 + 9);
       },
       {{6,
         1,
         R({20, 42}),
         2,
         "WinDiagnoBaseProbleme23",
         {"WinDiagnoBaseSolution12", "WinDiagnoBaseSolution14", "WinDiagnoBaseSolution15",
          "WinDiagnoBaseSolution18", "", "WinDiagnoBaseSolution19"}}}},
      {"longer than the lunch leaves",
       [&](TModelePlacement& m) {
         // The service takes places 4 and 5. Of the 8 places left, 4 lie before lunch and 4 after
         // it, so no run can take a course of 7.
         m.Parametres.DemiPension = true;
         m.Parametres.JoursConcernesParDemiPension.fill(true);
         m.Parametres.ServicesDemiPension[0] = {4, 6, 0, true};
         coursDeClasse(m, 7, false);
       },
       {{2,
         1,
         R({40, 41}),
         2,
         "WinDiagnoBaseProbleme16",
         {"WinDiagnoBaseSolution13", "WinDiagnoBaseSolution18", "", "WinDiagnoBaseSolution19"}}}},
      {"weighs more than a day may",
       [&](TModelePlacement& m) {
         // The course lasts one place and finds room anywhere. Its weight of 3 against a daily
         // limit of 2 is what excludes it.
         m.Parametres.LimitePoidsJournee = 2;
         coursDeClasse(m, 1, false);
       },
       {{4,
         1,
         RaisonsDiagno::Poids,
         2,
         "WinDiagnoBaseProbleme18",
         {"WinDiagnoBaseSolution16", "WinDiagnoBaseSolution17", "WinDiagnoBaseSolution18", "",
          "WinDiagnoBaseSolution19"}}}},
  };
  for (const TCasAssistantCours& c : cas) {
    TModelePlacement m = ModeleAssistantDeTest();
    c.Base(m);
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    EXPECT_EQ(a.ControlerCoursSansPlace(), !c.Attendus.empty()) << c.Nom;
    VerifierProblemes(a, ProblemeCoursSansPlace, c.Attendus, c.Nom);
  }
}

TEST(TAssistantCalcul, RecreationsOfAnEightPlaceDay) {
  struct TCas {
    std::int32_t R2;
    std::int32_t Duree;
    bool Probleme;
  };
  // Recreations at place 2 and at R2: 3 places fit between 2 and 6, and
  // after a recreation at 4 (places 4 to 6); 5 places fit nowhere.
  const std::vector<TCas> cas = {{6, 3, false}, {4, 3, false}, {6, 5, true}};
  for (const TCas& c : cas) {
    TModelePlacement m = ModeleAssistantDeTest();
    // Replaces the ten-place day of the shared model by one of eight places. This has to come
    // before Indexer, like the other changes to the model.
    m.Geometrie = TGeometrie::De(5, 8, 8);
    m.Parametres.RecreationActive = {true, true};
    m.Parametres.PositionRecreation = {2, c.R2};
    TCoursModele cours;
    cours.Duree = c.Duree;
    cours.AvecInterClasse = true;
    m.AjouterLien(m.AjouterCours(cours), GenreClasse, 1, Hebdo::Annee);
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    EXPECT_EQ(a.ControlerCoursSansPlace(), c.Probleme) << c.R2 << " " << c.Duree;
    if (c.Probleme) {
      ASSERT_EQ(a.Problemes().Nombre(), 1u);
      EXPECT_EQ(a.Problemes().DansLOrdre()[0].Cle, 3u);
      EXPECT_EQ(a.Problemes().DansLOrdre()[0].Raisons, R({20}));
    }
  }
}

// The statement and the solutions are given once per case and not per problem, because they are
// checked on the last problem found only. They stay empty where no problem is expected, since the
// test then skips them.
struct TCasAssistantMatieres {
  const char* Nom;
  std::function<void(TModelePlacement&)> Base;
  // (genre, number, key, reasons, rank of the constraint added) of each problem.
  std::vector<std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, TRaisons, int>> Attendus;
  std::string Texte;
  std::vector<std::string> Solutions;
};

// Courses of class 1 in a subject, with teacher 1.
void CoursDeMatiereClasse1(TModelePlacement& m, std::uint32_t matiere, int nombre,
                           std::int32_t duree = 1, std::uint32_t professeur = 1) {
  // Each course is linked to both the class and a teacher, so an unavailability of the teacher
  // also narrows the days open to the class's subject.
  for (int k = 0; k < nombre; ++k) {
    TCoursModele c;
    c.Duree = duree;
    c.Matiere = matiere;
    const std::uint32_t n = m.AjouterCours(c);
    m.AjouterLien(n, GenreClasse, 1, Hebdo::Annee);
    m.AjouterLien(n, GenreProfesseur, professeur, Hebdo::Annee);
  }
}

// Passing the same subject twice limits that subject by itself, and two different subjects limit
// the pair. The order of the calls matters, since a problem names its constraint by rank, starting
// at 1.
void ContrainteClasse1(TModelePlacement& m, std::uint32_t m1, std::uint32_t m2, std::uint8_t type,
                       std::int32_t maxHeures = 0) {
  m.AjouterContrainteMatiere({0, 1, m1, m2, type, maxHeures});
}

// Compares the number of courses in a subject with what the constraint allows in the week. The
// limits come in neighbouring pairs where possible: 5 fits and 6 does not for once a day, 3 fits
// and 4 does not when two days in a row are excluded.
TEST(TAssistantCalcul, SubjectConstraintsOfAClass) {
  const std::vector<std::string> solutions47{"WinDiagnoBaseSolution01", "WinDiagnoBaseSolution08",
                                             "", "WinDiagnoBaseSolution09"};
  const std::vector<TCasAssistantMatieres> cas = {
      {"once a day, five times a week",
       [](TModelePlacement& m) {
         CoursDeMatiereClasse1(m, 7, 5);
         ContrainteClasse1(m, 7, 7, MatieresMemeJournee);
       },
       {},
       "",
       {}},
      {"once a day, six times a week",
       [](TModelePlacement& m) {
         CoursDeMatiereClasse1(m, 7, 6);
         ContrainteClasse1(m, 7, 7, MatieresMemeJournee);
       },
       {{GenreClasse, 1, 1, R({47}), 1}},
       "WinDiagnoBaseProbleme25",
       solutions47},
      {"never two days in a row, three times a week",
       [](TModelePlacement& m) {
         // Out of five days, at most three can be taken without two in a row: the first, third and
         // fifth. Three courses fit there, and the fourth of the next case does not.
         CoursDeMatiereClasse1(m, 7, 3);
         ContrainteClasse1(m, 7, 7, MatieresDeuxJours);
       },
       {},
       "",
       {}},
      {"never two days in a row, four times a week",
       [](TModelePlacement& m) {
         CoursDeMatiereClasse1(m, 7, 4);
         ContrainteClasse1(m, 7, 7, MatieresDeuxJours);
       },
       {{GenreClasse, 1, 1, R({47}), 1}},
       "WinDiagnoBaseProbleme25",
       solutions47},
      {"once a half-day, eleven times a week",
       [](TModelePlacement& m) {
         // Five days have ten half-days, one fewer than the eleven courses.
         CoursDeMatiereClasse1(m, 7, 11);
         ContrainteClasse1(m, 7, 7, MatieresMemeDemiJournee);
       },
       {{GenreClasse, 1, 1, R({47}), 1}},
       "WinDiagnoBaseProbleme25",
       solutions47},
      {"two places a day at most, eleven places",
       [](TModelePlacement& m) {
         // This constraint counts places and not courses: 2 a day over 5 days give 10, for 11
         // places asked for.
         CoursDeMatiereClasse1(m, 7, 11);
         ContrainteClasse1(m, 7, 7, MatieresMaxJournee, 2);
       },
       {{GenreClasse, 1, 1, R({47}), 1}},
       "WinDiagnoBaseProbleme25",
       solutions47},
      {"once a day with a teacher away on Monday",
       [](TModelePlacement& m) {
         // Five courses would fit in five days, but the teacher's absence leaves four. The problem
         // is recorded on the teacher as well as on the class, and this second genre is what
         // selects statement 24 instead of 25.
         CoursDeMatiereClasse1(m, 7, 5);
         ContrainteClasse1(m, 7, 7, MatieresMemeJournee);
         IndisponibiliteDeTest(m, ArticleProfesseur, 1, 0, 9);
       },
       {{GenreProfesseur, 1, 2, R({44}), 1}, {GenreClasse, 1, 2, R({44}), 1}},
       "WinDiagnoBaseProbleme24",
       {"WinDiagnoBaseSolution01", "WinDiagnoBaseSolution02", "", "WinDiagnoBaseSolution09"}},
      {"two subjects once a day each: the pair is analysed",
       [](TModelePlacement& m) {
         // Alone, each subject fits: 3 courses in 5 days, and 3 courses in the 3 days that are not
         // in a row. The third constraint allows one course of either subject a day, and 3 + 3 = 6
         // passes 5, hence rank 3. Subject 8 goes to teacher 2, so the class is the one resource
         // that has both subjects.
         CoursDeMatiereClasse1(m, 7, 3);
         CoursDeMatiereClasse1(m, 8, 3, 1, 2);
         ContrainteClasse1(m, 7, 7, MatieresMemeJournee);
         ContrainteClasse1(m, 8, 8, MatieresDeuxJours);
         ContrainteClasse1(m, 7, 8, MatieresMemeJournee);
       },
       {{GenreClasse, 1, 1, R({47}), 3}},
       "WinDiagnoBaseProbleme25",
       solutions47},
      {"two subjects, one allowed twice a day: the pair is not analysed",
       [](TModelePlacement& m) {
         // Subject 8 may be taught twice in one day, once in each half. The six courses are then
         // no longer bound to six different days, and no problem is expected although the counts
         // are the same as above.
         CoursDeMatiereClasse1(m, 7, 3);
         CoursDeMatiereClasse1(m, 8, 3, 1, 2);
         ContrainteClasse1(m, 7, 7, MatieresMemeJournee);
         ContrainteClasse1(m, 8, 8, MatieresMemeDemiJournee);
         ContrainteClasse1(m, 7, 8, MatieresMemeJournee);
       },
       {},
       "",
       {}},
  };
  for (const TCasAssistantMatieres& c : cas) {
    TModelePlacement m = ModeleAssistantDeTest();
    c.Base(m);
    m.Indexer();
    TAssistantCalcul a(m, Hebdo::Annee);
    const std::uint32_t classes[] = {1};
    EXPECT_EQ(a.ControlerContraintesMatieres(classes), !c.Attendus.empty()) << c.Nom;
    const auto trouves = a.Problemes().DansLOrdre();
    ASSERT_EQ(trouves.size(), c.Attendus.size()) << c.Nom;
    for (std::size_t i = 0; i < trouves.size(); ++i) {
      const auto& [genre, numero, cle, raisons, rang] = c.Attendus[i];
      EXPECT_EQ(trouves[i].TypeProbleme, ProblemeContrainteMatiere) << c.Nom;
      EXPECT_EQ(trouves[i].Genre, genre) << c.Nom;
      EXPECT_EQ(trouves[i].Numero, numero) << c.Nom;
      EXPECT_EQ(trouves[i].Cle, cle) << c.Nom;
      EXPECT_EQ(trouves[i].Raisons, raisons) << c.Nom;
      EXPECT_EQ(trouves[i].Contrainte, static_cast<std::uint32_t>(rang)) << c.Nom;
    }
    // Without a problem there is no key to look up, and calling back() on an empty list would be
    // undefined.
    if (trouves.empty()) continue;
    // The last problem is on the class, also in the case where one on the teacher precedes it, so
    // its key goes with the GenreClasse used in the calls below.
    std::uint32_t cle = trouves.back().Cle;
    TRaisons raisons = 0;
    const int n = a.Problemes().CompterRessourcesDuProbleme(ProblemeContrainteMatiere, GenreClasse,
                                                            cle, raisons, false);
    const bool autre =
        a.Problemes().ProblemeAvecAutreGenre(ProblemeContrainteMatiere, GenreClasse, cle);
    EXPECT_EQ(WinDiagnoBaseTextes::Probleme(ProblemeContrainteMatiere, raisons, autre).Cle, c.Texte)
        << c.Nom;
    EXPECT_EQ(WinDiagnoBaseTextes::Solutions(ProblemeContrainteMatiere, raisons, n), c.Solutions)
        << c.Nom;
  }
}

// A set is kept when no other day can be added to it, so it need not be among the longest:
// 0b01001, the first and fourth days, stands beside the three days of 0b10101. Bits number the
// worked days and not the days of the calendar. With Wednesday off, bit 2 is Thursday, and 0b0110
// pairs Tuesday with Thursday.
TEST(TCombi2Jours, LargestSetsOfDaysNotInARow) {
  struct TCas {
    std::array<bool, 7> Ouvres;
    int Jours;
    std::vector<std::uint8_t> Ensembles;
  };
  const std::vector<TCas> cas = {
      // Monday to Friday.
      {{true, true, true, true, true, false, false}, 5, {0b10101, 0b01001, 0b01010, 0b10010}},
      // Every day: seven sets of three days, Sunday followed by Monday.
      {{true, true, true, true, true, true, true},
       7,
       {0b0010101, 0b0100101, 0b0101001, 0b0101010, 0b1001010, 0b1010010, 0b1010100}},
      // A grid of five days over seven worked days leaves the last two out.
      {{true, true, true, true, true, true, true}, 5, {0b10101, 0b01001, 0b01010, 0b10010}},
      // Wednesday off: Tuesday and Thursday are not in a row.
      {{true, true, false, true, true, false, false}, 4, {0b0101, 0b0110, 0b1001, 0b1010}},
  };
  for (const TCas& c : cas) {
    const TCombi2Jours combi(c.Ouvres, c.Jours);
    std::vector<std::uint8_t> trouves(combi.Combinaisons().begin(), combi.Combinaisons().end());
    // Both lists are sorted so that the table checks which sets exist, whatever their order. The
    // order itself is checked once, after the loop.
    std::sort(trouves.begin(), trouves.end());
    std::vector<std::uint8_t> attendus = c.Ensembles;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(trouves, attendus) << c.Jours;
  }
  // The order of the walk, Monday to Friday.
  const TCombi2Jours semaine({true, true, true, true, true, false, false}, 5);
  EXPECT_EQ(std::vector<std::uint8_t>(semaine.Combinaisons().begin(), semaine.Combinaisons().end()),
            (std::vector<std::uint8_t>{0b10101, 0b01001, 0b01010, 0b10010}));
}

// An amount added to a day goes to each set that contains it, and Ajouter answers whether the
// largest total has risen. That largest total is the number to compare with the courses of a
// subject that cannot be taught two days in a row.
TEST(TCombi2Jours, CountsEverySetOfTheDay) {
  TCombi2Jours combi({true, true, true, true, true, true, true}, 7);
  EXPECT_TRUE(combi.Ajouter(0, 1));
  EXPECT_TRUE(combi.Ajouter(2, 1));   // {0, 2, 4} and {0, 2, 5} reach 2
  EXPECT_FALSE(combi.Ajouter(1, 1));  // no set with day 1 passes 2
  EXPECT_TRUE(combi.Ajouter(4, 1));   // {0, 2, 4} reaches 3
  EXPECT_EQ(combi.Maximum(), 3u);
  EXPECT_FALSE(combi.Ajouter(7, 5));  // outside the grid: nothing
  EXPECT_FALSE(combi.Ajouter(-1, 5));
  EXPECT_EQ(combi.Maximum(), 3u);
  // Clears the totals but keeps the sets: the next amount, 2 on the last day, raises the maximum
  // from 0 to 2 straight away.
  combi.Vider();
  EXPECT_EQ(combi.Maximum(), 0u);
  EXPECT_TRUE(combi.Ajouter(6, 2));
  EXPECT_EQ(combi.Maximum(), 2u);
}

// For one resource, a new problem is dropped if one of the same type already explains it: their
// kinds of week and their weeks must meet, and the first must be a weekly capacity problem or
// share a reason with it. With the same key the two are merged instead of being listed twice.
TEST(TTableProblemes, AProblemKeepsOthersOffTheSameWeeks) {
  struct TCas {
    const char* Nom;
    TTableProblemes::TCourant Premier;
    std::uint32_t CleSeconde;
    TTableProblemes::TCourant Second;
    bool DejaSignale;
    std::size_t Nombre;
  };
  // The sets s1 and s2 meet in week 3 alone, which is enough for a problem to be kept off. The set
  // s3 meets neither of them.
  const TSemaines s1 = S({1, 2, 3}), s2 = S({3, 4}), s3 = S({5, 6});
  const std::vector<TCas> cas = {
      {"another key on weeks that meet a weekly capacity problem",
       {0, 2, s1, R({47}), 0},
       2,
       {0, 2, s2, R({44}), 0},
       true,
       1},
      {"another key on other weeks", {0, 2, s1, R({47}), 0}, 2, {0, 2, s3, R({44}), 0}, false, 2},
      {"another key sharing a reason",
       {0, 2, s1, R({12, 44}), 0},
       10,
       {0, 2, s2, R({12}), 0},
       true,
       1},
      {"another key with other reasons",
       {0, 2, s1, R({12}), 0},
       5,
       {0, 2, s2, R({13}), 0},
       false,
       2},
      {"another key of another week kind",
       {0, 0, s1, R({12}), 0},
       5,
       {0, 1, s1, R({12}), 0},
       false,
       2},
      {"the same key on more weeks", {0, 0, s1, R({47}), 0}, 1, {0, 1, s2, R({47}), 0}, false, 1},
      {"the same key within its weeks",
       {0, 2, s1, R({47}), 0},
       1,
       {0, 0, S({2}), R({47}), 0},
       true,
       1},
      {"a course problem beside an occupation problem",
       {0, 2, s1, R({47}), 0},
       1,
       {3, 2, s1, R({42}), 0},
       false,
       2},
  };
  for (const TCas& c : cas) {
    TTableProblemes t;
    t.Ajouter(GenreProfesseur, 7, 1, c.Premier);
    // DejaSignale has to be asked before the second problem is added, or it would find that very
    // problem. Ajouter then applies the same rule by itself, which is why the count stays at 1 in
    // the cases where the answer is true.
    EXPECT_EQ(t.DejaSignale(GenreProfesseur, 7, c.CleSeconde, c.Second), c.DejaSignale) << c.Nom;
    t.Ajouter(GenreProfesseur, 7, c.CleSeconde, c.Second);
    EXPECT_EQ(t.Nombre(), c.Nombre) << c.Nom;
  }
  // The same key widened to both week kinds and to the union of the weeks.
  TTableProblemes t;
  // Week A over weeks 1 to 3 and week B over weeks 3 and 4 become one problem of both kinds, over
  // weeks 1 to 4. Merging does not keep track of which weeks belonged to which kind.
  t.Ajouter(GenreProfesseur, 7, 1, {0, 0, s1, R({47}), 0});
  t.Ajouter(GenreProfesseur, 7, 1, {0, 1, s2, R({47}), 0});
  EXPECT_EQ(t.DansLOrdre()[0].Semaine, 2);
  EXPECT_EQ(t.DansLOrdre()[0].Semaines, s1 | s2);
}

// Some combinations of reasons have a single statement, and others an opening followed by one
// phrase per further reason. Adding reason 44 to 12 and 13 puts its phrase, 11, ahead of phrase
// 09. Reason 4 takes over the whole statement, and reason 12 beside it adds nothing.
TEST(WinDiagnoBaseTextes, StatementsMadeOfPhrases) {
  struct TCas {
    std::uint8_t Type;
    TRaisons Raisons;
    Textes Attendu;
  };
  const std::vector<TCas> cas = {
      {ProblemeOccupation,
       R({12, 13}),
       {"WinDiagnoBaseProbleme12", "WinDiagnoBaseProbleme08", {"WinDiagnoBaseProbleme09"}}},
      {ProblemeOccupation,
       R({12, 13, 44}),
       {"WinDiagnoBaseProbleme12",
        "WinDiagnoBaseProbleme08",
        {"WinDiagnoBaseProbleme11", "WinDiagnoBaseProbleme09"}}},
      {ProblemeOccupation, R({4, 12}), {"WinDiagnoBaseProbleme03", "", {}}},
      {ProblemeCoursSansPlace,
       R({20, 42}),
       {"WinDiagnoBaseProbleme23", "WinDiagnoBaseProbleme20", {"WinDiagnoBaseProbleme22"}}},
      {ProblemeContrainteMatiere, R({47}), {"WinDiagnoBaseProbleme25", "", {}}},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(WinDiagnoBaseTextes::Probleme(c.Type, c.Raisons, false), c.Attendu);
  // With no reason at all, the last argument is enough to select statement 24. It tells that
  // another genre of resource has the same problem.
  EXPECT_EQ(WinDiagnoBaseTextes::Probleme(ProblemeContrainteMatiere, 0, true).Cle,
            "WinDiagnoBaseProbleme24");
}

// The shorter lists of the other tests have a blank line before their closing advice, except when
// there is a single solution. The five reasons here give seven solutions, and the closing one
// follows them directly.
TEST(WinDiagnoBaseTextes, SolutionsAndTheirEmptyLine) {
  // Seven lines before the last: no empty line.
  const auto tout =
      WinDiagnoBaseTextes::Solutions(ProblemeContrainteMatiere, R({4, 12, 13, 33, 44}), 1);
  EXPECT_EQ(tout, (std::vector<std::string>{"WinDiagnoBaseSolution01", "WinDiagnoBaseSolution02",
                                            "WinDiagnoBaseSolution03", "WinDiagnoBaseSolution04",
                                            "WinDiagnoBaseSolution05", "WinDiagnoBaseSolution06",
                                            "WinDiagnoBaseSolution07", "WinDiagnoBaseSolution09"}));
  // The number of resources changes the closing line: 20 for two courses, where the cases with a
  // single course end with 19.
  EXPECT_EQ(WinDiagnoBaseTextes::Solutions(ProblemeCoursSansPlace, R({42}), 2).back(),
            "WinDiagnoBaseSolution20");
}

}  // namespace
}  // namespace zem
