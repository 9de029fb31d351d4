// The statistics of the timetables: holes by length, isolated courses and
// free half-days counted from day pictures, and the counters kept
// incrementally through placements and returns to checkpoints.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinStati.h"
#include "tests/generateur/EcolesPlacables.h"

namespace zem {
namespace {

using namespace tests;

// Days of 16 places, two places an hour; the lunch range is places 8 and 9.
constexpr std::int32_t PlacesJour = 16;

// The end of the midday range is exclusive: the defaults 8 and 10 stand for places 8 and 9. The
// cases with a lunch range at the start of the day pass 0 and 2 instead.
TModelePlacement ModeleStatistiques(std::int32_t debutMidi = 8, std::int32_t finMidi = 10) {
  TModelePlacement m = ModeleDeTest();
  // Five days of 16 places make a week of 80 places, numbered 0 to 79; place p of day d, counted
  // from 0, is d * 16 + p. The tests below build on this numbering.
  m.Geometrie = TGeometrie::De(5, 8, PlacesJour);
  m.Parametres.DebutDemiPension = debutMidi;
  m.Parametres.FinDemiPension = finMidi;
  return m;
}

// Position is a place within the day in TCasJour, whose test adds the start of the day, but a
// place within the whole week in TCasLibres, whose test uses it as it stands.
struct TCoursJour {
  std::int32_t Position;
  std::int32_t Duree;
  std::uint8_t Periode = SemaineAB;
};

// Adds a course that is already placed and links one resource to it. Call it before Indexer(), as
// the tests do.
std::uint32_t PoserCours(TModelePlacement& m, std::int32_t place, std::int32_t duree,
                         std::uint8_t periode, std::uint8_t genre, std::uint32_t ressource) {
  // The weeks of the course come from its period through DomaineCours, while the link below holds
  // for the whole year. A course of weeks A is thus limited by its own domain and not by its link.
  const std::uint32_t c = m.AjouterCours({.Duree = duree,
                                          .Periode = periode,
                                          .Place = place,
                                          .Etat = Pose,
                                          .DomaineCours = m.DomaineDeSemaine(periode)});
  m.AjouterLien(c, genre, ressource, Hebdo::Annee);
  return c;
}

// Puts the eight figures in the order of the first eight counters of Compteurs(). The test of a
// teacher's day compares the same expected array with both, so changing the order here breaks one
// of the two comparisons.
std::array<std::int32_t, 8> Trous(const TStatistiqueRessource& f) {
  return {f.Trous,           f.TrousCourts,     f.TrousMoyens,        f.TrousLongs,
          f.DureeTrousHeures, f.DureeTrousReste, f.TrousPlusDemiHeure, f.CoursIsoles};
}

// One day of one teacher and the figures expected from it. Unless a case says otherwise, the day
// is the second of the week, midday is places 8 and 9, and free places around midday count as
// holes.
struct TCasJour {
  std::string Nom;
  std::vector<TCoursJour> Cours{};
  // Hard unavailabilities of the teacher (positions of the day).
  std::vector<std::int32_t> Indisponibles{};
  int Jour = 1;
  bool TrousMiJournee = true;
  std::int32_t DebutMidi = 8;
  std::int32_t FinMidi = 10;
  // Holes, short, middle, long, whole hours, rest, past half an hour, isolated.
  std::array<std::int32_t, 8> Attendu;
};

// Each case gets a fresh model with teacher 1 as the only linked resource, so the totals of the
// school must equal the figures of that teacher.
TEST(Statistiques, HolesAndIsolatedCoursesOfATeachersDay) {
  // The whole hours and the rest are both counted in places, two to the hour. Courses on 0-1 and
  // 5-6 leave 2, 3 and 4 free: one long hole, 2 places in whole hours and 1 left over. In the case
  // mixing weeks A and B, weeks A leave 1-2 and 4-6, hence one middle hole, one long one, 4 and 1;
  // the free stretches of weeks B add nothing. Around lunch, the free places 4 to 11 lose 8 and 9,
  // which leaves holes of 4 and 2 places, 6 in whole hours.
  const std::vector<TCasJour> cas{
      {.Nom = "three free places between two courses",
       .Cours = {{0, 2}, {5, 2}},
       .Attendu = {1, 0, 0, 1, 2, 1, 1, 0}},
      {.Nom = "half an hour between two courses",
       .Cours = {{0, 2}, {3, 2}},
       .Attendu = {1, 1, 0, 0, 0, 1, 0, 0}},
      {.Nom = "an unavailable place splits the hole",
       .Cours = {{0, 1}, {6, 1}},
       .Indisponibles = {3},
       .Attendu = {2, 0, 2, 0, 4, 0, 2, 0}},
      {.Nom = "courses in weeks A only: their holes, none from the empty weeks B",
       .Cours = {{0, 1, SemaineA}, {4, 1, SemaineA}},
       .Attendu = {1, 0, 0, 1, 2, 1, 1, 0}},
      {.Nom = "the same stretch in weeks A and B counts once",
       .Cours = {{0, 1}, {3, 1, SemaineA}, {5, 1, SemaineB}, {7, 1}},
       .Attendu = {2, 0, 1, 1, 4, 1, 2, 0}},
      {.Nom = "a block of two hours alone is not isolated",
       .Cours = {{0, 4}},
       .Attendu = {0, 0, 0, 0, 0, 0, 0, 0}},
      {.Nom = "an hour and a half beside a free place is isolated",
       .Cours = {{0, 3}},
       .Attendu = {0, 0, 0, 0, 0, 0, 0, 1}},
      {.Nom = "an hour and a half with no available place beside it is not isolated",
       .Cours = {{0, 3}},
       .Indisponibles = {3},
       .Attendu = {0, 0, 0, 0, 0, 0, 0, 0}},
      {.Nom = "free places around the lunch range are holes",
       .Cours = {{2, 2}, {12, 2}},
       .Attendu = {2, 0, 1, 1, 6, 0, 2, 2}},
      {.Nom = "free places around the lunch range are not holes when so asked",
       .Cours = {{2, 2}, {12, 2}},
       .TrousMiJournee = false,
       .Attendu = {0, 0, 0, 0, 0, 0, 0, 2}},
      {.Nom = "a lunch range at the start of the day: the first day",
       .Cours = {{4, 1}, {8, 1}},
       .Jour = 0,
       .DebutMidi = 0,
       .FinMidi = 2,
       .Attendu = {1, 0, 0, 1, 2, 1, 1, 0}},
      {.Nom = "a lunch range at the start of the day: another day, counted alike",
       .Cours = {{4, 1}, {8, 1}},
       .Jour = 2,
       .DebutMidi = 0,
       .FinMidi = 2,
       .Attendu = {1, 0, 0, 1, 2, 1, 1, 0}},
  };
  for (const TCasJour& c : cas) {
    SCOPED_TRACE(c.Nom);
    TModelePlacement m = ModeleStatistiques(c.DebutMidi, c.FinMidi);
    // Courses and unavailabilities are both shifted by this start, so a case can move to another
    // day without changing its positions.
    const std::int32_t debut = c.Jour * PlacesJour;
    for (const TCoursJour& cours : c.Cours)
      PoserCours(m, debut + cours.Position, cours.Duree, cours.Periode, GenreProfesseur, 1);
    for (const std::int32_t p : c.Indisponibles)
      m.AjouterDisponibilite({.GenreArticle = ArticleProfesseur,
                              .NumeroArticle = 1,
                              .GenreDisponibilite = IndisponibiliteDure,
                              .PlaceDebut = debut + p,
                              .PlaceFin = debut + p});
    // Indexing comes after the last course and unavailability is added and before the statistics
    // read the model.
    m.Indexer();
    TStatistiques s(m, {.TrousMiJourneeProfesseurs = c.TrousMiJournee});
    const TStatistiqueRessource* f = s.Statistique(GenreProfesseur, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Trous(*f), c.Attendu);
    // With a single teacher counted, counter k of the school is the k-th figure of that teacher.
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(s.Compteurs()[static_cast<std::size_t>(k)][GenreProfesseur], c.Attendu[static_cast<std::size_t>(k)]);
  }
}

// A week of one teacher, the number of free half-days expected, and the one distribution counter
// that must then stand at 1.
struct TCasLibres {
  std::string Nom;
  // Courses of the teacher: place in the week, duration, weeks.
  std::vector<TCoursJour> Cours{};
  bool MercrediApresMidiFerme = false;
  std::int32_t DemiJournees;
  // The counter of the free-day distribution that counts the teacher (-1: none).
  int Distribution;
};

// Half-days are counted separately in weeks A and weeks B, so a half-day free in every week adds
// 2. The distribution uses half of that total, capped at 4.
TEST(Statistiques, FreeHalfDaysAndTheirDistribution) {
  // Repeats one course at the same position on the first days of the week. With a position of 12
  // and 4 days, the places are 12, 28, 44 and 60.
  auto chaqueJour = [](std::int32_t position, std::int32_t duree, std::uint8_t periode,
                       int jours) {
    std::vector<TCoursJour> v;
    for (int d = 0; d < jours; ++d) v.push_back({d * PlacesJour + position, duree, periode});
    return v;
  };
  // Five mornings and four afternoons are taken, which leaves the last afternoon free: 1 half-day
  // in both kinds of week gives 2, and 2 / 2 = 1 selects the first distribution counter.
  std::vector<TCoursJour> presque = chaqueJour(0, 2, SemaineAB, 5);
  for (const TCoursJour& c : chaqueJour(12, 2, SemaineAB, 4)) presque.push_back(c);
  // Mornings and afternoons are all taken in weeks A, while weeks B stay empty: 5 days of 2
  // half-days give 10. Half of that is 5, which the cap brings down to the counter for four.
  std::vector<TCoursJour> semainesA = chaqueJour(0, 2, SemaineA, 5);
  for (const TCoursJour& c : chaqueJour(12, 2, SemaineA, 5)) semainesA.push_back(c);
  const std::vector<TCasLibres> cas{
      {.Nom = "free all week: two half-days a day in each half of the fortnight",
       .DemiJournees = 20,
       .Distribution = StatQuatreJoursLibres},
      {.Nom = "a closed afternoon is no free half-day",
       .MercrediApresMidiFerme = true,
       .DemiJournees = 18,
       .Distribution = StatQuatreJoursLibres},
      {.Nom = "one free afternoon a week",
       .Cours = presque,
       .DemiJournees = 2,
       .Distribution = StatUnJourLibre},
      {.Nom = "courses every day of the weeks A only",
       .Cours = semainesA,
       .DemiJournees = 10,
       .Distribution = StatQuatreJoursLibres},
      {.Nom = "mornings taken every day",
       .Cours = chaqueJour(0, 2, SemaineAB, 5),
       .DemiJournees = 10,
       .Distribution = StatQuatreJoursLibres},
      {.Nom = "mornings taken on three days",
       .Cours = [&] {
         // Five mornings and three afternoons taken leave two afternoons free, so 2 * 2 = 4
         // half-days, and 4 / 2 = 2 selects the second counter.
         std::vector<TCoursJour> v = chaqueJour(0, 2, SemaineAB, 5);
         for (const TCoursJour& c : chaqueJour(12, 2, SemaineAB, 3)) v.push_back(c);
         return v;
       }(),
       .DemiJournees = 4,
       .Distribution = StatDeuxJoursLibres},
  };
  for (const TCasLibres& c : cas) {
    SCOPED_TRACE(c.Nom);
    TModelePlacement m = ModeleStatistiques();
    // Index 2 is the third day of the week. Closing its afternoon removes one half-day from each
    // kind of week: 20 becomes 18.
    m.Parametres.ApresMidisNonTravailles[2] = c.MercrediApresMidiFerme;
    for (const TCoursJour& cours : c.Cours)
      PoserCours(m, cours.Position, cours.Duree, cours.Periode, GenreProfesseur, 1);
    m.Indexer();
    // The teacher is named in the parameters; in the cases without courses, no link mentions this
    // teacher.
    TStatistiques s(m, {.Professeurs = {1}});
    EXPECT_EQ(s.Statistique(GenreProfesseur, 1)->DemiJourneesLibres, c.DemiJournees);
    // The other counters of the distribution must stay at 0, so a teacher counted under two of
    // them fails the case.
    for (int k = StatUnJourLibre; k <= StatQuatreJoursLibres; ++k)
      EXPECT_EQ(s.Compteurs()[static_cast<std::size_t>(k)][GenreProfesseur], k == c.Distribution ? 1 : 0)
          << "counter " << k;
  }
}

// Class 1 has parts 5 and 6. Figures for a part must not repeat what is already counted for its
// class, neither the isolated course nor the free half-days.
TEST(Statistiques, PartsOfAClassAreCountedAgainstTheirClass) {
  TModelePlacement m = ModeleStatistiques();
  m.DefinirPartie(5, 1);
  m.DefinirPartie(6, 1);
  const std::int32_t d = PlacesJour;
  // The class alone on day 1 at its first places: isolated for the class,
  // not counted again for its parts. A part's course on day 2 is isolated
  // for that part only.
  PoserCours(m, d, 1, SemaineAB, GenreClasse, 1);
  // Place 2 * 16 + 12 = 44 is in the afternoon of day 2, a half-day that the class itself has
  // free.
  PoserCours(m, 2 * d + 12, 1, SemaineAB, GenrePartieDeClasse, 5);
  m.Indexer();
  TStatistiques s(m, {});
  const TStatistiqueRessource* classe = s.Statistique(GenreClasse, 1);
  const TStatistiqueRessource* partie5 = s.Statistique(GenrePartieDeClasse, 5);
  const TStatistiqueRessource* partie6 = s.Statistique(GenrePartieDeClasse, 6);
  ASSERT_TRUE(classe && partie5 && partie6);
  EXPECT_EQ(classe->CoursIsoles, 1);
  EXPECT_EQ(partie5->CoursIsoles, 1);
  EXPECT_EQ(partie6->CoursIsoles, 0);
  // Free half-days: the class has day 1's afternoon free, the parts their
  // own free half-days less their class's.
  EXPECT_EQ(classe->DemiJourneesLibres, 2 * (4 * 2 + 1));
  // Part 5 has 18 free half-days by its own courses and the class also has 18, so 0 is left. Part
  // 6 has no course of its own: 20 - 18 = 2.
  EXPECT_EQ(partie5->DemiJourneesLibres, 2 * (4 * 2 + 1) - classe->DemiJourneesLibres);
  EXPECT_EQ(partie6->DemiJourneesLibres, 2 * (5 * 2) - classe->DemiJourneesLibres);
  EXPECT_EQ(s.Compteurs()[StatCoursIsoles][GenreClasse], 1);
  EXPECT_EQ(s.Compteurs()[StatCoursIsoles][GenrePartieDeClasse], 1);
  EXPECT_EQ(s.Compteurs()[StatDemiJourneesLibres][GenrePartieDeClasse], 2);
  // Only part 6 enters the distribution: 2 / 2 = 1 puts it in the first counter, while part 5,
  // with 0, is in none.
  EXPECT_EQ(s.Compteurs()[StatUnJourLibre][GenrePartieDeClasse], 1);
}

// A school of four teachers and two classes of two parts each, with
// unavailabilities, fortnight courses and a parent with two children.
struct TEcoleStatistiques {
  TModelePlacement M = ModeleStatistiques();
  std::vector<std::uint32_t> Cours;

  TEcoleStatistiques() {
    // The seed is fixed, so the school is the same in each test that builds it. Adding or removing
    // a draw below changes the courses drawn after it.
    std::mt19937 alea(55);
    M.DefinirPartie(3, 1);
    M.DefinirPartie(4, 1);
    M.DefinirPartie(5, 2);
    M.DefinirPartie(6, 2);
    M.AjouterDisponibilite({.GenreArticle = ArticleProfesseur,
                            .NumeroArticle = 2,
                            .GenreDisponibilite = IndisponibiliteDure,
                            .PlaceDebut = 20,
                            .PlaceFin = 22});
    M.AjouterDisponibilite({.GenreArticle = ArticleClasse,
                            .NumeroArticle = 1,
                            .GenreDisponibilite = IndisponibiliteSouple,
                            .PlaceDebut = 40,
                            .PlaceFin = 41,
                            .Semaines = M.SemainesFrequences[1]});
    const std::uint8_t periodes[] = {SemaineAB, SemaineAB, SemaineA, SemaineB};
    // Place 80 is one past the last place of the week, and the courses start there unplaced.
    // Teachers are drawn from 1 to 4, classes from 1 to 2 and parts from 3 to 6, matching the
    // parts defined above.
    for (int i = 0; i < 40; ++i) {
      const std::uint8_t periode = periodes[alea() % 4];
      const std::uint32_t c =
          M.AjouterCours({.Duree = 1 + static_cast<std::int32_t>(alea() % 3), .Periode = periode, .Place = 80});
      M.AjouterLien(c, GenreProfesseur, 1 + alea() % 4, Hebdo::Annee);
      if (alea() % 2 == 0)
        M.AjouterLien(c, GenreClasse, 1 + alea() % 2, Hebdo::Annee);
      else
        M.AjouterLien(c, GenrePartieDeClasse, 3 + alea() % 4, Hebdo::Annee);
      Cours.push_back(c);
    }
    // The parent carries no link of its own; its children link parts 3 and 4 and teachers 1 and 2.
    // Children of duration 2 at places 0 and 1 span three places, the duration of the parent.
    const std::uint32_t pere = M.AjouterCours({.Duree = 3, .Parente = CoursParent, .Place = 80});
    for (std::uint32_t partie : {3u, 4u}) {
      const std::uint32_t f = M.AjouterCours(
          {.Duree = 2, .Parente = CoursFils, .CoursPere = pere, .Place = partie == 3 ? 0 : 1});
      M.AjouterLien(f, GenrePartieDeClasse, partie, Hebdo::Annee);
      M.AjouterLien(f, GenreProfesseur, partie == 3 ? 1 : 2, Hebdo::Annee);
    }
    // Only the parent joins the list, so the tests that draw from Cours never move a child
    // directly.
    Cours.push_back(pere);
    M.Indexer();
  }
};

// Counts everything again with the same parameters and compares both the totals and each resource,
// since errors on two resources could cancel out in the totals. A failed ASSERT leaves only this
// function, and the calling test carries on.
void ComparerAuCompteComplet(TStatistiques& suivies, const TModelePlacement& m) {
  TStatistiques complet(m, suivies.Parametres());
  ASSERT_EQ(suivies.Compteurs(), complet.Compteurs());
  // Numbers 1 to 6 cover the teachers, classes and parts of the test school. A number that a kind
  // does not use must be absent from both counts.
  for (std::uint8_t genre : {GenreProfesseur, GenreClasse, GenrePartieDeClasse})
    for (std::uint32_t r = 1; r <= 6; ++r) {
      const TStatistiqueRessource* a = suivies.Statistique(genre, r);
      const TStatistiqueRessource* b = complet.Statistique(genre, r);
      ASSERT_EQ(a == nullptr, b == nullptr);
      if (a != nullptr) {
        ASSERT_EQ(*a, *b) << int{genre} << " " << r;
      }
    }
}

// Random moves, checkpoints and returns are applied to a followed placement, and the counters kept
// along the way are compared with a fresh count of the same model.
TEST(Statistiques, IncrementalCountersMatchAFullCountAfterRandomMovesAndReturns) {
  TEcoleStatistiques ecole;
  TModelePlacement& m = ecole.M;
  TPlacement placement(m, TIndexSemaines(Hebdo::Annee));
  TStatistiques statistiques(m, {.Semaines = Hebdo::Annee, .TrousMiJourneeClasses = false});
  // The first count is made by the constructor on the starting state; following must begin before
  // the first move, or the counters would miss it.
  statistiques.Suivre(placement);
  std::mt19937 alea(7);
  std::vector<std::size_t> points;
  // A separate object measures how many resources one full count goes through, which leaves the
  // counter of the followed statistics untouched.
  const std::uint64_t parUnCompteComplet = [&] {
    TStatistiques t(m, statistiques.Parametres());
    return t.RessourcesComptees();
  }();
  // Read after the initial full count, so the bound at the end covers only the work done while
  // following.
  const std::uint64_t avant = statistiques.RessourcesComptees();
  int mouvements = 0;
  for (int etape = 0; etape < 300; ++etape) {
    // One draw in ten asks for a checkpoint and one in ten for a return. A return drawn while no
    // checkpoint is kept becomes a move.
    const auto tirage = alea() % 10;
    if (tirage == 0) {
      points.push_back(placement.PointDeReprise());
    } else if (tirage == 1 && !points.empty()) {
      // Checkpoints are used from the newest to the oldest, and each is dropped once returned to.
      placement.RevenirA(points.back());
      points.pop_back();
    } else {
      const std::uint32_t c = ecole.Cours[alea() % ecole.Cours.size()];
      const bool poser = alea() % 4 != 0;
      // The highest start is 74 and the longest course lasts 3 places, so a course ends at 76 at
      // the latest, inside the week. It may still run over the end of a day, as from place 15.
      const std::int32_t place = static_cast<std::int32_t>(alea() % 75);
      const std::uint8_t semaine = alea() % 3 == 0 ? std::uint8_t{SemaineA} : std::uint8_t{SemaineAB};
      placement.PlacerCours(c, poser ? Pose : NonPlace, poser ? place : 80, semaine, Hebdo::Annee);
      // Returns are not counted here, so the recounts they cause must fit within the allowance
      // earned by the moves.
      ++mouvements;
    }
    if (etape % 3 == 0) {
      SCOPED_TRACE(etape);
      ComparerAuCompteComplet(statistiques, m);
    }
  }
  // Unwinds the checkpoints still kept, so that the last comparison also covers a series of
  // returns with no move between them.
  while (!points.empty()) {
    placement.RevenirA(points.back());
    points.pop_back();
  }
  ComparerAuCompteComplet(statistiques, m);
  // Each move recounts the few resources it touched, never the whole school.
  EXPECT_LT(statistiques.RessourcesComptees() - avant,
            static_cast<std::uint64_t>(mouvements) * parUnCompteComplet / 2);
}

// Starts from a partial list of resources, then adds, recounts and forgets them one by one; after
// each stage the totals must equal those of a count made directly with the resulting lists.
TEST(Statistiques, TheListsCountOneResourceAtATimeWithoutCountingItTwice) {
  TEcoleStatistiques ecole;
  TModelePlacement& m = ecole.M;
  std::mt19937 alea(11);
  for (const std::uint32_t c : ecole.Cours) {
    // The state and place are written straight into the model, with no TPlacement and nothing
    // following, so this must come before the statistics below are built.
    m.DefinirEtat(c, Pose);
    m.DefinirPlace(c, static_cast<std::int32_t>(alea() % 75));
  }
  const auto parametres = [](std::vector<std::uint32_t> professeurs,
                             std::vector<std::uint32_t> classes) {
    return TParametresStatistiques{.Semaines = Hebdo::Annee,
                                   .Professeurs = std::move(professeurs),
                                   .Classes = std::move(classes)};
  };
  const auto compteurs = [&](std::vector<std::uint32_t> professeurs,
                             std::vector<std::uint32_t> classes) {
    TStatistiques t(m, parametres(std::move(professeurs), std::move(classes)));
    return t.Compteurs();
  };
  // The partial count lacks teacher 1 and class 1, and with that class its parts 3 and 4. The
  // steps below must bring it up to the full count.
  TStatistiques complet(m, parametres({1, 2, 3, 4}, {1, 2}));
  TStatistiques s(m, parametres({2, 3, 4}, {2}));
  EXPECT_EQ(s.Statistique(GenreProfesseur, 1), nullptr);
  EXPECT_FALSE(s.RecalculsIndividuels());

  // A resource not counted yet joins the counters; a part brings its class.
  const TStatistiqueRessource* f = s.AssurerStatistiquesRessource(GenreProfesseur, 1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(*f, *complet.Statistique(GenreProfesseur, 1));
  // Asking for part 3 alone must bring in class 1 and also part 4, or the totals would fall short
  // of the full count.
  EXPECT_TRUE(s.CalculerStatistiquesRessource(GenrePartieDeClasse, 3));
  EXPECT_TRUE(s.RecalculsIndividuels());
  EXPECT_EQ(s.Compteurs(), complet.Compteurs());
  for (const std::uint32_t p : {3u, 4u})
    EXPECT_EQ(*s.Statistique(GenrePartieDeClasse, p), *complet.Statistique(GenrePartieDeClasse, p));

  // Counted again, a resource replaces its share.
  EXPECT_TRUE(s.CalculerStatistiquesRessource(GenreClasse, 1));
  EXPECT_TRUE(s.CalculerStatistiquesRessource(GenreProfesseur, 2));
  EXPECT_EQ(s.Compteurs(), complet.Compteurs());
  // A full recount clears the mark left by individual recounts and must reach the same totals.
  s.RecalculerCompteurs();
  EXPECT_FALSE(s.RecalculsIndividuels());
  EXPECT_EQ(s.Compteurs(), complet.Compteurs());

  // Forgotten resources leave the counters, and come back when asked.
  EXPECT_TRUE(s.OublierStatistiquesRessource(GenreProfesseur, 1));
  // Forgetting a resource that is no longer counted returns false and must not take its share away
  // a second time.
  EXPECT_FALSE(s.OublierStatistiquesRessource(GenreProfesseur, 1));
  EXPECT_EQ(s.Statistique(GenreProfesseur, 1), nullptr);
  // Forgetting a class takes its parts along, here 5 and 6.
  EXPECT_TRUE(s.OublierStatistiquesRessource(GenreClasse, 2));
  EXPECT_EQ(s.Statistique(GenrePartieDeClasse, 5), nullptr);
  EXPECT_EQ(s.Compteurs(), compteurs({2, 3, 4}, {1}));
  const TStatistiqueRessource partie4 = *s.Statistique(GenrePartieDeClasse, 4);
  // Builds by hand the totals expected without part 4: the additive counters lose its figures, and
  // the distribution loses one unit in the counter where the part stood.
  TCompteursStatistiques sansPartie4 = s.Compteurs();
  for (int k = 0; k <= StatDemiJourneesLibres; ++k)
    sansPartie4[static_cast<std::size_t>(k)][GenrePartieDeClasse] -= partie4.Compteur(k);
  // The same rule as in the distribution test: 10 half-days give 5, capped at 4, hence the last
  // counter. Below 2 half-days the part stands in none, so there is nothing to remove.
  if (partie4.DemiJourneesLibres / 2 >= 1)
    --sansPartie4[static_cast<std::size_t>(StatUnJourLibre + std::min(partie4.DemiJourneesLibres / 2, 4) - 1)]
                 [GenrePartieDeClasse];
  EXPECT_TRUE(s.OublierStatistiquesRessource(GenrePartieDeClasse, 4));
  EXPECT_EQ(s.Compteurs(), sansPartie4);
  // Class 1 is still counted at this point, so only the share of part 4 comes back.
  EXPECT_TRUE(s.CalculerStatistiquesRessource(GenrePartieDeClasse, 4));
  EXPECT_EQ(s.Compteurs(), compteurs({2, 3, 4}, {1}));
  EXPECT_NE(s.AssurerStatistiquesRessource(GenreClasse, 2), nullptr);
  // Teacher 1 stays forgotten: bringing back class 2 must not bring back a teacher.
  EXPECT_EQ(s.Compteurs(), compteurs({2, 3, 4}, {1, 2}));

  // Rooms and groups are never counted.
  EXPECT_FALSE(s.CalculerStatistiquesRessource(GenreSalle, 1));
  EXPECT_EQ(s.AssurerStatistiquesRessource(GenreGroupe, 1), nullptr);
}

// Runs the same placement twice, without and then with the statistics following, and expects
// identical places.
TEST(Statistiques, FollowingARunChangesNeitherTheRunNorTheCount) {
  std::vector<std::int32_t> places[2];
  for (const bool suivre : {false, true}) {
    SCOPED_TRACE(suivre);
    // The school is generated again with the same seed for each run, because the first run has
    // changed its model.
    generateur::TEcolePlacable ecole = generateur::EcolePlacable(generateur::PetiteEcolePlacable(), 3);
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = ecole.SemainesEvaluees;
    THoteMoteur hote;
    TCalcul calcul(ecole.Modele, parametres, hote);
    // The statistics are built in both runs, so following is the only difference between them.
    TStatistiques statistiques(ecole.Modele, {.Semaines = ecole.SemainesEvaluees});
    // Following starts before the placement loop, so the final comparison covers the whole run.
    if (suivre) statistiques.Suivre(calcul.Placement());
    calcul.BouclePlacement();
    places[suivre ? 1 : 0] = ecole.Modele.Place;
    if (suivre) ComparerAuCompteComplet(statistiques, ecole.Modele);
  }
  EXPECT_EQ(places[0], places[1]);
}

}  // namespace
}  // namespace zem
