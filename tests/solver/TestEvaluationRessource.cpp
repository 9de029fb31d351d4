// The evaluation of a resource's days: day pictures weighed into counters,
// the value of a course's place for its teachers and classes with and
// without the course, the cache of the day without the course and what
// clears it, the pairing of fortnight weeks and the half-days worked.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "framework/Mathematique.h"
#include "solver/placement/WinEvaluationRessource.h"
#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem::tests {
namespace {

TEnsemble256 E(std::initializer_list<int> positions) {
  TEnsemble256 e;
  for (int p : positions) Ensemble256::Inclure(e, p);
  return e;
}

TEnsemble256 De(int debut, int fin) {
  TEnsemble256 e;
  for (int p = debut; p <= fin; ++p) Ensemble256::Inclure(e, p);
  return e;
}

// 5 days of 10 places, two places an hour: a half-hour is one place, and
// the half-hour measure of n places is n.
TModelePlacement ModeleDemiHeures() {
  TModelePlacement m = ModeleDeTest();
  m.Geometrie = TGeometrie::De(5, 5, 10);
  m.Parametres.DebutDemiPension = 4;
  m.Parametres.FinDemiPension = 6;
  return m;
}

struct CasJour {
  std::string nom;
  TEnsemble256 occupees;
  TEnsemble256 indisponibles;
  bool regrouper;
  // C1, C2, C3, C5, C9.
  std::array<std::int32_t, 5> attendus;
  TEnsemble256 voeux{};
  TEnsemble256 appariees{};
  std::int32_t c6 = 0;
  std::int32_t c10 = 0;
};

TEST(EvaluationRessource, UnJourDonneSesCompteurs) {
  const std::vector<CasJour> cas{
      {"no course", {}, {}, false, {200, 0, 0, 5, 0}},
      // Free time counted around the lunch range: pieces 2, 4 and 4.
      {"no course, midday grouped", {}, {}, true, {136, 0, 0, 5, 0}},
      {"course on 2-3", De(2, 3), {}, false, {40, 0, 0, 0, 0}},
      {"courses 0-1 and 6-7", E({0, 1, 6, 7}), {}, false, {4, 4, 4, 0, 0}},
      // The top of the stretch is unavailable: no hole.
      {"2-5 unavailable", E({0, 1, 6, 7}), De(2, 5), false, {4, 0, 0, 0, 0}},
      {"2-3 unavailable", E({0, 1, 6, 7}), De(2, 3), false, {6, 2, 2, 0, 0}},
      {"4-5 unavailable", E({0, 1, 6, 7}), De(4, 5), false, {4, 2, 2, 0, 0}},
      // A hole of 7 places counts the longest hole, 5, and is odd.
      {"hole of 7", E({0, 8, 9}), {}, false, {0, 5, 5, 0, 1}},
      {"course on 3-4, odd stretches", De(3, 4), {}, false, {34, 0, 0, 0, 2}},
      {"wishes met", De(2, 3), {}, false, {40, 0, 0, 0, 0}, De(3, 5), {}, 1},
      // The paired week's courses on 6-8, of which 8 is unavailable here.
      {"paired week", De(2, 3), E({8}), false, {21, 0, 0, 0, 1}, {}, De(6, 8), 0, 2},
  };
  for (const CasJour& c : cas) {
    TModelePlacement m = ModeleDemiHeures();
    m.Parametres.RegrouperMiJournee = c.regrouper;
    TParametresEvaluation p;
    p.BornesDemiPensionJour = {4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6};
    TEvaluationRessource e(m, p, S({1}));
    e.DemiJourneeMaximale = 5;
    const BilanJour b = e.EvaluerJour(c.occupees, c.appariees, 0, c.voeux, c.indisponibles);
    EXPECT_EQ((std::array<std::int32_t, 5>{b.C[1], b.C[2], b.C[3], b.C[5], b.C[9]}), c.attendus)
        << c.nom;
    EXPECT_EQ(b.C[6], c.c6) << c.nom;
    EXPECT_EQ(b.C[10], c.c10) << c.nom;
    EXPECT_EQ(b.C[0] + b.C[4] + b.C[7] + b.C[8], 0) << c.nom;
  }
}

// One picture asked the same days again as the settings change between
// the questions: each answer is that of a picture made for the settings of
// the moment, never one worked out under others.
TEST(EvaluationRessource, ADayAskedAgainFollowsTheSettingsOfTheMoment) {
  struct Etape {
    std::string nom;
    bool regrouper;
    std::int32_t debutMidi;
    std::uint32_t plusLongTrou;
  };
  const std::vector<Etape> etapes{
      {"plain", false, 4, 5},
      {"midday grouped", true, 4, 5},
      {"the lunch range begins earlier", true, 2, 5},
      {"a shorter longest hole", true, 2, 3},
      {"plain again", false, 4, 5},
  };
  const std::vector<std::array<TEnsemble256, 3>> jours{
      // Occupied, unavailable, paired week's.
      {TEnsemble256{}, TEnsemble256{}, TEnsemble256{}},
      {E({0, 8, 9}), TEnsemble256{}, TEnsemble256{}},
      {E({0, 1, 6, 7}), De(2, 3), TEnsemble256{}},
      {De(2, 3), E({8}), De(6, 8)},
  };
  TModelePlacement m = ModeleDemiHeures();
  TParametresEvaluation p;
  p.BornesDemiPensionJour = {4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6};
  TEvaluationRessource e(m, p, S({1}));
  std::vector<BilanJour> precedents;
  bool changes = false;
  for (const Etape& etape : etapes) {
    m.Parametres.RegrouperMiJournee = etape.regrouper;
    p.BornesDemiPensionJour[0] = etape.debutMidi;
    e.DemiJourneeMaximale = etape.plusLongTrou;
    TEvaluationRessource neuve(m, p, S({1}));
    neuve.DemiJourneeMaximale = etape.plusLongTrou;
    for (std::size_t i = 0; i < jours.size(); ++i) {
      const auto& [occupees, indisponibles, appariees] = jours[i];
      const BilanJour attendu = neuve.EvaluerJour(occupees, appariees, 0, De(3, 5), indisponibles);
      EXPECT_EQ(e.EvaluerJour(occupees, appariees, 0, De(3, 5), indisponibles), attendu)
          << etape.nom << ", day " << i;
      if (precedents.size() > i) {
        changes = changes || !(precedents[i] == attendu);
        precedents[i] = attendu;
      } else {
        precedents.push_back(attendu);
      }
    }
  }
  // The settings changed the answers: the test asks something.
  EXPECT_TRUE(changes);
}

// Settings changed again and again, more often than the table of the days
// worked out keeps settings apart: a day asked under new settings is never
// answered from one kept under others, nor the first settings' days from
// what came after them.
TEST(EvaluationRessource, DaysKeptUnderManySettingsAreNeverTakenForOthers) {
  TModelePlacement m = ModeleDemiHeures();
  TParametresEvaluation p;
  // A hole of 7 places counts as the longest hole allowed, whichever it is.
  const TEnsemble256 occupees = E({0, 8, 9});
  TEvaluationRessource e(m, p, S({1}));
  const auto verifier = [&](std::uint32_t plusLongTrou, const std::string& quand) {
    e.DemiJourneeMaximale = plusLongTrou;
    TEvaluationRessource neuve(m, p, S({1}));
    neuve.DemiJourneeMaximale = plusLongTrou;
    const BilanJour attendu = neuve.EvaluerJour(occupees, {}, 0, {}, {});
    // Asked twice: worked out, then answered from what was kept.
    for (int fois = 0; fois < 2; ++fois)
      EXPECT_EQ(e.EvaluerJour(occupees, {}, 0, {}, {}), attendu)
          << quand << ", longest hole " << plusLongTrou << ", time " << fois;
  };
  for (std::uint32_t i = 1; i <= 600; ++i) verifier(i, "first");
  for (std::uint32_t i = 1; i <= 8; ++i) verifier(i, "again");
}

// A day of the width given, one class, its first places unavailable (the
// offset), a course of the class to place and one placed a distance past
// the offset: the same day shifted past 40 unavailable places of a day of
// 80 weighs as a day of 40 does.
struct JourLarge {
  TModelePlacement m = ModeleDeTest();
  TParametresEvaluation p;
  std::uint32_t cours = 0;

  JourLarge(std::int32_t placesParJour, std::int32_t decalage, std::int32_t duree,
            std::int32_t distance) {
    m.Geometrie = TGeometrie::De(1, placesParJour, placesParJour);
    p.MinimumParRessource = -100000;
    p.MaximumParRessource = 100000;
    cours = m.AjouterCours({.Duree = duree});
    m.AjouterLien(cours, GenreClasse, 1, Hebdo::Annee);
    const std::uint32_t place = m.AjouterCours(
        {.Duree = 2, .Place = decalage + distance, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    m.AjouterLien(place, GenreClasse, 1, Hebdo::Annee);
    if (decalage > 0)
      m.AjouterDisponibilite({.GenreArticle = ArticleClasse,
                              .NumeroArticle = 1,
                              .GenreDisponibilite = IndisponibiliteDure,
                              .PlaceDebut = 0,
                              .PlaceFin = decalage - 1});
    m.Indexer();
  }
};

// The places of a course whose offsets reach past the first 64 places of a
// wide day are weighed as fully as those of a start near the beginning: the
// same day, its first 40 places unavailable, gives the values of a day of 40
// places at every start, those that cross the 64th place and those beyond.
TEST(EvaluationRessource, AStartPastTheFirstWordOfAWideDayIsWeighedWhole) {
  const auto valeur = [](std::int32_t placesParJour, std::int32_t decalage, std::int32_t debut) {
    const JourLarge j(placesParJour, decalage, 4, 20);
    TEvaluationRessource e(j.m, j.p, S({1}));
    e.DemiJourneeMaximale = 10;
    return e.ValeurRessourcesDuCours(j.cours, decalage + debut, S({1}));
  };
  std::vector<std::int32_t> valeurs;
  // Starts 2, 22 (next to the course, its places crossing place 64 of the
  // wide day), 26 (beyond it, a hole across it) and 30.
  for (const std::int32_t debut : {2, 22, 26, 30}) {
    const std::int32_t attendue = valeur(40, 0, debut);
    EXPECT_EQ(valeur(80, 40, debut), attendue) << "start " << debut;
    valeurs.push_back(attendue);
  }
  // The starts are told apart: the test asks something.
  EXPECT_NE(valeurs[1], valeurs[3]);
}

// A wide day whose picture holds places past the first word of its sets is
// read whole, by every start weighed at once as by one place: the same day
// shifted past 40 unavailable places gives every start the value it has on
// a day of 40 places.
TEST(EvaluationRessource, ADayHoldingPlacesPastTheFirstWordIsReadWhole) {
  // The values of the starts of the course on the day of the width given,
  // its first places unavailable, a course of the class placed 30 places
  // further: every start weighed at once, and one by one.
  const auto valeurs = [](std::int32_t placesParJour, std::int32_t decalage) {
    const JourLarge j(placesParJour, decalage, 2, 30);
    const TIndexSemaines index(S({1}));
    TReserveVI reserve;
    TValeursPlaces table(j.m.Geometrie, index, reserve);
    TEvaluationRessource e(j.m, j.p, S({1}));
    e.DemiJourneeMaximale = 10;
    e.EvaluerRessourcesDuCours(j.cours, S({1}), table);
    std::vector<std::pair<std::int32_t, std::int32_t>> v;
    for (std::int32_t debut = 0; debut < 28; debut += 3)
      v.emplace_back(table.Valeur(1, decalage + debut),
                     e.ValeurRessourcesDuCours(j.cours, decalage + debut, S({1})));
    return v;
  };
  const auto attendues = valeurs(40, 0);
  EXPECT_EQ(valeurs(80, 40), attendues);
  // The course placed weighs on the starts: the case asks something.
  EXPECT_NE(attendues.front(), attendues.back());
}

// A school of one class, one teacher and one room, and the course of two
// places to place (week 1 evaluated).
struct EcoleJours {
  TModelePlacement m = ModeleDemiHeures();
  TParametresEvaluation p;
  std::uint32_t cours = 0;

  EcoleJours() {
    p.MinimumParRessource = -100000;
    p.MaximumParRessource = 100000;
  }
  std::uint32_t Cours(std::uint8_t genre, std::int32_t duree = 2) {
    cours = m.AjouterCours({.Duree = duree});
    m.AjouterLien(cours, genre, 1, Hebdo::Annee);
    return cours;
  }
  void Place(std::uint8_t genre, std::int32_t place, std::int32_t duree) {
    const std::uint32_t c = m.AjouterCours(
        {.Duree = duree, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    m.AjouterLien(c, genre, 1, Hebdo::Annee);
  }
  // The class's course of two places to place, beside one of its courses
  // held at 12, the model indexed.
  std::uint32_t CoursDeClassePresDUnCoursTenu() {
    Cours(GenreClasse);
    Place(GenreClasse, 12, 2);
    m.Indexer();
    return cours;
  }
  // Gaps weighed and the lunch range at 4-6 (its own settings otherwise
  // left as a new school has them).
  void ReglagesTrousEtMidi() {
    m.Parametres.Criteres[4] = -200;
    p.BornesDemiPensionJour = {4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6};
  }
  // Those settings, and the class's course of two places to place beside
  // its courses held at 1, 8 and 12, the model indexed.
  void CoursDeClassePresDeTroisCoursTenus() {
    ReglagesTrousEtMidi();
    Cours(GenreClasse, 1);
    Place(GenreClasse, 1, 1);
    Place(GenreClasse, 8, 1);
    Place(GenreClasse, 12, 2);
    m.Indexer();
  }
  // The values of a table at each place of week 1.
  std::vector<std::int32_t> Semaine(const TValeursPlaces& valeurs) const {
    std::vector<std::int32_t> v;
    for (std::int32_t place = 0; place < m.Geometrie.PlacesParSemaine; ++place)
      v.push_back(valeurs.Valeur(1, place));
    return v;
  }
  // The values e weighs for the course's resources at each place of week 1.
  std::vector<std::int32_t> ValeursDeLaSemaine(TEvaluationRessource& e, const TIndexSemaines& index,
                                               TReserveVI& reserve) const {
    TValeursPlaces valeurs(m.Geometrie, index, reserve);
    e.EvaluerRessourcesDuCours(cours, S({1}), valeurs);
    return Semaine(valeurs);
  }
};

struct CasPlace {
  std::string nom;
  std::uint8_t genre;
  std::int32_t place;
  std::int32_t attendu;
  // Placed courses of the resource: (place, duration).
  std::vector<std::pair<std::int32_t, std::int32_t>> places{};
  std::int32_t occupation = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> voeux{};
};

TEST(EvaluationRessource, LaValeurDUnePlaceCompareLeJourAvecEtSansLeCours) {
  // Weights: shape 30, holes -10, gap -200, free day 50 (3 for a class),
  // wishes 15, odd stretches -70.
  const std::vector<CasPlace> cas{
      // An empty day loses its free day: (40 - 200) x 30 / 100 and 3 x -5.
      {"class, empty day", GenreClasse, 2, -48 - 15},
      // Started on a half-hour: a gap, and two odd stretches.
      {"class, half-hour start", GenreClasse, 3, -49 - 200 - 15 - 140},
      {"class, next to a course", GenreClasse, 2, -8, {{0, 2}}},
      {"class, leaving a hole of 4", GenreClasse, 6, -18 - 40, {{0, 2}}},
      {"class, wish met", GenreClasse, 2, -63 + 30, {}, 0, {{2, 3}}},
      {"class, wish elsewhere", GenreClasse, 2, -63, {}, 0, {{6, 7}}},
      // A teacher's free day weighs 50 times the days it may still lose.
      {"teacher, empty day", GenreProfesseur, 2, -48 - 250 * 5},
      {"teacher, busy all week", GenreProfesseur, 2, -48, {}, 30 * 5 * 5},
      {"teacher, leaving a hole of 4", GenreProfesseur, 6, -18 - 40, {{0, 2}}},
      {"room, empty day", GenreSalle, 2, 0},
      {"group, empty day", GenreGroupe, 2, 0},
  };
  for (const CasPlace& c : cas) {
    EcoleJours ecole;
    const std::uint32_t cours = ecole.Cours(c.genre);
    for (auto [place, duree] : c.places) ecole.Place(c.genre, place, duree);
    for (auto [debut, fin] : c.voeux)
      ecole.m.AjouterDisponibilite({.GenreArticle = ArticleClasse,
                                    .NumeroArticle = 1,
                                    .GenreDisponibilite = Voeu,
                                    .PlaceDebut = debut,
                                    .PlaceFin = fin});
    ecole.m.Indexer();
    TEvaluationRessource e(ecole.m, ecole.p, S({1}));
    e.DemiJourneeMaximale = 5;
    e.OccupationsProfesseurs = {0, c.occupation};
    // Rooms and groups are not pictured by the course's evaluation.
    EXPECT_EQ(e.ValeurRessourcesDuCours(cours, c.place, S({1})), c.attendu) << c.nom;
  }
}

TEST(EvaluationRessource, UneSalleNePeseNiJourLibreNiVoeu) {
  // Pictured directly: a room weighs only the shape of the day, a group its
  // free day and its wishes too.
  struct Cas {
    std::uint8_t genre;
    std::int32_t attendu;
  };
  for (const Cas& c : {Cas{GenreSalle, -48}, Cas{GenreGroupe, -48 - 250 + 30}}) {
    EcoleJours ecole;
    const std::uint32_t cours = ecole.Cours(c.genre);
    ecole.m.Indexer();
    TEvaluationRessource e(ecole.m, ecole.p, S({1}));
    e.Reinitialiser(c.genre, 1);
    e.MarquerVoeu(2, 3, S({1}));
    TMasqueCours masque(ecole.m, TIndexSemaines(S({1})), cours, S({1}), false);
    EXPECT_EQ(e.EvaluerPlace(cours, 1, 1, &masque, 2), c.attendu) << int{c.genre};
  }
}

TEST(EvaluationRessource, LaValeurDUneRessourceResteDansSesBornes) {
  EcoleJours ecole;
  const std::uint32_t cours = ecole.Cours(GenreClasse);
  ecole.m.Indexer();
  ecole.p.MinimumParRessource = -10;
  ecole.p.MaximumParRessource = 10;
  TEvaluationRessource e(ecole.m, ecole.p, S({1}));
  EXPECT_EQ(e.ValeurRessourcesDuCours(cours, 2, S({1})), -10);
  ecole.m.Parametres.Criteres[6] = 1000;
  ecole.m.AjouterDisponibilite({.GenreArticle = ArticleClasse,
                                .NumeroArticle = 1,
                                .GenreDisponibilite = Voeu,
                                .PlaceDebut = 2,
                                .PlaceFin = 3});
  ecole.m.Indexer();
  EXPECT_EQ(e.ValeurRessourcesDuCours(cours, 2, S({1})), 10);
}

TEST(EvaluationRessource, AWeightNearTheBoundsSumsAsTheSaturatingSumsDo) {
  // The class's empty day of LaValeurDUnePlace...: shape -160, free day -5,
  // a wish met 2.
  struct Cas {
    const char* nom;
    int critere;
    std::int32_t poids;
    std::int32_t attendu;
  };
  constexpr std::int32_t moinsInfini = TMethodesMathematique::MoinsInfini;
  for (const Cas& c : {Cas{"the shape goes to minus infinity", 1, 1 << 30, moinsInfini},
                       Cas{"a large wish, summed exactly", 6, 1 << 29, (1 << 30) - 63}}) {
    EcoleJours ecole;
    const std::uint32_t cours = ecole.Cours(GenreClasse);
    ecole.m.AjouterDisponibilite({.GenreArticle = ArticleClasse,
                                  .NumeroArticle = 1,
                                  .GenreDisponibilite = Voeu,
                                  .PlaceDebut = 2,
                                  .PlaceFin = 3});
    ecole.m.Parametres.Criteres[static_cast<std::size_t>(c.critere)] = c.poids;
    ecole.m.Indexer();
    ecole.p.MinimumParRessource = moinsInfini;
    ecole.p.MaximumParRessource = TMethodesMathematique::PlusInfini;
    TEvaluationRessource e(ecole.m, ecole.p, S({1}));
    e.DemiJourneeMaximale = 5;
    EXPECT_EQ(e.ValeurRessourcesDuCours(cours, 2, S({1})), c.attendu) << c.nom;
  }
}

TEST(EvaluationRessource, UneDemiHeureLaisseeSeCompteSelonLesHeuresPleines) {
  struct Cas {
    std::string nom;
    std::int32_t duree;
    std::int32_t place;
    bool heuresPleines;
    std::int32_t c4;
  };
  // Lunch ends at place 7 here, so that full hours restart at an odd place.
  const std::vector<Cas> cas{
      {"even course at an even place", 2, 2, false, 0},
      {"even course at an odd place", 2, 3, false, 1},
      {"even course after lunch, counted from its end", 2, 8, true, 1},
      {"even course after lunch at an odd place", 2, 5, true, 0},
      {"odd course free on both sides", 1, 3, false, 0},
      {"odd course free before only, odd start", 1, 7, false, 1},
      {"odd course free after only, even end", 1, 1, false, 0},
  };
  for (const Cas& c : cas) {
    EcoleJours ecole;
    ecole.m.Parametres.FinDemiPension = 7;
    ecole.m.Parametres.HeuresPleines = c.heuresPleines;
    ecole.m.Parametres.Criteres = {};
    ecole.m.Parametres.Criteres[4] = 1;
    const std::uint32_t cours = ecole.Cours(GenreClasse, c.duree);
    ecole.m.Indexer();
    TEvaluationRessource e(ecole.m, ecole.p, S({1}));
    e.Reinitialiser(GenreClasse, 1);
    if (c.duree == 1) e.MarquerOccupation(8, 8, S({1}));
    TMasqueCours masque(ecole.m, TIndexSemaines(S({1})), cours, S({1}), c.duree == 1);
    // Only the gap weighs: the free-day weight of a class is 3, kept at 0
    // by a busy day.
    e.MarquerOccupation(0, 0, S({1}));
    EXPECT_EQ(e.EvaluerPlace(cours, 1, 1, &masque, c.place), c.c4) << c.nom;
  }
}

TEST(EvaluationRessource, LeJourSansLeCoursEstCalculeUneFoisParJourEtSemaine) {
  EcoleJours ecole;
  const std::uint32_t cours = ecole.CoursDeClassePresDUnCoursTenu();
  const TIndexSemaines index(S({1, 2}));
  TReserveVI reserve;
  TValeursPlaces valeurs(ecole.m.Geometrie, index, reserve);
  TEvaluationRessource e(ecole.m, ecole.p, S({1, 2}));
  e.EvaluerRessourcesDuCours(cours, S({1, 2}), valeurs);
  // Five days in two weeks.
  EXPECT_EQ(e.CalculsSansCours(), 10u);
  for (int w : {1, 2})
    for (std::int32_t place : {2, 6, 14, 38})
      EXPECT_EQ(valeurs.Valeur(w, place), e.ValeurRessourcesDuCours(cours, place, S({w})))
          << "week " << w << ", place " << place;
}

// The values of a day's starts are kept from one evaluation to the next by
// what they read: one of those changed between two evaluations of the same
// day gives the values a picture made anew gives, never those kept.
TEST(EvaluationRessource, AStartsValueKeptForItsDayFollowsWhatItReads) {
  struct Cas {
    std::string nom;
    std::uint8_t genre;
    std::int32_t duree;
    std::function<void(EcoleJours&, std::vector<std::int32_t>&)> changer;
  };
  const std::vector<Cas> cas{
      {"the teacher's occupation", GenreProfesseur, 2,
       [](EcoleJours&, std::vector<std::int32_t>& occupations) {
         occupations = {0, 30 * 5 * 5};
       }},
      {"the bounds of one resource", GenreClasse, 2,
       [](EcoleJours& ecole, std::vector<std::int32_t>&) { ecole.p.MinimumParRessource = -10; }},
      // The weights a resource's days are weighed with follow the criteria
      // and the course's length as they stand.
      {"a criterion's weight", GenreClasse, 2,
       [](EcoleJours& ecole, std::vector<std::int32_t>&) { ecole.m.Parametres.Criteres[4] = -50; }},
      {"the course's length", GenreClasse, 2,
       [](EcoleJours& ecole, std::vector<std::int32_t>&) { ecole.m.DefinirDuree(ecole.cours, 3); }},
      // A soft unavailability before a start leaves a half-hour gap there,
      // a hard one does not.
      {"a soft unavailability made hard", GenreClasse, 1,
       [](EcoleJours& ecole, std::vector<std::int32_t>&) {
         ecole.m.Disponibilites.back().GenreDisponibilite = IndisponibiliteDure;
       }},
  };
  for (const Cas& c : cas) {
    EcoleJours ecole;
    ecole.m.Parametres.Criteres[4] = -200;
    ecole.Cours(c.genre, c.duree);
    ecole.Place(c.genre, 4, 1);
    ecole.m.AjouterDisponibilite({.GenreArticle =
                                      c.genre == GenreProfesseur ? ArticleProfesseur : ArticleClasse,
                                  .NumeroArticle = 1,
                                  .GenreDisponibilite = IndisponibiliteSouple,
                                  .PlaceDebut = 2,
                                  .PlaceFin = 2});
    ecole.m.Indexer();
    const TIndexSemaines index(S({1}));
    TReserveVI reserve;
    std::vector<std::int32_t> occupations{0, 0};
    TEvaluationRessource e(ecole.m, ecole.p, S({1}));
    const auto valeursDe = [&](TEvaluationRessource& x) {
      x.OccupationsProfesseurs = occupations;
      return ecole.ValeursDeLaSemaine(x, index, reserve);
    };
    const std::vector<std::int32_t> avant = valeursDe(e);
    c.changer(ecole, occupations);
    ecole.m.Indexer();
    TEvaluationRessource neuve(ecole.m, ecole.p, S({1}));
    const std::vector<std::int32_t> attendues = valeursDe(neuve);
    EXPECT_EQ(valeursDe(e), attendues) << c.nom;
    // The change moves some value: the case asks something.
    EXPECT_NE(avant, attendues) << c.nom;
  }
}

// The settings of the days changed between two evaluations of the same
// picture, one after another: each evaluation gives the values a picture
// made for the settings of the moment gives, never those kept under others.
TEST(EvaluationRessource, AStartsValueKeptForItsDayFollowsTheDaysSettings) {
  struct Etape {
    std::string nom;
    std::function<void(EcoleJours&, std::uint32_t&)> changer;
  };
  const std::vector<Etape> etapes{
      {"plain", [](EcoleJours&, std::uint32_t&) {}},
      {"midday grouped",
       [](EcoleJours& ecole, std::uint32_t&) { ecole.m.Parametres.RegrouperMiJournee = true; }},
      {"the lunch range of day 2 begins earlier",
       [](EcoleJours& ecole, std::uint32_t&) { ecole.p.BornesDemiPensionJour[2] = 2; }},
      {"the lunch range of day 1 ends later",
       [](EcoleJours& ecole, std::uint32_t&) { ecole.p.BornesDemiPensionJour[8] = 8; }},
      {"a half-board service",
       [](EcoleJours& ecole, std::uint32_t&) {
         ecole.m.Parametres.DemiPension = true;
         ecole.m.Parametres.ServicesDemiPension[0].DebutService = 0;
         ecole.m.Parametres.ServicesDemiPension[0].FinService = 1;
       }},
      {"a longer service",
       [](EcoleJours& ecole, std::uint32_t&) {
         ecole.m.Parametres.ServicesDemiPension[0].FinService = 2;
       }},
      {"a shorter longest hole", [](EcoleJours&, std::uint32_t& plusLongTrou) { plusLongTrou = 2; }},
      // Whole hours move a half-hour gap after a lunch range of an odd end,
      // and the range's end then moves it again.
      {"whole hours, after a lunch range of an odd end",
       [](EcoleJours& ecole, std::uint32_t&) {
         ecole.m.Parametres.DebutDemiPension = 3;
         ecole.m.Parametres.FinDemiPension = 7;
         ecole.m.Parametres.HeuresPleines = true;
       }},
      {"the lunch range ends on an even place again",
       [](EcoleJours& ecole, std::uint32_t&) { ecole.m.Parametres.FinDemiPension = 6; }},
      {"plain again",
       [](EcoleJours& ecole, std::uint32_t& plusLongTrou) {
         ecole.m.Parametres = EcoleJours().m.Parametres;
         ecole.ReglagesTrousEtMidi();
         plusLongTrou = 4;
       }},
  };
  EcoleJours ecole;
  ecole.CoursDeClassePresDeTroisCoursTenus();
  const TIndexSemaines index(S({1}));
  TReserveVI reserve;
  std::uint32_t plusLongTrou = 4;
  const auto valeursDe = [&](TEvaluationRessource& x) {
    x.DemiJourneeMaximale = plusLongTrou;
    return ecole.ValeursDeLaSemaine(x, index, reserve);
  };
  TEvaluationRessource e(ecole.m, ecole.p, S({1}));
  std::vector<std::int32_t> precedentes;
  for (const Etape& etape : etapes) {
    etape.changer(ecole, plusLongTrou);
    TEvaluationRessource neuve(ecole.m, ecole.p, S({1}));
    const std::vector<std::int32_t> attendues = valeursDe(neuve);
    // Asked twice: worked out under the new settings, then read from what
    // was kept for them.
    EXPECT_EQ(valeursDe(e), attendues) << etape.nom;
    EXPECT_EQ(valeursDe(e), attendues) << etape.nom << ", again";
    // Every step moves some value: each asks something.
    if (!precedentes.empty()) {
      EXPECT_NE(attendues, precedentes) << etape.nom;
    }
    precedentes = attendues;
  }
}

// Pictures sharing their kept days, weighed one after another on one table
// as the pictures of a course's resources are: the later one reads the
// starts the first found, and its days' settings as they stand, though they
// changed since it was weighed last.
TEST(EvaluationRessource, APictureWeighedAfterAnotherOnOneTableFollowsTheDaysSettings) {
  EcoleJours ecole;
  ecole.CoursDeClassePresDeTroisCoursTenus();
  const TIndexSemaines index(S({1}));
  TReserveVI reserve;
  std::uint32_t plusLongTrou = 4;
  // Both pictures on one table, the first then the second.
  const auto valeursDe = [&](TEvaluationRessource& premiere, TEvaluationRessource& seconde) {
    TValeursPlaces valeurs(ecole.m.Geometrie, index, reserve);
    for (TEvaluationRessource* x : {&premiere, &seconde}) {
      x->DemiJourneeMaximale = plusLongTrou;
      x->EvaluerRessourcesDuCours(ecole.cours, S({1}), valeurs);
    }
    return ecole.Semaine(valeurs);
  };
  const std::vector<std::function<void()>> etapes{
      [] {},
      [&] { ecole.m.Parametres.RegrouperMiJournee = true; },
      [&] { ecole.p.BornesDemiPensionJour[2] = 2; },
      [&] { plusLongTrou = 2; },
      [&] { ecole.m.Parametres.RegrouperMiJournee = false; },
  };
  TEvaluationRessource premiere(ecole.m, ecole.p, S({1}));
  TEvaluationRessource seconde(ecole.m, ecole.p, S({1}));
  seconde.PartagerJoursMemorises(premiere);
  std::vector<std::int32_t> precedentes;
  for (std::size_t k = 0; k < etapes.size(); ++k) {
    etapes[k]();
    TEvaluationRessource neuve(ecole.m, ecole.p, S({1}));
    TEvaluationRessource neuveSeconde(ecole.m, ecole.p, S({1}));
    neuveSeconde.PartagerJoursMemorises(neuve);
    const std::vector<std::int32_t> attendues = valeursDe(neuve, neuveSeconde);
    EXPECT_EQ(valeursDe(premiere, seconde), attendues) << "step " << k;
    // Every step moves some value: each asks something.
    if (!precedentes.empty()) {
      EXPECT_NE(attendues, precedentes) << "step " << k;
    }
    precedentes = attendues;
  }
}

// A day whose kept values hold every start asked for is read from them at
// once: a change of its picture, or of the paired week's day, between two
// evaluations gives the values a picture made anew gives, the days left
// as they were read again.
TEST(EvaluationRessource, ADayReadFromItsKeptValuesFollowsItsPictureAndThePairedWeeks) {
  struct Cas {
    std::string nom;
    std::function<void(EcoleJours&)> changer;
  };
  const auto disponibilite = [](std::uint8_t genre, std::int32_t debut, std::int32_t fin) {
    return [genre, debut, fin](EcoleJours& ecole) {
      ecole.m.AjouterDisponibilite({.GenreArticle = ArticleClasse,
                                    .NumeroArticle = 1,
                                    .GenreDisponibilite = genre,
                                    .PlaceDebut = debut,
                                    .PlaceFin = fin,
                                    .Semaines = S({1})});
    };
  };
  // A course of the class placed at the place in the weeks given.
  const auto placer = [](std::int32_t place, TSemaines semaines) {
    return [place, semaines](EcoleJours& ecole) {
      const std::uint32_t c = ecole.m.AjouterCours(
          {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = semaines});
      ecole.m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
    };
  };
  const std::vector<Cas> cas{
      {"a course placed that day", placer(17, S({1, 2}))},
      {"a course placed that day of the paired week only", placer(37, S({2}))},
      {"a wish", disponibilite(Voeu, 16, 18)},
      {"a soft unavailability", disponibilite(IndisponibiliteSouple, 18, 18)},
      {"a hard unavailability", disponibilite(IndisponibiliteDure, 18, 18)},
  };
  for (const Cas& c : cas) {
    EcoleJours ecole;
    ecole.p.SemainesAppariees[1] = 2;
    ecole.p.SemainesAppariees[2] = 1;
    ecole.Cours(GenreClasse, 1);
    ecole.Place(GenreClasse, 4, 1);
    ecole.Place(GenreClasse, 12, 2);
    ecole.m.Indexer();
    const TIndexSemaines index(S({1, 2}));
    TReserveVI reserve;
    // The values of both weeks, each place of a week in a row.
    const auto valeursDe = [&](TEvaluationRessource& x) {
      TValeursPlaces valeurs(ecole.m.Geometrie, index, reserve);
      x.EvaluerRessourcesDuCours(ecole.cours, S({1, 2}), valeurs);
      std::vector<std::int32_t> v;
      for (int w : {1, 2})
        for (std::int32_t place = 0; place < ecole.m.Geometrie.PlacesParSemaine; ++place)
          v.push_back(valeurs.Valeur(w, place));
      return v;
    };
    TEvaluationRessource e(ecole.m, ecole.p, S({1, 2}));
    const std::vector<std::int32_t> avant = valeursDe(e);
    // Asked again unchanged: every day read from what was kept.
    EXPECT_EQ(valeursDe(e), avant) << c.nom;
    c.changer(ecole);
    ecole.m.Indexer();
    TEvaluationRessource neuve(ecole.m, ecole.p, S({1, 2}));
    const std::vector<std::int32_t> attendues = valeursDe(neuve);
    EXPECT_EQ(valeursDe(e), attendues) << c.nom;
    // The change moves some value of week 1 (through the paired week's day
    // alone for the course of week 2): the case asks something.
    const auto semaine1 = [&](const std::vector<std::int32_t>& v) {
      return std::vector<std::int32_t>(v.begin(), v.begin() + ecole.m.Geometrie.PlacesParSemaine);
    };
    EXPECT_NE(semaine1(avant), semaine1(attendues)) << c.nom;
  }
}

// Pictures sharing their kept days share the weights they worked out too:
// each still weighs its own resource's days with the weights of its inputs,
// whatever the other weighed before (teachers of many occupations here).
TEST(EvaluationRessource, WeightsSharedBetweenPicturesFollowEachOnesInputs) {
  EcoleJours ecole;
  ecole.Cours(GenreProfesseur);
  ecole.Place(GenreProfesseur, 4, 1);
  ecole.m.Indexer();
  const TIndexSemaines index(S({1}));
  TReserveVI reserve;
  const auto valeursDe = [&](TEvaluationRessource& x, std::int32_t occupation) {
    x.OccupationsProfesseurs = {0, occupation};
    return ecole.ValeursDeLaSemaine(x, index, reserve);
  };
  // A free day weighs by the days a teacher may still lose: five kinds of
  // occupation, each a few times over.
  const std::int32_t jour = 30 * 5 * ecole.m.Geometrie.NombreHeures / 5;
  std::vector<std::int32_t> occupations;
  for (std::int32_t k = 0; k < 5; ++k)
    for (std::int32_t j = 0; j < 8; ++j) occupations.push_back(k * jour + j);
  TEvaluationRessource premiere(ecole.m, ecole.p, S({1}));
  TEvaluationRessource seconde(ecole.m, ecole.p, S({1}));
  seconde.PartagerJoursMemorises(premiere);
  for (const std::int32_t o : occupations) valeursDe(premiere, o);
  std::vector<std::vector<std::int32_t>> vues;
  for (auto it = occupations.rbegin(); it != occupations.rend(); ++it) {
    TEvaluationRessource neuve(ecole.m, ecole.p, S({1}));
    const std::vector<std::int32_t> attendues = valeursDe(neuve, *it);
    EXPECT_EQ(valeursDe(seconde, *it), attendues) << "occupation " << *it;
    if (std::find(vues.begin(), vues.end(), attendues) == vues.end()) vues.push_back(attendues);
  }
  // The occupations weigh differently: the case asks something.
  EXPECT_EQ(vues.size(), 5u);
}

// The possible starts a table of values gave the resources weighed before on
// it are read again only while none of its impossible places can have come
// back: a table emptied between two evaluations has its starts found anew.
TEST(EvaluationRessource, ThePossibleStartsOfATableFollowItsPlacesMadePossibleAgain) {
  EcoleJours ecole;
  const std::uint32_t cours = ecole.CoursDeClassePresDUnCoursTenu();
  const TIndexSemaines index(S({1}));
  TReserveVI reserve;
  TValeursPlaces attendues(ecole.m.Geometrie, index, reserve);
  TEvaluationRessource neuve(ecole.m, ecole.p, S({1}));
  neuve.EvaluerRessourcesDuCours(cours, S({1}), attendues);
  // The place made impossible first weighs something once possible again.
  ASSERT_NE(attendues.Valeur(1, 2), 0);

  TValeursPlaces valeurs(ecole.m.Geometrie, index, reserve);
  TEvaluationRessource e(ecole.m, ecole.p, S({1}));
  valeurs.MarquerPlaceImpossible(1, 2, TIdentifiantsSource{}, true, 10);
  e.EvaluerRessourcesDuCours(cours, S({1}), valeurs);
  EXPECT_EQ(valeurs.Valeur(1, 2), ValeurPlace::Impossible);
  // A new table's values and impossible places, in the same table.
  const TValeursPlaces vide(ecole.m.Geometrie, index, reserve);
  valeurs.Copier(vide);
  e.EvaluerRessourcesDuCours(cours, S({1}), valeurs);
  EXPECT_EQ(ecole.Semaine(valeurs), ecole.Semaine(attendues));
}

// The possible starts found on a table are read again without a test at
// each only while no place of it has been made impossible since: each way
// of marking a place impossible between two weighings on the same table
// leaves the table as the marks made before both (the check that a start
// read so is possible stops the run otherwise).
TEST(EvaluationRessource, ThePossibleStartsOfATableFollowItsPlacesMadeImpossible) {
  EcoleJours ecole;
  const std::uint32_t cours = ecole.CoursDeClassePresDUnCoursTenu();
  const TIndexSemaines index(S({1}));
  TReserveVI reserve;
  struct Cas {
    std::string nom;
    std::function<void(TValeursPlaces&)> marquer;
    // Places that the marks make impossible in week 1.
    std::vector<std::int32_t> impossibles;
  };
  const std::vector<Cas> cas{
      {"a place marked impossible",
       [](TValeursPlaces& v) { v.MarquerPlaceImpossible(1, 2, TIdentifiantsSource{}, true, 10); },
       {2}},
      {"a day's places refused at once",
       [](TValeursPlaces& v) {
         v.MarquerPlacesSansEtapes(1, v.Index().Rang(1), 10, 10, 0b1000001000, 10);
       },
       {13, 19}},
      {"a place interdicted",
       [](TValeursPlaces& v) { v.Interdire(1, 31, TIdentifiantsSource{}, true, true, 10); },
       {31}},
  };
  for (const Cas& c : cas) {
    TValeursPlaces attendues(ecole.m.Geometrie, index, reserve);
    c.marquer(attendues);
    TEvaluationRessource neuve(ecole.m, ecole.p, S({1}));
    neuve.EvaluerRessourcesDuCours(cours, S({1}), attendues);
    neuve.EvaluerRessourcesDuCours(cours, S({1}), attendues);

    TValeursPlaces valeurs(ecole.m.Geometrie, index, reserve);
    TEvaluationRessource e(ecole.m, ecole.p, S({1}));
    e.EvaluerRessourcesDuCours(cours, S({1}), valeurs);
    const std::uint64_t remise = valeurs.Remise();
    c.marquer(valeurs);
    // Nothing made possible again: the starts known are read again.
    ASSERT_EQ(valeurs.Remise(), remise) << c.nom;
    e.EvaluerRessourcesDuCours(cours, S({1}), valeurs);
    EXPECT_EQ(ecole.Semaine(valeurs), ecole.Semaine(attendues)) << c.nom;
    for (const std::int32_t place : c.impossibles) {
      EXPECT_FALSE(valeurs.EstSemainePossible(1, place)) << c.nom << " " << place;
      EXPECT_EQ(valeurs.Valeur(1, place), ValeurPlace::Impossible) << c.nom << " " << place;
    }
  }
}

// The cache answers for the picture it was computed on: every change of the
// resource's day clears it, and InvaliderJour does when placements change
// behind the picture.
TEST(EvaluationRessource, LeCacheDuJourSansLeCoursSuitLesChangementsDuJour) {
  EcoleJours ecole;
  const std::uint32_t cours = ecole.Cours(GenreClasse);
  ecole.m.Indexer();
  TMasqueCours masque(ecole.m, TIndexSemaines(S({1})), cours, S({1}), false);
  TEvaluationRessource e(ecole.m, ecole.p, S({1}));
  e.Reinitialiser(GenreClasse, 1);
  EXPECT_EQ(e.EvaluerPlace(cours, 1, 1, &masque, 2), -63);
  // A course placed at 6-7 the same day: the day without the course is no
  // longer empty, and the place now fills the morning next to nothing.
  e.MarquerOccupation(6, 7, S({1}));
  TEvaluationRessource neuve(ecole.m, ecole.p, S({1}));
  neuve.Reinitialiser(GenreClasse, 1);
  neuve.MarquerOccupation(6, 7, S({1}));
  const std::int32_t attendu = neuve.EvaluerPlace(cours, 1, 1, &masque, 2);
  EXPECT_NE(attendu, -63);
  EXPECT_EQ(e.EvaluerPlace(cours, 1, 1, &masque, 2), attendu);

  // InvaliderJour forgets the day of that resource only.
  const std::uint64_t n = e.CalculsSansCours();
  e.EvaluerPlace(cours, 1, 1, &masque, 3);
  EXPECT_EQ(e.CalculsSansCours(), n);
  e.InvaliderJour(GenreClasse, 1, 1);
  e.InvaliderJour(GenreProfesseur, 1, 0);
  e.EvaluerPlace(cours, 1, 1, &masque, 3);
  EXPECT_EQ(e.CalculsSansCours(), n);
  e.InvaliderJour(GenreClasse, 1, 0);
  e.EvaluerPlace(cours, 1, 1, &masque, 3);
  EXPECT_EQ(e.CalculsSansCours(), n + 1);
  // A mark on another day keeps it.
  e.MarquerOccupation(16, 17, S({1}));
  e.EvaluerPlace(cours, 1, 1, &masque, 4);
  EXPECT_EQ(e.CalculsSansCours(), n + 1);
  // InvaliderJours forgets the resource's day whatever it is, and no other
  // resource's: the kept day is on the last day of the grid here.
  const std::int32_t fin = ecole.m.Geometrie.PlacesParSemaine - ecole.m.Geometrie.PlacesParJour;
  e.EvaluerPlace(cours, 1, 1, &masque, fin);
  const std::uint64_t k = e.CalculsSansCours();
  e.InvaliderJours(GenreProfesseur, 1);
  e.InvaliderJours(GenreClasse, 2);
  e.EvaluerPlace(cours, 1, 1, &masque, fin + 1);
  EXPECT_EQ(e.CalculsSansCours(), k);
  e.InvaliderJours(GenreClasse, 1);
  e.EvaluerPlace(cours, 1, 1, &masque, fin + 1);
  EXPECT_EQ(e.CalculsSansCours(), k + 1);
}

TEST(EvaluationRessource, LesSemainesSontAppariees) {
  struct Cas {
    std::string nom;
    std::uint8_t genre;
    std::uint32_t calendrier;
    int semaine;
    TSemaines semaines;
    int attendue;
  };
  // Weeks 1 and 2 are paired; week 5 has no partner; the class's calendar 7
  // has a period of weeks 5 to 8.
  const std::vector<Cas> cas{
      {"paired", GenreClasse, 7, 1, S({1, 2}), 2},
      {"partner outside the weeks", GenreClasse, 7, 1, S({1, 3}), 1},
      {"class without partner, B week of its period", GenreClasse, 7, 5, S({5, 6, 8}), 6},
      {"class without partner, none within the weeks", GenreClasse, 7, 5, S({5, 7}), 5},
      {"class without calendar", GenreClasse, 0, 5, S({5, 6}), 5},
      {"teacher without partner", GenreProfesseur, 7, 5, S({5, 6}), 5},
  };
  for (const Cas& c : cas) {
    TModelePlacement m = ModeleDemiHeures();
    m.DefinirCalendrierClasse(1, c.calendrier);
    m.Periodes = {{Hebdo::Intervalle(1, 4), {7, 0}}, {Hebdo::Intervalle(5, 8), {7, 0}}};
    TParametresEvaluation p;
    p.SemainesAppariees[1] = 2;
    p.SemainesAppariees[2] = 1;
    p.SemainesAppariees[5] = 5;
    TEvaluationRessource e(m, p, Hebdo::Annee);
    e.Reinitialiser(c.genre, 1);
    EXPECT_EQ(e.SemaineAppariee(c.semaine, c.semaines), c.attendue) << c.nom;
  }
}

TEST(EvaluationRessource, LesDemiJourneesTravailleesEtLaDemiPension) {
  TModelePlacement m = ModeleDemiHeures();
  m.Parametres.DemiPension = true;
  m.Parametres.JoursConcernesParDemiPension[1] = true;
  TParametresEvaluation p;
  TEvaluationRessource e(m, p, Hebdo::Annee);
  e.Reinitialiser(GenreClasse, 1);
  e.MarquerVoeu(10, 19, S({5}));
  // A morning of day 2 in week 5.
  e.MarquerOccupation(21, 22, S({5}));
  std::array<std::uint8_t, 156> jours{};
  e.JoursOccupesSemaines(jours);
  std::array<std::uint8_t, 156> attendu{};
  attendu[12] = 0x04;
  EXPECT_EQ(jours, attendu);
  // Morning and afternoon of day 1, a half-board day: the lunch range is
  // reserved; on day 0, which is not one, it is not.
  e.MarquerOccupation(10, 10, S({5}));
  EXPECT_TRUE(Ensemble256::Cardinal(e.Jour(5, 1).Indisponibles) == 0);
  e.MarquerOccupation(18, 18, S({5}));
  EXPECT_EQ(e.Jour(5, 1).Indisponibles, De(4, 5));
  EXPECT_EQ(e.Jour(5, 1).Voeux, E({0, 1, 2, 3, 6, 7, 8, 9}));
  e.MarquerOccupation(0, 0, S({5}));
  e.MarquerOccupation(8, 8, S({5}));
  EXPECT_EQ(Ensemble256::Cardinal(e.Jour(5, 0).Indisponibles), 0);
  // Weeks outside the picture are not marked.
  TEvaluationRessource limitee(m, p, S({6}));
  limitee.Reinitialiser(GenreClasse, 1);
  limitee.MarquerOccupation(30, 30, S({5}));
  EXPECT_FALSE(limitee.Jour(5, 3).Matin);
}

// A span marked at once leaves every picture as its places marked one by
// one, in order, leave it: spans within a day, across days, from before the
// grid and past its end, on a half-board day and not, over days already
// worked in the morning or with wishes on the lunch range.
TEST(EvaluationRessource, UneDureeMarqueeCommeSesPlacesUneAUne) {
  TModelePlacement m = ModeleDemiHeures();
  m.Parametres.DemiPension = true;
  m.Parametres.JoursConcernesParDemiPension[1] = true;
  m.Parametres.JoursConcernesParDemiPension[3] = true;
  TParametresEvaluation p;
  struct Marque {
    std::int32_t premiere;
    std::int32_t derniere;
    TSemaines semaines;
  };
  struct Cas {
    std::string nom;
    std::vector<Marque> avant;
    Marque duree;
  };
  const std::vector<Cas> cas{
      {"a morning", {}, {11, 13, S({1, 2})}},
      {"the lunch range alone", {}, {14, 15, S({1})}},
      {"morning to afternoon of a half-board day", {}, {12, 17, S({1, 3})}},
      {"morning to afternoon of another day", {}, {2, 7, S({1})}},
      {"an afternoon after a morning", {{30, 30, S({2})}}, {36, 38, S({1, 2})}},
      {"a day worked both before", {{10, 10, S({1})}, {18, 18, S({1})}}, {13, 16, S({1})}},
      {"from one day into the next", {}, {17, 23, S({1, 2})}},
      {"three days", {{25, 25, S({2})}}, {8, 31, S({2})}},
      {"from before the grid", {}, {-3, 2, S({1})}},
      {"past the end of the grid", {}, {47, 60, S({1})}},
      {"an empty span", {}, {9, 8, S({1})}},
      {"weeks outside the pictures", {}, {12, 17, S({9})}},
  };
  // Days of 100 places: spans past the first word of a day's sets.
  TModelePlacement large = ModeleDeTest();
  large.Geometrie = TGeometrie::De(3, 50, 100);
  large.Parametres.DebutDemiPension = 40;
  large.Parametres.FinDemiPension = 70;
  large.Parametres.DemiPension = true;
  large.Parametres.JoursConcernesParDemiPension[1] = true;
  const std::vector<Cas> casLarges{
      {"wide, a morning across the first word", {}, {50, 66, S({1})}},
      {"wide, the lunch range and after", {}, {60, 90, S({1, 2})}},
      {"wide, a half-board day's morning to its afternoon", {}, {120, 185, S({1})}},
      {"wide, from one day into the next", {{105, 105, S({2})}}, {90, 130, S({1, 2})}},
      {"wide, past the end of the grid", {}, {280, 320, S({3})}},
  };
  struct Grille {
    const TModelePlacement* modele;
    const std::vector<Cas>* cas;
  };
  for (const Grille& g : {Grille{&m, &cas}, Grille{&large, &casLarges}}) {
    for (const Cas& c : *g.cas) {
      // A course's span, and the same span as an availability of each kind.
      using Marquage = void (TEvaluationRessource::*)(std::int32_t, std::int32_t, TSemaines);
      const std::pair<const char*, Marquage> marquages[] = {
          {"course", &TEvaluationRessource::MarquerOccupation},
          {"wish", &TEvaluationRessource::MarquerVoeu},
          {"soft unavailability", &TEvaluationRessource::MarquerIndisponibiliteSouple},
          {"hard unavailability", &TEvaluationRessource::MarquerIndisponibilite},
      };
      for (const auto& [genre, marquer] : marquages) {
        TEvaluationRessource duree(*g.modele, p, S({1, 2, 3}));
        TEvaluationRessource places(*g.modele, p, S({1, 2, 3}));
        for (TEvaluationRessource* e : {&duree, &places}) {
          e->Reinitialiser(GenreClasse, 1);
          e->MarquerVoeu(10, 19, S({1, 2}));
          e->MarquerVoeu(30, 39, S({2}));
          for (const Marque& a : c.avant) e->MarquerOccupation(a.premiere, a.derniere, a.semaines);
        }
        (duree.*marquer)(c.duree.premiere, c.duree.derniere, c.duree.semaines);
        for (std::int32_t q = c.duree.premiere; q <= c.duree.derniere; ++q)
          (places.*marquer)(q, q, c.duree.semaines);
        for (int w = 1; w <= 3; ++w)
          for (int d = 0; d < g.modele->Geometrie.NombreJours; ++d)
            EXPECT_EQ(duree.Jour(w, d), places.Jour(w, d))
                << c.nom << ", " << genre << ", week " << w << ", day " << d;
      }
    }
  }
}

// A day put back from the counts of its places is the day the marks of
// those places give: the counts read a few at a time, the places at the
// ends of those runs, any count that is not 0 (the highest bit alone too),
// the lunch range reserved on a half-board day worked morning and afternoon.
TEST(EvaluationRessource, ADayPutBackFromItsCountsIsTheOneItsMarksGive) {
  struct Cas {
    std::string nom;
    // Counts of the places of day 2 of week 2 (10 places a day).
    std::vector<std::pair<int, std::uint16_t>> comptes;
  };
  const std::vector<Cas> cas{
      {"an empty day", {}},
      {"the first place", {{0, 1}}},
      {"the two sides of a run of four", {{3, 1}, {4, 2}}},
      {"the last places, after the runs", {{8, 3}, {9, 1}}},
      {"the highest bit alone, and the lowest", {{1, 0x8000}, {6, 0x0100}, {7, 1}}},
      {"every place", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}},
      {"the lunch range alone", {{4, 1}, {5, 1}}},
      {"morning and afternoon", {{1, 1}, {8, 1}}},
  };
  for (const bool demiPension : {false, true}) {
    TModelePlacement m = ModeleDemiHeures();
    m.Parametres.DemiPension = demiPension;
    m.Parametres.JoursConcernesParDemiPension[2] = true;
    TParametresEvaluation p;
    const TSemaines semaines = S({1, 2, 3});
    for (const Cas& c : cas) {
      std::vector<std::uint16_t> comptes(3 * 50, 0);
      TEvaluationRessource marques(m, p, semaines);
      marques.Reinitialiser(GenreClasse, 1);
      for (const auto& [q, n] : c.comptes) {
        comptes[static_cast<std::size_t>(50 + 20 + q)] = n;
        marques.MarquerOccupation(20 + q, 20 + q, S({2}));
      }
      TEvaluationRessource reprise(m, p, semaines);
      reprise.Reinitialiser(GenreClasse, 1);
      reprise.ReprendreJour(comptes, 2, 2);
      const std::string nom = c.nom + (demiPension ? ", half-board" : "");
      EXPECT_EQ(reprise.Jour(2, 2), marques.Jour(2, 2)) << nom;
      // The same day from the counts of a whole picture.
      std::vector<JourEvaluation> image;
      reprise.ImageDesOccupations(comptes, image);
      ASSERT_EQ(image.size(), 15u) << nom;
      EXPECT_EQ(image[7], marques.Jour(2, 2)) << nom;
      for (std::size_t k = 0; k < image.size(); ++k)
        if (k != 7) {
          EXPECT_EQ(image[k], JourEvaluation{}) << nom << ", day " << k;
        }
    }
  }
}

TEST(EvaluationRessource, APictureMadeAgainKeepsNothingOfTheResourceBefore) {
  TModelePlacement m = ModeleDemiHeures();
  m.Parametres.DemiPension = true;
  m.Parametres.JoursConcernesParDemiPension[1] = true;
  TParametresEvaluation p;
  const TSemaines semaines = S({1, 2, 3});
  // The days a picture of the other resource gives, taken back whole or in part.
  TEvaluationRessource autre(m, p, semaines);
  autre.Reinitialiser(GenreClasse, 2);
  autre.MarquerOccupation(12, 17, S({1, 3}));
  autre.MarquerVoeu(30, 39, S({2}));
  std::vector<JourEvaluation> image;
  autre.CopierImage(image);
  std::vector<std::uint16_t> comptes(3 * 50, 0);
  for (int q = 21; q <= 23; ++q) comptes[static_cast<std::size_t>(50 + q)] = 1;
  const std::vector<JourEvaluation> premiereSemaine(image.begin(), image.begin() + 5);
  using Suite = std::function<void(TEvaluationRessource&)>;
  const std::vector<std::pair<std::string, Suite>> cas{
      {"read at once", [](TEvaluationRessource&) {}},
      {"a course marked", [](TEvaluationRessource& e) { e.MarquerOccupation(2, 7, S({1})); }},
      {"a wish marked", [](TEvaluationRessource& e) { e.MarquerVoeu(40, 44, S({3})); }},
      {"a mark outside the weeks", [](TEvaluationRessource& e) { e.MarquerVoeu(0, 5, S({9})); }},
      {"a picture taken back whole",
       [&](TEvaluationRessource& e) { e.ReprendreImage(image); }},
      {"a picture of one week taken back",
       [&](TEvaluationRessource& e) { e.ReprendreImage(premiereSemaine); }},
      {"a picture taken back, then a mark",
       [&](TEvaluationRessource& e) {
         e.ReprendreImage(image);
         e.MarquerIndisponibilite(45, 46, S({2}));
       }},
      {"a day put back from counts",
       [&](TEvaluationRessource& e) { e.ReprendreJour(comptes, 2, 2); }},
  };
  for (const auto& [nom, suite] : cas) {
    for (const bool preparer : {false, true}) {
      // The picture made again after another resource's, against a new one.
      TEvaluationRessource reprise(m, p, semaines);
      reprise.Reinitialiser(GenreProfesseur, 3);
      reprise.MarquerOccupation(0, 49, semaines);
      reprise.MarquerVoeu(0, 49, semaines);
      reprise.MarquerIndisponibiliteSouple(5, 44, semaines);
      reprise.MarquerIndisponibilite(8, 28, semaines);
      TEvaluationRessource neuve(m, p, semaines);
      for (TEvaluationRessource* e : {&reprise, &neuve}) {
        if (preparer)
          e->Preparer(GenreClasse, 1);
        else
          e->Reinitialiser(GenreClasse, 1);
        suite(*e);
      }
      for (int w = 1; w <= 3; ++w)
        for (int d = 0; d < m.Geometrie.NombreJours; ++d)
          EXPECT_EQ(reprise.Jour(w, d), neuve.Jour(w, d))
              << nom << (preparer ? ", prepared" : ", emptied") << ", week " << w << ", day " << d;
      std::vector<JourEvaluation> a;
      std::vector<JourEvaluation> b;
      reprise.CopierImage(a);
      neuve.CopierImage(b);
      EXPECT_EQ(a, b) << nom;
      EXPECT_EQ(reprise.EvaluerJour(reprise.Jour(1, 1).Occupees, {}, 1, reprise.Jour(1, 1).Voeux,
                                    reprise.Jour(1, 1).Indisponibles),
                neuve.EvaluerJour(neuve.Jour(1, 1).Occupees, {}, 1, neuve.Jour(1, 1).Voeux,
                                  neuve.Jour(1, 1).Indisponibles))
          << nom;
    }
  }
  // The cases ask something: the pictures taken back are not empty.
  EXPECT_NE(image[1], JourEvaluation{});
}

// A picture given an image of every day of its weeks reads that image as
// it is until it is written: on weeks that are not in a row (a week's days
// found by its rank among them), whatever comes after, it is the picture
// the marks give, and the image is never written through it. The days put
// back from counts into a kept image, then given to the picture, are the
// ones the picture would put back itself.
TEST(EvaluationRessource, APictureGivenAWholeImageIsTheOneItsMarksGive) {
  TModelePlacement m = ModeleDemiHeures();
  m.Parametres.DemiPension = true;
  m.Parametres.JoursConcernesParDemiPension[1] = true;
  TParametresEvaluation p;
  const TSemaines semaines = S({2, 5, 9});
  // Each week its own days: a week read at another's rank shows.
  const auto marquer = [](TEvaluationRessource& e) {
    e.Reinitialiser(GenreClasse, 1);
    e.MarquerOccupation(12, 17, S({2}));
    e.MarquerOccupation(3, 4, S({5, 9}));
    e.MarquerOccupation(15, 15, S({5}));
    e.MarquerOccupation(41, 48, S({9}));
    e.MarquerVoeu(30, 33, S({5}));
    e.MarquerIndisponibiliteSouple(20, 21, S({2, 9}));
    e.MarquerIndisponibilite(45, 46, S({5}));
  };
  TEvaluationRessource source(m, p, semaines);
  marquer(source);
  std::vector<JourEvaluation> image;
  source.CopierImage(image);
  ASSERT_EQ(image.size(), 15u);
  const std::vector<JourEvaluation> gardee = image;
  // Counts of week 9 (the third covered): day 1 worked morning and afternoon.
  std::vector<std::uint16_t> comptes(3 * 50, 0);
  for (const int q : {11, 12, 18}) comptes[static_cast<std::size_t>(100 + q)] = 1;
  // One week's days (the last week's), given for the first week alone.
  const std::vector<JourEvaluation> partie(image.begin() + 10, image.end());
  using Suite = std::function<void(TEvaluationRessource&)>;
  const std::vector<std::pair<std::string, Suite>> cas{
      {"read at once", [](TEvaluationRessource&) {}},
      {"a course marked", [](TEvaluationRessource& e) { e.MarquerOccupation(30, 33, S({5})); }},
      {"a day put back from counts",
       [&](TEvaluationRessource& e) { e.ReprendreJour(comptes, 9, 1); }},
      {"one week taken back after, the others kept",
       [&](TEvaluationRessource& e) { e.ReprendreImage(partie); }},
      {"copied out, then a wish marked",
       [](TEvaluationRessource& e) {
         std::vector<JourEvaluation> copie;
         e.CopierImage(copie);
         e.MarquerVoeu(0, 2, S({2}));
       }},
  };
  for (const auto& [nom, suite] : cas) {
    TEvaluationRessource reprise(m, p, semaines);
    reprise.Preparer(GenreClasse, 1);
    reprise.ReprendreImage(image);
    suite(reprise);
    TEvaluationRessource marques(m, p, semaines);
    marquer(marques);
    suite(marques);
    for (int w = 0; w <= 52; ++w)
      for (int d = 0; d < m.Geometrie.NombreJours; ++d)
        EXPECT_EQ(reprise.Jour(w, d), marques.Jour(w, d)) << nom << ", week " << w << ", day " << d;
    std::vector<JourEvaluation> a;
    std::vector<JourEvaluation> b;
    reprise.CopierImage(a);
    marques.CopierImage(b);
    EXPECT_EQ(a, b) << nom;
    EXPECT_EQ(image, gardee) << nom;
  }
  // The picture copied into the image it reads leaves it as it is.
  {
    TEvaluationRessource reprise(m, p, semaines);
    reprise.Reinitialiser(GenreClasse, 1);
    reprise.ReprendreImage(image);
    reprise.CopierImage(image);
    EXPECT_EQ(image, gardee);
  }
  // A day of a kept image put back from the counts, then the image given to
  // the picture, against the day put back in the picture itself.
  {
    std::vector<JourEvaluation> kept = image;
    TEvaluationRessource reprise(m, p, semaines);
    reprise.Reinitialiser(GenreClasse, 1);
    reprise.ReprendreImage(kept);
    reprise.JourDesOccupations(comptes, 9, 1, kept[11]);
    reprise.ReprendreImage(kept);
    TEvaluationRessource marques(m, p, semaines);
    marquer(marques);
    marques.ReprendreJour(comptes, 9, 1);
    for (int w : {2, 5, 9})
      for (int d = 0; d < m.Geometrie.NombreJours; ++d)
        EXPECT_EQ(reprise.Jour(w, d), marques.Jour(w, d)) << "week " << w << ", day " << d;
    // A week not covered leaves the day given as it is.
    JourEvaluation j = image[1];
    reprise.JourDesOccupations(comptes, 3, 1, j);
    EXPECT_EQ(j, image[1]);
  }
  // The cases ask something: the weeks differ, and the day put back too.
  EXPECT_NE(image[1], image[6]);
  EXPECT_NE(image[6], image[11]);
  TEvaluationRessource remis(m, p, semaines);
  marquer(remis);
  remis.ReprendreJour(comptes, 9, 1);
  EXPECT_NE(remis.Jour(9, 1), image[11]);
  EXPECT_TRUE(remis.Jour(9, 1).Matin && remis.Jour(9, 1).ApresMidi);
}

TEST(EvaluationRessource, UneGrilleQueLesImagesNePeuventTenirEstRefusee) {
  struct Cas {
    std::int32_t jours;
    std::int32_t places;
    bool accepte;
  };
  for (const Cas& c : {Cas{7, 256, true}, Cas{8, 10, false}, Cas{5, 257, false},
                       Cas{0, 10, false}, Cas{5, 0, false}}) {
    TModelePlacement m = ModeleDeTest();
    m.Geometrie = TGeometrie::De(c.jours, c.places > 0 ? c.places : 1, c.places);
    TParametresEvaluation p;
    if (!c.accepte) {
      EXPECT_THROW({ TEvaluationRessource e(m, p, S({1})); }, std::invalid_argument)
          << c.jours << " days of " << c.places;
      continue;
    }
    TEvaluationRessource e(m, p, S({1}));
    e.Reinitialiser(GenreProfesseur, 1);
    // The last place of the last day of a full week.
    e.MarquerOccupation(7 * 256 - 1, 7 * 256 - 1, S({1}));
    std::array<std::uint8_t, 156> jours{};
    e.JoursOccupesSemaines(jours);
    EXPECT_EQ(jours[2], 0x40);
    EXPECT_TRUE(Ensemble256::Contient(e.Jour(1, 6).Occupees, 255));
  }
}

}  // namespace
}  // namespace zem::tests
