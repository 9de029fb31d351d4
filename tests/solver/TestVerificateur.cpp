// The coherence checker on small copies of a base: the zones of a grid, the
// capacity test of the occupation step under each family of rules, the
// course step and its narrowing, and the facade's runs (progress,
// interruption, collected snapshots).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "BaseVerificationDeTest.h"
#include "solver/coherence/ArrayOfInt64.h"
#include "solver/coherence/WinTotalSemaine.h"
#include "solver/coherence/WinVerificateur.h"
#include "solver/coherence/WinVerificateurZones.h"

namespace zem {
namespace {

using namespace tests;

// ---- Signed 64-bit arrays

TEST(ArrayOfInt64, SignedOrderOfHighThenUnsignedLowWords) {
  // G is one unit of the high 32-bit word, so h * G + l has high word h and low word l. G + (G -
  // 1) has a low word of all ones: compared as signed words it would read as -1 and sort before G,
  // which the expected order rules out.
  constexpr std::int64_t G = std::int64_t{1} << 32;
  TArrayOfInt64 a(32, true);
  a.SetToujoursTrie(true);
  // The values go in out of order, so the ascending order checked below comes from the array's own
  // sorted insertion and not from the order of the calls.
  for (const std::int64_t v : {3 * G + 1, 2 * G + 7, std::int64_t{-5}, G + (G - 1), G, std::int64_t{0}})
    a.Ajouter(v);
  const std::vector<std::int64_t> croissants{-5, 0, G, G + (G - 1), 2 * G + 7, 3 * G + 1};
  ASSERT_EQ(a.NombreElements(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a.Element(i), croissants[static_cast<std::size_t>(i)]) << i;
  // The order is switched with the six elements already stored, so element i must now be the
  // former element 5 - i: index 0 gives 3 * G + 1 and index 5 gives -5.
  a.SetTriInverse(true);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a.Element(i), croissants[static_cast<std::size_t>(5 - i)]) << i;
  // A value present, duplicates forbidden: refused, nothing changed.
  a.SetAvecDoublons(false);
  // The array is still in descending order here, so the search for an equal value has to follow
  // the reversed order too. -1 takes the place of a position when the value is refused.
  EXPECT_EQ(a.Ajouter(G), -1);
  EXPECT_EQ(a.NombreElements(), 6);
}

// The first constructor argument is the page size: 32 cells hold the first 32 values, and the 33rd
// brings in a second page, hence 64 cells in total for 33 elements.
TEST(ArrayOfInt64, GrowsByPagesWithZeroFreeCells) {
  TArrayOfInt64 a(32, true);
  // Multiples of 10^12 are above 2^32, so both words of each cell carry data, and a page growth
  // that lost one of them would show in the last element.
  for (std::int64_t v = 1; v <= 33; ++v) a.Ajouter(v * 1000000000000);
  EXPECT_EQ(a.NombreTotalElements(), 64);
  EXPECT_EQ(a.NombreElements(), 33);
  EXPECT_EQ(a.Element(32), 33 * std::int64_t{1000000000000});
}

// ---- Rules

TEST(ReglesVerificateur, CategoriesOfARuleSet) {
  // The categories of a rule set form a bit mask, the union of what its rules bring. 51 is 32 + 16
  // + 2 + 1 and 65 is 64 + 1; a category shared by several rules counts once.
  const struct {
    TRegles Regles;
    std::int32_t Categories;
  } cas[] = {
      {Rg({47}), 1},
      {Rg({33, 34, 35, 44}), 6},
      {Rg({4, 5, 6, 13, 44}), 51},
      {Rg({12}), 65},
      {Rg({20, 40}), 1 + 256 + 512},
  };
  for (const auto& c : cas) EXPECT_EQ(Regles::Categories(c.Regles), c.Categories) << c.Regles;
  // The constructor derives the main rules from the full set: 7 and 8 are dropped, while 4, 12 and
  // 47 stay. GenreCoursVerif is the starting value of the associated kind, and later tests expect
  // it when a failure names no associated resource.
  const TVEchec e(Rg({4, 7, 8, 12, 47}), EtapeOccupation);
  EXPECT_EQ(e.ReglesPrincipales, Rg({4, 12, 47}));
  EXPECT_EQ(e.GenreAssocie, GenreCoursVerif);
}

// ---- Zones

struct Zones {
  // The checker is built from the member base, not from the parameter b, which has been moved from
  // by then. This relies on base being declared before verificateur, since members are initialised
  // in declaration order.
  explicit Zones(std::shared_ptr<TBaseVerification> b) : base(std::move(b)), verificateur(base) {}
  // Zones are numbered by half-day: 2 * day is the morning and 2 * day + 1 the afternoon, so Z(4)
  // and Z(5) are the two halves of the third day.
  const TVZone& Z(int i) const { return verificateur.Zones().Zone(i); }
  std::shared_ptr<TBaseVerification> base;
  TVerificateur verificateur;
};

// The week's places under a day, a morning and an afternoon maximum, on 5
// days of 20 places with the midday window at 10, or managed from 10 to 14
// with a site whose morning ends at 13 and afternoon starts at 11.
TEST(TotalSemaine, TheWeekAddsEachDaysMostUnderTheMaxima) {
  // A maximum of 0 stands for no maximum. Each total is a sum over days of the smaller of the day
  // maximum and what the two halves give. With 4 and 3 under a day maximum of 6, the halves offer
  // 7 and the day keeps 6; with a morning of 4 and no afternoon maximum, 4 + 10 = 14 stays below
  // 19.
  struct TCas {
    const char* Nom;
    std::int32_t Jour, Matin, ApresMidi;
    bool Geree;
    std::vector<std::pair<int, int>> NonTravailles;  // day, 0 morning / 1 afternoon
    std::int32_t Total;
  } const cas[] = {
      {"a day maximum alone", 6, 0, 0, false, {}, 5 * 6},
      {"both half-day maxima under the day's", 6, 4, 3, false, {}, 5 * 6},
      {"a morning maximum and the afternoon after it", 19, 4, 0, false, {}, 5 * (4 + 10)},
      {"an afternoon maximum and the morning before it", 19, 0, 3, false, {}, 5 * (3 + 10)},
      {"a morning not worked leaves the afternoon", 19, 0, 0, false, {{0, 0}}, 10 + 4 * 19},
      {"a day off and a morning alone",
       19,
       0,
       0,
       false,
       {{1, 0}, {1, 1}, {2, 1}},
       0 + 10 + 3 * 19},
      {"managed: an afternoon maximum lets the morning run to the site's end",
       19, 0, 3, true, {}, 5 * (3 + 13)},
      {"managed: a morning maximum lets the afternoon start at the site's", 19, 4, 0, true, {},
       5 * (4 + 9)},
  };
  for (const TCas& c : cas) {
    auto b = BaseVerif(5, 20);
    // In the managed cases the site's hours bound the half-day that has no maximum: the morning
    // may reach place 13, and the afternoon starting at 11 has 20 - 11 = 9 places.
    if (c.Geree) {
      b->FinMidi = 14;
      b->GestionDemiPension = true;
      b->Sites[0] = TSiteMidi{true, 13, 11};
    }
    // Both branches of the conditional are flags of the same type, so it yields the flag itself
    // and the assignment writes into the base. A half other than 0 is the afternoon.
    for (const auto& [jour, moitie] : c.NonTravailles)
      (moitie == 0 ? b->Jours[static_cast<std::size_t>(jour)].MatinNonTravaille
                   : b->Jours[static_cast<std::size_t>(jour)].ApresMidiNonTravaille) = true;
    // The total is computed from the base alone, without a checker. The day off case adds 10 + 0 +
    // 10 + 19 + 19 + 19: Wednesday keeps its morning of 10, and each full day is cut from 20 to
    // the maximum of 19.
    EXPECT_EQ(WinTotalSemaine::TotalSemaine(*b, c.Jour, c.Matin, c.ApresMidi), c.Total) << c.Nom;
  }
}

// The capacities are read right after construction, without any occupation being loaded, so the
// grid must be fully set up before the Zones object is made.
TEST(ZonesVerificateur, LengthsOfTheHalfDaysFromTheGridAndTheMiddayWindow) {
  // 20 places a day, a midday window of 8 to 12, not managed: 10 and 10; a
  // day whose afternoon is not worked runs its morning to 12.
  auto b = BaseVerif(5, 20);
  b->DebutMidi = 8;
  b->FinMidi = 12;
  b->Jours[2].ApresMidiNonTravaille = true;
  Zones z(b);
  ASSERT_TRUE(z.verificateur.GrilleAcceptee());
  // Five days of two halves give zones 0 to 9; this is the index of the last zone, not their
  // number.
  EXPECT_EQ(z.verificateur.Zones().DerniereZone(), 9);
  for (int jour : {0, 1, 3, 4}) {
    EXPECT_EQ(z.Z(2 * jour).Capacites[0], 10u);
    EXPECT_EQ(z.Z(2 * jour + 1).Capacites[0], 10u);
    EXPECT_EQ(z.Z(2 * jour).Fixe, 1);
  }
  // Zones 4 and 5 belong to the day of index 2. With its afternoon closed, the morning runs to the
  // end of the midday window, place 12, and the afternoon keeps a zone with no capacity, so the
  // numbering of later days does not shift.
  EXPECT_EQ(z.Z(4).Capacites[0], 12u);
  EXPECT_EQ(z.Z(5).Travaillee, 0);
  EXPECT_EQ(z.Z(5).Capacites[0], 0u);
}

// The capacities add up to 13 + 9 = 22 for a day of 20 places: places 11 and 12 belong to both
// halves. The sum of the two zones must therefore not be taken for the size of the day.
TEST(ZonesVerificateur, AManagedMiddayBreakLetsBothHalvesShareItsPlaces) {
  // A managed window of 10 to 14 and a site whose morning ends at 13 and
  // afternoon begins at 11: a morning of 13 places and an afternoon of 9.
  auto b = BaseVerif(5, 20);
  b->DebutMidi = 10;
  b->FinMidi = 14;
  b->GestionDemiPension = true;
  b->Sites[0] = TSiteMidi{true, 13, 11};
  Zones z(b);
  EXPECT_EQ(z.Z(0).Capacites[0], 13u);
  EXPECT_EQ(z.Z(1).Capacites[0], 9u);
  // Place 11 or 12 counts for both halves, 10 for the morning, 13 for the afternoon.
  const struct {
    std::int32_t Place;
    std::uint32_t Matin, ApresMidi;
  } cas[] = {{11, 1, 1}, {12, 1, 1}, {10, 1, 0}, {13, 0, 1}};
  // The same zones serve all four cases, so PreparerZones has to start its counts afresh. If they
  // accumulated, place 12 would give 2 after place 11 had already given 1.
  for (const auto& c : cas) {
    TOccupationTest o;
    // The week has 5 * 20 = 100 places, and the occupation must be allocated to that size before a
    // place is marked.
    o.Allouer(100);
    // The place is marked in row 0 alone, which is why the count of index 1 must remain 0 below.
    o.Bloquee[0][static_cast<std::size_t>(c.Place)] = 1;
    z.verificateur.Zones().PreparerZones(o);
    EXPECT_EQ(z.Z(0).Bloquees[0], c.Matin) << c.Place;
    EXPECT_EQ(z.Z(1).Bloquees[0], c.ApresMidi) << c.Place;
    EXPECT_EQ(z.Z(0).Bloquees[1], 0u);
  }
}

// Seven days is the largest grid accepted. The 7-day base is made to fail, so that its answer
// differs from the true given for a refused grid.
TEST(ZonesVerificateur, AGridOfMoreThanSevenDaysIsRefusedNotWrittenPast) {
  for (const std::int32_t jours : {7, 8, 12}) {
    auto b = BaseVerif(jours, 8);
    AjouterRessource(*b, GenreProfesseur, 1, "P");
    // 15 courses of 4 places ask for 60, and seven days of 8 places hold 56: the accepted grid
    // must report a failure.
    for (int i = 0; i < 15; ++i) AjouterCoursVerif(*b, 4, {{GenreProfesseur, 1}});
    TVerificateurAcces acces(b);
    EXPECT_EQ(acces.GrilleAcceptee(), jours <= 7) << jours;
    // A refused grid has nothing to check: no failure and no write past the zones.
    EXPECT_EQ(acces.VerifierOccupation(GenreProfesseur, 0), jours > 7) << jours;
  }
}

// ---- Occupation step

struct CasOccupationVerifiee {
  const char* Nom;
  // Changes a base that already holds teacher 1, class 1 and room 1, before the checker is built
  // on it. The resource numbered n sits at index n - 1 of its list.
  std::function<void(TBaseVerification&)> Faire;
  std::uint8_t Genre;
  // The rules of the last failure; 0 when coherent.
  TRegles Regles;
  // -1 leaves the duration unchecked. The expected values count a course of every week once for
  // each week of the fortnight: when a course of 4 is left out the duration is 8, and for the
  // course of 2 it is 4.
  std::int32_t DureeNonPlacee = -1;
};

// Each failing row expects the smallest set of rules that explains it: a failure of plain capacity
// gives 47 alone, and a limit or an unavailability that is to blame puts its own rules in the set.
TEST(VerificateurOccupation, EachFamilyOfRulesAndItsSimplestExplanation) {
  using B = TBaseVerification;
  const CasOccupationVerifiee cas[] = {
      {"nothing to check: no course", [](B&) {}, GenreProfesseur, 0},
      {"the courses fit", [](B& b) {
         for (int i = 0; i < 4; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
       }, GenreProfesseur, 0},
      // 5 days of 8 places: 40 places a week; 42 do not fit.
      {"more courses than places", [](B& b) {
         for (int i = 0; i < 10; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
         AjouterCoursVerif(b, 2, {{GenreProfesseur, 1}});
       }, GenreProfesseur, Rg({47}), 4},
      {"unavailabilities take the places", [](B& b) {
         // Places 0 to 7 are all Monday and 8 is the first of Tuesday, whose morning keeps 3
         // places, too few for a course of 4. Seven half-days stay whole for nine courses; the two
         // left out make 8 places, 16 over the fortnight.
         for (int i = 0; i < 9; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
         Indisponible(b.Professeurs[0].Indisponibilites, {0, 1, 2, 3, 4, 5, 6, 7});
         Indisponible(b.Professeurs[0].Indisponibilites, {8});
       }, GenreProfesseur, Rg({44, 47}), 16},
      {"a course longer than the morning maximum fits an empty morning", [](B& b) {
         b.Professeurs[0].Limites.MaxHeuresMatin = 2;
         AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
       }, GenreProfesseur, 0},
      {"the day maximum", [](B& b) {
         // Five days of at most 4 places take five of the six courses, although the grid itself
         // could hold ten.
         b.Professeurs[0].Limites.MaxHeuresParJour = 4;
         for (int i = 0; i < 6; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
       }, GenreProfesseur, Rg({4}), 8},
      {"the morning maximum with the afternoons taken by unavailabilities", [](B& b) {
         // A place of the week is 8 * day + place of the day, so + 4 to + 7 is the afternoon. Only
         // the mornings remain, 2 places each under the maximum: 10 of the 20 places asked, and
         // the other 10 count twice.
         b.Professeurs[0].Limites.MaxHeuresMatin = 2;
         for (int d = 0; d < 5; ++d)
           Indisponible(b.Professeurs[0].Indisponibilites, {8 * d + 4, 8 * d + 5, 8 * d + 6, 8 * d + 7});
         for (int i = 0; i < 10; ++i) AjouterCoursVerif(b, 2, {{GenreProfesseur, 1}});
       }, GenreProfesseur, Rg({5, 44}), 20},
      {"worked mornings", [](B& b) {
         // One morning and one afternoon may be worked, which makes two half-days of 4 places for
         // three courses. The rules of both limits are expected, as neither can be singled out.
         b.Professeurs[0].Limites.MaxMatinsTravailles = 1;
         b.Professeurs[0].Limites.MaxApresMidisTravailles = 1;
         for (int i = 0; i < 3; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
       }, GenreProfesseur, Rg({9, 10, 13}), 8},
      {"a teacher stored with 8 worked mornings has no such limit", [](B& b) {
         // The ten courses fill all ten half-days of the week, so any limit on worked half-days
         // below 5 would make this row fail.
         b.Professeurs[0].Limites.MaxMatinsTravailles = 8;
         b.Professeurs[0].Limites.MaxApresMidisTravailles = 9;
         for (int i = 0; i < 10; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
       }, GenreProfesseur, 0},
      // 5 full days and one guaranteed free day: 8 half-days of 4 places.
      {"a guaranteed free day", [](B& b) {
         // Nine courses of 4 places need nine half-days; with one day kept free, eight are left
         // and one course stays out.
         b.Professeurs[0].Limites.JoursLibresGarantis = 1;
         for (int i = 0; i < 9; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
       }, GenreProfesseur, Rg({8, 12}), 8},
      {"the same courses without a free day fit", [](B& b) {
         for (int i = 0; i < 9; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
       }, GenreProfesseur, 0},
      {"a class's morning weight limit", [](B& b) {
         b.PoidsMaxMatin = 1;  // 2 places a morning
         // One course of 2 places goes to each of the five mornings, exactly what the weight limit
         // lets through once the afternoons are closed below.
         for (int i = 0; i < 5; ++i) AjouterCoursVerif(b, 2, {{GenreClasse, 1, 2}});
         for (int d = 0; d < 5; ++d)
           Indisponible(b.Classes[0].Indisponibilites, {8 * d + 4, 8 * d + 5, 8 * d + 6, 8 * d + 7});
       }, GenreClasse, 0},
      {"a class's courses and the parts taken together", [](B& b) {
         // Parts 1 and 2 of the class, linked: their courses add up.
         b.ClasseDePartie = {0, 1, 1};
         b.RelationsParties = {{1, 2}};
         // Linked parts add up with the class: 20 + 12 + 12 = 44 places for a week of 40, so one
         // course of 4 is left out.
         for (int i = 0; i < 5; ++i) AjouterCoursVerif(b, 4, {{GenreClasse, 1}});
         for (int i = 0; i < 3; ++i) AjouterCoursVerif(b, 4, {{GenrePartieDeClasse, 1}});
         for (int i = 0; i < 3; ++i) AjouterCoursVerif(b, 4, {{GenrePartieDeClasse, 2}});
       }, GenreClasse, Rg({47}), 8},
      {"parts not linked are never counted together", [](B& b) {
         // Without a relation between them, the parts are each counted with the class alone: 20 +
         // 12 = 32 places, which fit, although all the courses together make 44.
         b.ClasseDePartie = {0, 1, 1};
         for (int i = 0; i < 5; ++i) AjouterCoursVerif(b, 4, {{GenreClasse, 1}});
         for (int i = 0; i < 3; ++i) AjouterCoursVerif(b, 4, {{GenrePartieDeClasse, 1}});
         for (int i = 0; i < 3; ++i) AjouterCoursVerif(b, 4, {{GenrePartieDeClasse, 2}});
       }, GenreClasse, 0},
      {"a room of two occurrences takes twice its week", [](B& b) {
         // Two occurrences double the week to 80 places, which the twenty courses of 4 fill
         // exactly.
         b.Salles[0].Limites.NombreDOccurences = 2;
         for (int i = 0; i < 20; ++i) AjouterCoursVerif(b, 4, {{GenreSalle, 1}});
       }, GenreSalle, 0},
      {"a room of one occurrence does not", [](B& b) {
         for (int i = 0; i < 11; ++i) AjouterCoursVerif(b, 4, {{GenreSalle, 1}});
       }, GenreSalle, Rg({47}), 8},
      {"courses of the two weeks of the fortnight share the places", [](B& b) {
         // The A weeks are alternate bits cut down to weeks 1 to 52, and the B weeks are the rest
         // of that range, so the two sets do not overlap.
         b.SemainesA = Hebdo::Intervalle(1, 52) & 0x0AAAAAAAAAAAAAAAull;
         b.SemainesB = Hebdo::Intervalle(1, 52) & ~b.SemainesA;
         for (int i = 0; i < 10; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}}, SemaineA, 1);
         for (int i = 0; i < 10; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}}, SemaineB, 2);
         // The A courses fill the 40 places of one week and the B courses those of the other, so a
         // course that may go in either week finds room in neither. It takes one week only, hence
         // an unplaced duration of 4 and not 8.
         for (int i = 0; i < 1; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}}, SemaineQ, 3);
       }, GenreProfesseur, Rg({47}), 4},
  };
  for (const CasOccupationVerifiee& c : cas) {
    // A fresh base for each case keeps the limits and courses of one row out of the next. The
    // three resources must exist before Faire runs, because it reaches them by index.
    auto b = BaseVerif(5, 8);
    AjouterRessource(*b, GenreProfesseur, 1, "P");
    AjouterRessource(*b, GenreClasse, 1, "C");
    AjouterRessource(*b, GenreSalle, 1, "S");
    c.Faire(*b);
    TVerificateurAcces acces(b);
    const bool coherent = acces.VerifierOccupation(c.Genre, 1);
    EXPECT_EQ(coherent, c.Regles == 0) << c.Nom;
    if (coherent) continue;
    // Reads the checker's own record of the failure, with the full rule set in Regles; later tests
    // take a facade failure and compare its main rules instead.
    const TVEchec* e = acces.Verificateur()->DernierEchec();
    ASSERT_NE(e, nullptr) << c.Nom;
    EXPECT_EQ(e->Regles, c.Regles) << c.Nom;
    EXPECT_EQ(e->GenreRessource, c.Genre) << c.Nom;
    EXPECT_EQ(e->Ressource, 1u) << c.Nom;
    EXPECT_EQ(e->Etape, EtapeOccupation) << c.Nom;
    if (c.DureeNonPlacee >= 0) {
      EXPECT_EQ(e->DureeNonPlacee, c.DureeNonPlacee) << c.Nom;
    }
  }
}

TEST(VerificateurOccupation, AFailureThatTheFreeRoomHoldsCountsOnlyBelowAFullRate) {
  // Courses of 4, 3, 3, 3 and 3 places in two days of two half-days of 4:
  // the greedy order leaves a 3 out with one free place in three halves,
  // which the free room (3 places) holds.
  auto b = BaseVerif(2, 8);
  // The course of 4 fills one half-day and three courses of 3 leave one place in each of the
  // others. 13 of the 16 places are used, so the free total of 3 equals the course left out
  // although no half-day can take it.
  AjouterRessource(*b, GenreProfesseur, 1, "P");
  AjouterCoursVerif(*b, 4, {{GenreProfesseur, 1}});
  for (int i = 0; i < 4; ++i) AjouterCoursVerif(*b, 3, {{GenreProfesseur, 1}});
  // At a rate of 100 the leftover course is excused by the free total, and at 101 the same courses
  // are a failure. The checker is rebuilt on each pass, after the rate has been written into the
  // base.
  for (const std::uint32_t taux : {100u, 101u}) {
    b->Professeurs[0].TauxOccupation = taux;
    TVerificateurAcces acces(b);
    EXPECT_EQ(acces.VerifierOccupation(GenreProfesseur, 1), taux == 100) << taux;
  }
}

// This step crosses a teacher with each class taught. A failure counts when the teacher's courses
// fit alone and the limits or unavailabilities of the class are what leave no room.
TEST(VerificateurServices, OnlyFailuresThatTheClassBringsCount) {
  const struct {
    const char* Nom;
    std::function<void(TBaseVerification&)> Faire;
    TRegles Regles;  // 0: coherent in this step
    std::uint32_t Classe = 0;
  } cas[] = {
      {"a teacher and classes whose courses fit", [](TBaseVerification& b) {
         for (int i = 0; i < 4; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}, {GenreClasse, 1}});
         for (int i = 0; i < 4; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}, {GenreClasse, 2}});
       }, 0},
      // Too many courses for the teacher alone: a failure of the occupation
      // step, not of this one.
      {"too many courses for the teacher alone", [](TBaseVerification& b) {
         // 44 places exceed the teacher's week of 40 before any class is considered, so this step
         // must stay silent.
         for (int i = 0; i < 11; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}, {GenreClasse, 1}});
       }, 0},
      {"the second class's unavailabilities", [](TBaseVerification& b) {
         // The teacher's 32 places fit in the week. Class 2 has only the fifth day left, two
         // half-days for its four courses, so the failure comes from that class and must name it.
         for (int i = 0; i < 4; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}, {GenreClasse, 1}});
         for (int i = 0; i < 4; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}, {GenreClasse, 2}});
         for (int d = 0; d < 4; ++d)
           for (int p = 0; p < 8; ++p) Indisponible(b.Classes[1].Indisponibilites, {8 * d + p});
       }, Rg({44, 47}), 2},
      {"a class reached through one of its parts", [](TBaseVerification& b) {
         // Part 1 belongs to class 2, so the courses linked to the part alone must lead to the
         // unavailabilities of class 2, and the failure must name the class and not the part.
         b.ClasseDePartie = {0, 2};
         for (int i = 0; i < 4; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}, {GenrePartieDeClasse, 1}});
         for (int d = 0; d < 4; ++d)
           for (int p = 0; p < 8; ++p) Indisponible(b.Classes[1].Indisponibilites, {8 * d + p});
       }, Rg({44, 47}), 2},
      {"the class's morning maximum taken with the teacher's", [](TBaseVerification& b) {
         // With the afternoons closed, the teacher alone has five mornings of 4 places, exactly
         // the 20 asked. The class's maximum of 2 brings them down to 10, so the smaller of the
         // two maxima has to be applied.
         b.Professeurs[0].Limites.MaxHeuresMatin = 4;
         b.Classes[0].Limites.MaxHeuresMatin = 2;
         for (int d = 0; d < 5; ++d)
           Indisponible(b.Professeurs[0].Indisponibilites, {8 * d + 4, 8 * d + 5, 8 * d + 6, 8 * d + 7});
         for (int i = 0; i < 10; ++i) AjouterCoursVerif(b, 2, {{GenreProfesseur, 1}, {GenreClasse, 1}});
       }, Rg({5, 44}), 1},
  };
  for (const auto& c : cas) {
    auto b = BaseVerif(5, 8);
    AjouterRessource(*b, GenreProfesseur, 1, "P");
    AjouterRessource(*b, GenreClasse, 1, "C1");
    AjouterRessource(*b, GenreClasse, 2, "C2");
    c.Faire(*b);
    TVerificateurAcces acces(b);
    const bool coherent = acces.VerifierServices(1);
    EXPECT_EQ(coherent, c.Regles == 0) << c.Nom;
    if (coherent) continue;
    // CederEchec hands over ownership, so the failure stays valid whatever the facade does next.
    std::unique_ptr<TVerificateurEchecAcces> e = acces.CederEchec();
    ASSERT_NE(e, nullptr) << c.Nom;
    EXPECT_EQ(e->ReglesPrincipales, c.Regles) << c.Nom;
    EXPECT_EQ(e->Etape, EtapeServices) << c.Nom;
    EXPECT_EQ(e->GenreAssocie, GenreClasse) << c.Nom;
    EXPECT_EQ(e->RessourcesAssociees, TIndices{c.Classe}) << c.Nom;
  }
}

// The crossed step by class: a class fails only when the places where its
// whole teaching team is unavailable leave its courses no room, and they fit
// without them; a teacher of several occurrences is not of the team.
TEST(VerificateurEquipes, OnlyFailuresThatTheWholeTeamBringsCount) {
  // Places 0 to 7 are the first day of a grid of 8 places a day.
  const auto lundi = [](std::vector<TIndisponibiliteVerif>& l) {
    for (int p = 0; p < 8; ++p) Indisponible(l, {p});
  };
  const struct {
    const char* Nom;
    std::function<void(TBaseVerification&)> Faire;
    TRegles Regles;  // 0: coherent in this step
    TIndices Equipe{};
  } cas[] = {
      {"one teacher of the team free on Monday", [&](TBaseVerification& b) { lundi(b.Professeurs[0].Indisponibilites); },
       0},
      {"the whole team away on Monday", [&](TBaseVerification& b) {
         // What counts is the set of places where all the team is away at once. Monday is in it
         // here: four days of 8 hold 32 of the 36 places asked, while the full week of 40 would
         // hold them all.
         lundi(b.Professeurs[0].Indisponibilites);
         lundi(b.Professeurs[1].Indisponibilites);
       }, Rg({44, 47}), {1, 2}},
      {"the class itself away on Monday: a failure of the occupation step", [&](TBaseVerification& b) {
         // The class alone already has 36 places to fit in the 32 of four days, so the team adds
         // nothing to the failure.
         lundi(b.Classes[0].Indisponibilites);
         lundi(b.Professeurs[0].Indisponibilites);
         lundi(b.Professeurs[1].Indisponibilites);
       }, 0},
      {"a teacher of two occurrences is not of the team", [&](TBaseVerification& b) {
         // With teacher 2 out of the team, teacher 1's Monday is enough to close the day, and only
         // teacher 1 is named.
         lundi(b.Professeurs[0].Indisponibilites);
         b.Professeurs[1].Limites.NombreDOccurences = 2;
       }, Rg({44, 47}), {1}},
  };
  for (const auto& c : cas) {
    auto b = BaseVerif(5, 8);
    AjouterRessource(*b, GenreProfesseur, 1, "P1");
    AjouterRessource(*b, GenreProfesseur, 2, "P2");
    AjouterRessource(*b, GenreClasse, 1, "C1");
    // 36 places for the class: the week holds 40, four days 32.
    for (int i = 0; i < 8; ++i) AjouterCoursVerif(*b, 4, {{GenreProfesseur, 1}, {GenreClasse, 1}});
    // Teacher 1 has eight courses, 32 places, which exactly fill the four days left without
    // Monday. The teacher's own courses therefore still fit, and the failure can come only from
    // the class's total of 36.
    AjouterCoursVerif(*b, 4, {{GenreProfesseur, 2}, {GenreClasse, 1}});
    c.Faire(*b);
    TVerificateurAcces acces(b);
    const bool coherent = acces.VerifierEquipes(1);
    EXPECT_EQ(coherent, c.Regles == 0) << c.Nom;
    std::unique_ptr<TGroupementEchecs> groupes;
    // The run over all classes must agree with the check of class 1, the only class of the base.
    EXPECT_EQ(acces.VerifierToutesEquipes(groupes), c.Regles == 0) << c.Nom;
    if (coherent) continue;
    // The run over all classes came in between, so class 1 is checked again to make sure the
    // failure taken next is the one of this single check.
    ASSERT_FALSE(acces.VerifierEquipes(1));
    std::unique_ptr<TVerificateurEchecAcces> e = acces.CederEchec();
    ASSERT_NE(e, nullptr) << c.Nom;
    EXPECT_EQ(e->ReglesPrincipales, c.Regles) << c.Nom;
    EXPECT_EQ(e->Etape, EtapeEquipes) << c.Nom;
    EXPECT_EQ(e->Ressource, 1u) << c.Nom;
    EXPECT_EQ(e->GenreAssocie, GenreProfesseur) << c.Nom;
    EXPECT_EQ(e->RessourcesAssociees, c.Equipe) << c.Nom;
  }
}

// The checked kinds are 0 for the same half-day, 1 for the same day, 2 for the same or the next
// day, 4 for a maximum a half-day and 5 for a maximum a day. Failures count in this step when the
// courses would fit without the constraints.
TEST(VerificateurMatieres, ConstraintsBetweenSubjectsAndTheSubjectsTheyName) {
  constexpr std::uint32_t A = 1, B = 2;
  const struct {
    const char* Nom;
    std::int32_t Jours;
    std::function<void(TBaseVerification&)> Faire;
    TRegles Regles;  // 0: coherent in this step
    TIndices Matieres{}, Contraintes{};
  } cas[] = {
      {"not in the same half-day, one worked half-day", 1, [](TBaseVerification& b) {
         b.Jours[0].ApresMidiNonTravaille = true;
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         // A constraint between two different subjects shows up as two numbers, {1, 2}; a maximum
         // on one subject shows up as one. This explains the numbers expected in each row.
         ContrainteMatieres(b, A, B, 0);
       }, Rg({47}), {A, B}, {1, 2}},
      {"not in the same half-day, two half-days", 1, [](TBaseVerification& b) {
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         ContrainteMatieres(b, A, B, 0);
       }, 0},
      {"not on the same day, one day", 1, [](TBaseVerification& b) {
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         ContrainteMatieres(b, A, B, 1);
       }, Rg({47}), {A, B}, {1, 2}},
      {"not on the same or the next day, two days", 2, [](TBaseVerification& b) {
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         ContrainteMatieres(b, A, B, 2);
       }, Rg({47}), {A, B}, {1, 2}},
      {"not on the same or the next day, three days", 3, [](TBaseVerification& b) {
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         ContrainteMatieres(b, A, B, 2);
       }, 0},
      {"the first and last days are neighbours in a week of 7 days", 7, [](TBaseVerification& b) {
         // Five days of A, the day of B and its two neighbours make 8 days for a week of 7. If the
         // week did not wrap round, B on day 0 would have day 1 as its only neighbour and days 2
         // to 6 could take A.
         for (int i = 0; i < 5; ++i) CoursDeMatiere(b, 8, A);
         CoursDeMatiere(b, 8, B);
         ContrainteMatieres(b, A, B, 2);
       }, Rg({47}), {A, B}, {1, 2}},
      {"four days of A and one of B apart: the sets of days two by two apart find them", 7,
       [](TBaseVerification& b) {
         // Four days of A, one of B and two neighbours make exactly 7: with B on day 0, days 1 and
         // 6 stay without A, which goes on days 2 to 5.
         for (int i = 0; i < 4; ++i) CoursDeMatiere(b, 8, A);
         CoursDeMatiere(b, 8, B);
         ContrainteMatieres(b, A, B, 2);
       }, 0},
      {"a subject's maximum a half-day", 1, [](TBaseVerification& b) {
         // The one half-day has 4 places and could hold both courses; it is the subject's maximum
         // of 2 that leaves the second one out.
         b.Jours[0].ApresMidiNonTravaille = true;
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, A);
         ContrainteMatieres(b, A, A, 4, 2);
       }, Rg({47}), {A}, {1}},
      {"a subject's maximum a day", 2, [](TBaseVerification& b) {
         // Two places a day over two days make 4 of the 6 places asked, so the third course is
         // left out.
         for (int i = 0; i < 3; ++i) CoursDeMatiere(b, 2, A);
         ContrainteMatieres(b, A, A, 5, 2);
       }, Rg({47}), {A}, {1}},
      {"three subjects two by two apart: each pair fits, not the three", 2, [](TBaseVerification& b) {
         // Three subjects that must be on different days need three days. Taking the pairs one by
         // one would find two days enough each time, so the three have to be placed together.
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         CoursDeMatiere(b, 2, 3);
         ContrainteMatieres(b, A, B, 1);
         ContrainteMatieres(b, A, 3, 1);
         ContrainteMatieres(b, B, 3, 1);
       }, Rg({47}), {A, B, 3}, {1, 2, 3, 4, 5, 6}},
      {"kinds 3 and 6 are not checked", 1, [](TBaseVerification& b) {
         // Same layout as the first row, which fails with kind 0; here the two kinds leave the
         // courses free to share the half-day.
         b.Jours[0].ApresMidiNonTravaille = true;
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         ContrainteMatieres(b, A, B, 3);
         ContrainteMatieres(b, A, B, 6);
       }, 0},
      {"courses that do not fit even without the constraints", 1, [](TBaseVerification& b) {
         // 12 places are asked of a day of 8, so the courses fail whatever the constraints are,
         // and this step leaves them out.
         for (int i = 0; i < 5; ++i) CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         ContrainteMatieres(b, A, B, 0);
       }, 0},
      {"another class's constraint", 1, [](TBaseVerification& b) {
         // Again the layout of the first row, with the constraint attached to class 2 by the last
         // argument, so it must not weigh on class 1.
         b.Jours[0].ApresMidiNonTravaille = true;
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         ContrainteMatieres(b, A, B, 0, 0, 2);
       }, 0},
  };
  for (const auto& c : cas) {
    auto b = BaseVerif(c.Jours, 8);
    AjouterRessource(*b, GenreClasse, 1, "C");
    c.Faire(*b);
    TVerificateurAcces acces(b);
    const bool coherent = acces.VerifierMatieres(1);
    EXPECT_EQ(coherent, c.Regles == 0) << c.Nom;
    if (coherent) continue;
    std::unique_ptr<TVerificateurEchecAcces> e = acces.CederEchec();
    ASSERT_NE(e, nullptr) << c.Nom;
    EXPECT_EQ(e->ReglesPrincipales, c.Regles) << c.Nom;
    EXPECT_EQ(e->Etape, EtapeMatieres) << c.Nom;
    EXPECT_EQ(e->Matieres, c.Matieres) << c.Nom;
    EXPECT_EQ(e->ContraintesMatieres, c.Contraintes) << c.Nom;
  }
}

// A course of a subject for class 1 taught by teachers.
TCoursVerif& CoursDuProfesseur(TBaseVerification& b, std::int32_t duree, std::uint32_t matiere,
                               std::initializer_list<std::uint32_t> professeurs) {
  TCoursVerif& c = CoursDeMatiere(b, duree, matiere);
  // The links are added for the whole year, so the teacher takes part in the course in every week.
  for (const std::uint32_t p : professeurs) c.Liens.push_back({GenreProfesseur, p, Hebdo::Annee, 1});
  return c;
}

// Places a to b (both included) of the week.
std::vector<std::int32_t> Places(std::int32_t a, std::int32_t b) {
  // The list is empty when a is greater than b, as the loop then does not run.
  std::vector<std::int32_t> r;
  for (std::int32_t p = a; p <= b; ++p) r.push_back(p);
  return r;
}

void Indisponibles(TRessourceVerif& r, const std::vector<std::int32_t>& places) {
  // One entry per place, its first and last place being equal, so a list with gaps works as well
  // as a run of places.
  for (const std::int32_t p : places) r.Indisponibilites.push_back({p, p, Hebdo::Annee, true});
}

// The unavailabilities and limits of the teachers are added to the subjects' constraints. The
// failure is then narrowed to the subjects, constraints and teachers that suffice to cause it,
// which several rows check.
TEST(VerificateurMatieres, TheTeachersUnavailabilitiesAndLimitsTakePart) {
  constexpr std::uint32_t A = 1, B = 2, P = 1, Q = 2;
  const struct {
    const char* Nom;
    std::int32_t Jours, PlacesParJour;
    std::function<void(TBaseVerification&)> Faire;
    TRegles Regles;  // 0: coherent in this step
    TIndices Matieres{}, Contraintes{}, Professeurs{};
  } cas[] = {
      {"a teacher unavailable in the morning teaches two subjects apart", 1, 8, [](TBaseVerification& b) {
         // The teacher has the afternoon alone, and two subjects that must be in different
         // half-days need two.
         Indisponibles(b.Professeurs[0], Places(0, 3));
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, B, {P});
         ContrainteMatieres(b, A, B, 0);
       }, Rg({44, 47}), {A, B}, {1, 2}, {P}},
      {"the same teacher free on another day", 2, 8, [](TBaseVerification& b) {
         Indisponibles(b.Professeurs[0], Places(0, 3));
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, B, {P});
         ContrainteMatieres(b, A, B, 0);
       }, 0},
      {"two teachers each unavailable in half of the afternoon: only the places common to both count",
       1, 8, [](TBaseVerification& b) {
         // No place is barred to both teachers, so the afternoon stays usable: A can go in the
         // morning and B, with Q, on places 4 and 5. Adding up the two absences would wrongly
         // close all four afternoon places.
         Indisponibles(b.Professeurs[0], Places(4, 5));
         Indisponibles(b.Professeurs[1], Places(6, 7));
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, B, {Q});
         ContrainteMatieres(b, A, B, 0);
       }, 0},
      {"every teacher of a subject unavailable on the same day", 2, 8, [](TBaseVerification& b) {
         // At most 2 places of A a half-day means one course in each, so the four courses need
         // four half-days. The second day is closed to both teachers and two half-days remain.
         Indisponibles(b.Professeurs[0], Places(8, 15));
         Indisponibles(b.Professeurs[1], Places(8, 15));
         for (const std::uint32_t p : {P, P, Q, Q}) CoursDuProfesseur(b, 2, A, {p});
         ContrainteMatieres(b, A, A, 4, 2);
       }, Rg({44, 47}), {A}, {1}, {P, Q}},
      {"narrowed to the teacher whose own unavailabilities leave no room", 2, 8, [](TBaseVerification& b) {
         // P has no free place in the two days, while Q's two courses could take the two half-days
         // of the first day. P is enough to explain the failure, so Q must not be named.
         Indisponibles(b.Professeurs[0], Places(0, 15));
         Indisponibles(b.Professeurs[0], Places(0, 3));
         Indisponibles(b.Professeurs[1], Places(8, 15));
         for (const std::uint32_t p : {P, P, Q, Q}) CoursDuProfesseur(b, 2, A, {p});
         ContrainteMatieres(b, A, A, 4, 2);
       }, Rg({44, 47}), {A}, {1}, {P}},
      {"narrowed to the subject that fails alone with the teacher", 2, 12, [](TBaseVerification& b) {
         // P keeps places 6 to 11, a single half-day, for two courses of A limited to one a
         // half-day. That alone fails, so Q, subject B and B's constraint must all drop out of the
         // explanation.
         Indisponibles(b.Professeurs[0], Places(0, 5));
         Indisponibles(b.Professeurs[0], Places(12, 23));
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, A, {Q});
         CoursDuProfesseur(b, 2, B, {P});
         ContrainteMatieres(b, A, A, 4, 2);
         ContrainteMatieres(b, B, B, 5, 8);
       }, Rg({44, 47}), {A}, {1}, {P}},
      {"a teacher's hour maximum a day", 3, 8, [](TBaseVerification& b) {
         // A and B must be two days apart, so with three days one goes on the first and the other
         // on the last. The three courses of B make 6 places in one day, above the teacher's 4,
         // though the 10 places in all are under 3 * 4.
         b.Professeurs[0].Limites.MaxHeuresParJour = 4;
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, A, {P});
         for (int i = 0; i < 3; ++i) CoursDuProfesseur(b, 2, B, {P});
         ContrainteMatieres(b, A, B, 2);
       }, Rg({4}), {A, B}, {1, 2}, {P}},
      {"the same courses without the teacher's maximum", 3, 8, [](TBaseVerification& b) {
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, A, {P});
         for (int i = 0; i < 3; ++i) CoursDuProfesseur(b, 2, B, {P});
         ContrainteMatieres(b, A, B, 2);
       }, 0},
      // In record order X would take half of a half-day that the two
      // courses of A need; the courses tied to the most courses go first.
      {"a teacher's courses, those tied by constraints to most courses first", 1, 8,
       [](TBaseVerification& b) {
         // Placed in the order recorded, subject 3 and one A would share the morning, the other A
         // would take the afternoon and B would have nowhere to go. With both A first, they fill
         // one half-day, and B and subject 3 share the other.
         CoursDuProfesseur(b, 2, 3, {P});
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, B, {P});
         // A maximum of 99 cannot bind in a day of 8 places; it serves to bring subject 3 into the
         // check.
         ContrainteMatieres(b, 3, 3, 5, 99);
         ContrainteMatieres(b, A, B, 0);
       }, 0},
      {"a teacher's guaranteed free day", 3, 8, [](TBaseVerification& b) {
         // One course of A a day takes two days, and B needs a day without A: three days in all,
         // where the free day leaves two.
         b.Professeurs[0].Limites.JoursLibresGarantis = 1;
         CoursDuProfesseur(b, 2, A, {P});
         CoursDuProfesseur(b, 2, B, {P});
         ContrainteMatieres(b, A, B, 1);
         ContrainteMatieres(b, A, A, 5, 2);
         CoursDuProfesseur(b, 2, A, {P});
       }, Rg({12}), {A, B}, {1, 2, 3}, {P}},
  };
  for (const auto& c : cas) {
    auto b = BaseVerif(c.Jours, c.PlacesParJour);
    AjouterRessource(*b, GenreClasse, 1, "C");
    AjouterRessource(*b, GenreProfesseur, P, "P");
    AjouterRessource(*b, GenreProfesseur, Q, "Q");
    c.Faire(*b);
    // This copy is taken after the case has been set up. It lets the size test below show that the
    // check adds no unavailability to the base it shares.
    const TBaseVerification avant = *b;
    TVerificateurAcces acces(b);
    const bool coherent = acces.VerifierMatieres(1);
    EXPECT_EQ(coherent, c.Regles == 0) << c.Nom;
    EXPECT_EQ(b->Professeurs[0].Indisponibilites.size(), avant.Professeurs[0].Indisponibilites.size()) << c.Nom;
    if (coherent) continue;
    std::unique_ptr<TVerificateurEchecAcces> e = acces.CederEchec();
    ASSERT_NE(e, nullptr) << c.Nom;
    EXPECT_EQ(e->ReglesPrincipales, c.Regles) << c.Nom;
    EXPECT_EQ(e->Etape, EtapeMatieres) << c.Nom;
    EXPECT_EQ(e->Matieres, c.Matieres) << c.Nom;
    EXPECT_EQ(e->ContraintesMatieres, c.Contraintes) << c.Nom;
    // An empty list of teachers goes with the kind GenreCoursVerif, the value of a failure without
    // associated resource.
    EXPECT_EQ(e->GenreAssocie, c.Professeurs.empty() ? GenreCoursVerif : std::uint8_t{GenreProfesseur}) << c.Nom;
    EXPECT_EQ(e->RessourcesAssociees, c.Professeurs) << c.Nom;
  }
}

// A parent course of class 1 and its children, one of each subject given.
void Freres(TBaseVerification& b, std::int32_t dureePere, std::initializer_list<std::uint32_t> matieres,
            std::uint32_t professeur = 0) {
  // The parent has subject 0, so it belongs to neither of the constrained subjects; the children
  // carry those.
  TCoursVerif& pere = CoursDeMatiere(b, dureePere, 0);
  pere.Parente = CoursParent;
  // The number is copied before the loop because adding the children can move the courses in
  // memory and leave pere dangling. Children refer to their parent by this number.
  const std::uint32_t numero = pere.Numero;
  for (const std::uint32_t m : matieres) {
    TCoursVerif& fils = CoursDeMatiere(b, 2, m);
    // A teacher number of 0 means the children have no teacher link.
    if (professeur != 0) fils.Liens.push_back({GenreProfesseur, professeur, Hebdo::Annee, 1});
    fils.Parente = CoursFils;
    fils.CoursPere = numero;
  }
}

TEST(VerificateurMatieres, TheChildrenOfOneParentShareItsHalfDay) {
  constexpr std::uint32_t A = 1, B = 2;
  const struct {
    const char* Nom;
    std::function<void(TBaseVerification&)> Faire;
    TRegles Regles;  // 0: coherent in this step
    TIndices Matieres{}, Cours{};
  } cas[] = {
      // Apart, the children would go one to each half-day with a course of
      // their subject; together they close their half-day to both.
      {"two children of one parent, with a course of each subject", [](TBaseVerification& b) {
         // The children put both A and B in one half-day, so the separate courses of A and B would
         // have to share the other, which the constraint forbids. The parent has number 1; the
         // failure names the two children, 2 and 3, and the courses 4 and 5, without the parent.
         Freres(b, 2, {A, B});
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         ContrainteMatieres(b, A, B, 0);
       }, Rg({47}), {A, B}, {2, 3, 4, 5}},
      {"the same children of two parents", [](TBaseVerification& b) {
         // Each child can now go its own way: both courses of A in one half-day and both of B in
         // the other.
         Freres(b, 2, {A});
         Freres(b, 2, {B});
         CoursDeMatiere(b, 2, A);
         CoursDeMatiere(b, 2, B);
         ContrainteMatieres(b, A, B, 0);
       }, 0},
      // Together the children take the parent's duration only: a course
      // of C (at most 2 places a half-day) still fits beside them.
      {"children take no more than their parent's duration", [](TBaseVerification& b) {
         // The parent's 2 places and a course of subject 3 fill a half-day of 4. Counted one by
         // one, the children would take all 4, and the second course of subject 3, limited to one
         // a half-day, would have no place.
         AjouterRessource(b, GenreProfesseur, 1, "P");
         Freres(b, 2, {A, B}, 1);
         CoursDuProfesseur(b, 2, 3, {1});
         CoursDuProfesseur(b, 2, 3, {1});
         ContrainteMatieres(b, A, A, 5, 99);
         ContrainteMatieres(b, B, B, 5, 99);
         ContrainteMatieres(b, 3, 3, 4, 2);
       }, 0},
  };
  for (const auto& c : cas) {
    auto b = BaseVerif(1, 8);
    AjouterRessource(*b, GenreClasse, 1, "C");
    c.Faire(*b);
    TVerificateurAcces acces(b);
    const bool coherent = acces.VerifierMatieres(1);
    EXPECT_EQ(coherent, c.Regles == 0) << c.Nom;
    if (coherent) continue;
    std::unique_ptr<TVerificateurEchecAcces> e = acces.CederEchec();
    ASSERT_NE(e, nullptr) << c.Nom;
    EXPECT_EQ(e->ReglesPrincipales, c.Regles) << c.Nom;
    EXPECT_EQ(e->Matieres, c.Matieres) << c.Nom;
    EXPECT_EQ(e->Cours, c.Cours) << c.Nom;
  }
}

TEST(ZonesVerificateur, SetsOfDaysTwoByTwoApart) {
  // Day d is bit d, so days 0, 2 and 4 give 1 + 4 + 16 = 21.
  const auto ensemble = [](std::initializer_list<int> jours) {
    std::uint8_t r = 0;
    for (const int d : jours) r = static_cast<std::uint8_t>(r | (1u << d));
    return r;
  };
  // The sets are the largest ones: {0, 2} is absent because {0, 2, 4} contains it. Closeness goes
  // by the calendar, so days 1 and 3 remain apart when day 2 is not worked. The order of the list
  // matters too, since whole vectors are compared.
  const struct {
    const char* Nom;
    std::int32_t Jours;
    std::vector<int> NonTravailles;
    std::vector<std::uint8_t> Ensembles;
  } cas[] = {
      {"five days", 5, {}, {ensemble({0, 2, 4}), ensemble({0, 3}), ensemble({1, 3}), ensemble({1, 4})}},
      {"the middle day not worked", 5, {2},
       {ensemble({0, 3}), ensemble({0, 4}), ensemble({1, 3}), ensemble({1, 4})}},
      {"seven days: the last and the first are neighbours", 7, {},
       {ensemble({0, 2, 4}), ensemble({0, 2, 5}), ensemble({0, 3, 5}), ensemble({1, 3, 5}),
        ensemble({1, 3, 6}), ensemble({1, 4, 6}), ensemble({2, 4, 6})}},
      {"one day", 1, {}, {ensemble({0})}},
  };
  for (const auto& c : cas) {
    auto b = BaseVerif(c.Jours, 8);
    for (const int d : c.NonTravailles) {
      // Both halves are closed, which takes the whole day out of the sets.
      b->Jours[static_cast<std::size_t>(d)].MatinNonTravaille = true;
      b->Jours[static_cast<std::size_t>(d)].ApresMidiNonTravaille = true;
    }
    TVerificateur v(b);
    EXPECT_EQ(v.Zones().CombinaisonsDeuxJours(), c.Ensembles) << c.Nom;
  }
}

// ---- Course step

struct CasCours {
  const char* Nom;
  // Receives the base and a reference to its one course. It must not add courses, as growing the
  // list could invalidate that reference.
  std::function<void(TBaseVerification&, TCoursVerif&)> Faire;
  TRegles Regles;  // of the last failure; 0 when the course has a place
  // The number of failures recorded for the course, compared only when no place is found.
  std::size_t Echecs = 0;
};

TEST(VerificateurCours, EachObstacleAndTheNarrowing) {
  using B = TBaseVerification;
  using C = TCoursVerif;
  const TRegles indispos = Regles::IndisponibilitesCours;
  const CasCours cas[] = {
      {"a place is free", [](B&, C&) {}, 0},
      {"one worked day with places 2 and 5 taken", [](B& b, C& c) {
         // The free runs are 0 to 1, 3 to 4 and 6 to 7, each of 2 places, one short of the course.
         c.Duree = 3;
         Indisponible(c.Indisponibilites, {2, 5});
         (void)b;
       }, indispos | Rg({47}), 1},
      {"the teacher's unavailabilities count", [](B& b, C& c) {
         // The same gaps on the teacher's side give the same result, because the course is linked
         // to teacher 1.
         c.Duree = 3;
         Indisponible(b.Professeurs[0].Indisponibilites, {2, 5});
       }, indispos | Rg({47}), 1},
      {"a course longer than the day", [](B&, C& c) { c.Duree = 9; }, indispos | Rg({47}), 1},
      {"breaks only in the way of the unavailabilities", [](B& b, C& c) {
         // Free places 0..3 only, the morning break at 2: 3 places cross it.
         b.RecreationMatin = 2;
         // The break falls between places 1 and 2. Starts 0 and 1 are the only ones inside the
         // free places, and both cross it; the closed places 4 to 7 would have offered a start
         // clear of it, so both causes are named.
         c.AvecInterClasse = true;
         c.Duree = 3;
         Indisponible(c.Indisponibilites, {4, 5, 6, 7});
       }, indispos | Rg({20}), 1},
      {"breaks in the way with or without unavailabilities", [](B& b, C& c) {
         // Starts 0 and 1 cross the break at 2, starts 2 and 3 the one at 6, and no later start
         // holds 5 places. The breaks block the course by themselves, so the last of the two
         // failures leaves the unavailabilities out.
         b.RecreationMatin = 2;
         b.RecreationApresMidi = 6;
         c.AvecInterClasse = true;
         c.Duree = 5;
       }, Rg({20}), 2},
      {"a course that need not respect breaks", [](B& b, C& c) {
         b.RecreationMatin = 2;
         b.RecreationApresMidi = 6;
         c.Duree = 5;
       }, 0},
      {"a 2-place course starting at the break does not cross it", [](B& b, C& c) {
         // Start 1 would straddle the break, but places 2 and 3 begin right at it and are free.
         b.RecreationMatin = 2;
         c.AvecInterClasse = true;
         c.Duree = 2;
         Indisponible(c.Indisponibilites, {0, 4, 5, 6, 7});
       }, 0},
      {"the midday break", [](B& b, C& c) {
         b.GestionDemiPension = true;
         b.DebutMidi = 3;
         b.FinMidi = 5;
         c.Duree = 4;
         // Places 2 to 5 are free, so the only possible start is 2, which covers the whole midday
         // window of places 3 and 4.
         Indisponible(c.Indisponibilites, {0, 1, 6, 7});
       }, indispos | Rg({40}), 1},
      {"a course longer than the smallest half-day ignores the midday break", [](B& b, C& c) {
         b.GestionDemiPension = true;
         b.DebutMidi = 3;
         b.FinMidi = 5;
         // Starts 0, 1 and 2 all cover places 3 and 4, so the course could never be placed if the
         // midday break applied to it.
         c.Duree = 6;
       }, 0},
      {"either week: fits the second week only", [](B& b, C& c) {
         b.SemainesA = Hebdo::Seule(1);
         b.SemainesB = Hebdo::Seule(2);
         c.Periode = SemaineQ;
         // The course may go in either week. Week 1 is closed from place 0 to 7, so a place in
         // week 2 alone has to be enough.
         c.ChoixSemaine = 3;
         c.Duree = 3;
         c.Indisponibilites.push_back({0, 7, Hebdo::Seule(1), true});
       }, 0},
      {"either week: fits neither", [](B& b, C& c) {
         b.SemainesA = Hebdo::Seule(1);
         b.SemainesB = Hebdo::Seule(2);
         c.Periode = SemaineQ;
         c.ChoixSemaine = 3;
         c.Duree = 3;
         c.Indisponibilites.push_back({0, 7, Hebdo::Intervalle(1, 2), true});
       }, indispos | Rg({47}), 1},
      {"weeks outside the displayed period are not checked", [](B& b, C& c) {
         b.SemainesAffichees = Hebdo::Intervalle(1, 10);
         c.DomainePotentiel = Hebdo::Intervalle(20, 30);
         // Nine places cannot fit in a day of 8, so the row would fail if weeks 20 to 30 were
         // checked at all.
         c.Duree = 9;
       }, 0},
      // The afternoon (places 4 to 7) not worked: a course placed there
      // stands where none of its resources can be, though it could be
      // placed in the morning.
      {"a placed course on the closed afternoon", [](B& b, C& c) {
         b.Jours[0].ApresMidiNonTravaille = true;
         // The course lasts 2 places, so it stands on 5 and 6, both in the closed afternoon. A
         // placed course is judged where it stands, not on whether another place exists.
         c.Place = 5;
       }, Rg({52}), 1},
      {"a placed course reaching into the closed afternoon", [](B& b, C& c) {
         b.Jours[0].ApresMidiNonTravaille = true;
         // Place 3 is in the morning, but the second place of the course, 4, is closed.
         c.Place = 3;
       }, Rg({52}), 1},
      {"a placed course in the worked morning", [](B& b, C& c) {
         b.Jours[0].ApresMidiNonTravaille = true;
         c.Place = 1;
       }, 0},
      // The midday window (places 4 and 5) stays open, as the engine and
      // the grids leave it: only the afternoon from its end is closed.
      {"a placed course in the midday window before the closed afternoon", [](B& b, C& c) {
         b.DebutMidi = 4;
         b.FinMidi = 6;
         b.Jours[0].ApresMidiNonTravaille = true;
         // The course covers 4 and 5, the two places of the window, and ends just before the
         // closed part starts at 6. Starting at 5 in the next row, it reaches 6 and fails.
         c.Place = 4;
       }, 0},
      {"a placed course running from the midday window into the closed afternoon", [](B& b, C& c) {
         b.DebutMidi = 4;
         b.FinMidi = 6;
         b.Jours[0].ApresMidiNonTravaille = true;
         c.Place = 5;
       }, Rg({52}), 1},
  };
  for (const CasCours& c : cas) {
    auto b = BaseVerif(1, 8);
    AjouterRessource(*b, GenreProfesseur, 1, "P");
    AjouterRessource(*b, GenreClasse, 1, "C");
    TCoursVerif& cours = AjouterCoursVerif(*b, 2, {{GenreProfesseur, 1}, {GenreClasse, 1}});
    c.Faire(*b, cours);
    TVerificateurAcces acces(b);
    // The argument is the position of the course in the base, from 0, whereas the failure names it
    // by its number, 1.
    const bool trouve = acces.VerifierCours(0);
    EXPECT_EQ(trouve, c.Regles == 0) << c.Nom;
    if (trouve) continue;
    const TVEchec* e = acces.Verificateur()->DernierEchec();
    ASSERT_NE(e, nullptr) << c.Nom;
    EXPECT_EQ(e->Regles, c.Regles) << c.Nom;
    EXPECT_EQ(acces.Verificateur()->NombreEchecs(), c.Echecs) << c.Nom;
    EXPECT_EQ(e->GenreRessource, GenreCoursVerif) << c.Nom;
    EXPECT_EQ(e->Cours, TIndices{1}) << c.Nom;
  }
}

// ---- Runs of the facade

class HoteEnregistreur : public IHoteVerificateur {
 public:
  void Progresser(std::int32_t valeur) override { valeurs.push_back(valeur); }
  // Answers yes at one question only, the one whose rank equals arreterA. The count starts at 0
  // and goes up, so the default of -1 is not met.
  bool Interrompu() override { return ++questions == arreterA; }
  std::vector<std::int32_t> valeurs;
  int questions = 0;
  int arreterA = -1;
};

std::shared_ptr<TBaseVerification> QuatreProfesseursDontLeTroisiemeEchoue() {
  auto b = BaseVerif(5, 8);
  for (std::uint32_t p = 1; p <= 4; ++p) {
    AjouterRessource(*b, GenreProfesseur, p, "P" + std::to_string(p));
    // Eleven courses of 4 make 44 places for the 40 of the week; the other teachers have 8 places
    // each and pass.
    for (int i = 0; i < (p == 3 ? 11 : 2); ++i) AjouterCoursVerif(*b, 4, {{GenreProfesseur, p}});
  }
  return b;
}

TEST(VerificateurAcces, ProgressAndOneSnapshotPerFailingResource) {
  // The host is declared before the facade, so it is destroyed after it and the pointer given to
  // DefinirHote remains valid.
  HoteEnregistreur hote;
  TVerificateurAcces acces(QuatreProfesseursDontLeTroisiemeEchoue());
  acces.DefinirHote(&hote);
  std::unique_ptr<TGroupementEchecs> groupes;
  EXPECT_FALSE(acces.VerifierOccupations(GenreProfesseur, groupes));
  EXPECT_EQ(hote.valeurs, (std::vector<std::int32_t>{0, 25, 50, 75, 75, 100}));
  ASSERT_NE(groupes, nullptr);
  ASSERT_EQ(groupes->size(), 1u);
  const auto& [categorie, liste] = *groupes->begin();
  // Category 1 is the one that rule 47 alone gives in the rule set test above.
  EXPECT_EQ(categorie, 1);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]->Ressource, 3u);
  EXPECT_EQ(liste[0]->Etape, EtapeOccupation);
  // A collecting run goes on past the failure to the fourth teacher, so it has ended here, unlike
  // the stopped run tested further down.
  EXPECT_FALSE(acces.Verificateur()->EnCours());
  // Checking again the one resource: from 0 straight to 100.
  hote.valeurs.clear();
  EXPECT_FALSE(acces.VerifierOccupation(GenreProfesseur, 3));
  EXPECT_EQ(hote.valeurs, (std::vector<std::int32_t>{0, 100}));
  std::unique_ptr<TVerificateurEchecAcces> cede = acces.CederEchec();
  ASSERT_NE(cede, nullptr);
  EXPECT_EQ(cede->ReglesPrincipales, Rg({47}));
  // A check that passes right after a failed one must answer true: the earlier failure does not
  // carry over.
  EXPECT_TRUE(acces.VerifierOccupation(GenreProfesseur, 2));
}

TEST(VerificateurAcces, NothingToCheckAnswersTrueWithProgress100) {
  // None of these kinds has a resource in the base. The single progress value is 100, with no 0
  // before it, and no grouping is created.
  for (const std::uint8_t genre : {GenreProfesseur, GenreClasse, GenreSalle, GenreGroupe}) {
    HoteEnregistreur hote;
    TVerificateurAcces acces(BaseVerif(5, 8));
    acces.DefinirHote(&hote);
    std::unique_ptr<TGroupementEchecs> groupes;
    EXPECT_TRUE(acces.VerifierOccupations(genre, groupes));
    EXPECT_EQ(groupes, nullptr);
    EXPECT_EQ(hote.valeurs, std::vector<std::int32_t>{100});
  }
}

TEST(VerificateurAcces, AnInterruptionKeepsTheRunWhereItStopped) {
  HoteEnregistreur hote;
  hote.arreterA = 3;
  TVerificateurAcces acces(QuatreProfesseursDontLeTroisiemeEchoue());
  acces.DefinirHote(&hote);
  // Without collecting, the run stops at the failure and keeps it.
  EXPECT_FALSE(acces.Verificateur()->VerifierRessources(GenreProfesseur, EtapeOccupation, nullptr, 0));
  EXPECT_TRUE(acces.Verificateur()->EnCours());
  EXPECT_EQ(acces.Verificateur()->Indice(), 2);
  // This gives a plain pointer that the test reads without deleting, whereas CederEchec gives a
  // unique_ptr.
  TVerificateurEchecAcces* e = acces.PrendreEchec();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Ressource, 3u);
  // Asked to stop after the first two: the state stays on the second.
  hote.questions = 0;
  hote.arreterA = 2;
  std::unique_ptr<TGroupementEchecs> groupes;
  // True here means that no failure was met before the stop. The third teacher, who fails, has not
  // been reached, so an interrupted run does not show that the base is coherent.
  EXPECT_TRUE(acces.VerifierOccupations(GenreProfesseur, groupes));
  EXPECT_EQ(acces.Verificateur()->Indice(), 1);
  // The next check starts from the first element again.
  hote.arreterA = -1;
  EXPECT_FALSE(acces.VerifierOccupations(GenreProfesseur, groupes));
  ASSERT_NE(groupes, nullptr);
}

TEST(VerificateurAcces, ANewCopyOfTheBaseAfterACorrectionIsCheckedAgain) {
  auto avant = QuatreProfesseursDontLeTroisiemeEchoue();
  TVerificateurAcces acces(avant);
  EXPECT_FALSE(acces.VerifierOccupation(GenreProfesseur, 3));
  // The correction: the third teacher's extra courses removed; the first
  // copy is gone.
  auto apres = std::make_shared<TBaseVerification>(*avant);
  // Teacher 3 has courses 5 to 15. Removing the even numbers leaves six courses, 24 places, which
  // fit in the week.
  std::erase_if(apres->Cours, [](const TCoursVerif& c) { return c.Liens[0].Ressource == 3 && c.Numero % 2 == 0; });
  avant.reset();
  acces.DefinirBase(apres);
  EXPECT_TRUE(acces.VerifierOccupation(GenreProfesseur, 3));
  // The failure found on the first base must be gone after a check that passes.
  EXPECT_EQ(acces.PrendreEchec(), nullptr);
}

TEST(VerificateurAcces, ABaseWithoutIncoherencePassesEveryStep) {
  auto b = BaseVerif(5, 8);
  b->RecreationMatin = 2;
  b->GestionDemiPension = true;
  for (std::uint32_t n = 1; n <= 3; ++n) {
    AjouterRessource(*b, GenreProfesseur, n, "P");
    AjouterRessource(*b, GenreClasse, n, "C");
    AjouterRessource(*b, GenreSalle, n, "S");
    // Four days at 6 places leave the teacher 24 places for 12 asked, so the limits are active
    // without being exceeded.
    b->Professeurs.back().Limites.MaxHeuresParJour = 6;
    b->Professeurs.back().Limites.JoursLibresGarantis = 1;
    for (int i = 0; i < 6; ++i)
      AjouterCoursVerif(*b, 2, {{GenreProfesseur, n}, {GenreClasse, n}, {GenreSalle, n}})
          .Matiere = 1 + static_cast<std::uint32_t>(i % 2);
  }
  // Each class has three courses of each subject, and the half-days are numerous enough to keep
  // the two subjects apart.
  ContrainteMatieres(*b, 1, 2, 0, 0, 0);
  TVerificateurAcces acces(b);
  std::unique_ptr<TGroupementEchecs> groupes;
  // The grouping pointer is passed from one step to the next and must stay null throughout, since
  // a run without failure creates none.
  for (const std::uint8_t genre : {GenreProfesseur, GenreClasse, GenreSalle}) {
    EXPECT_TRUE(acces.VerifierOccupations(genre, groupes)) << int{genre};
    EXPECT_EQ(groupes, nullptr);
  }
  EXPECT_TRUE(acces.VerifierTousServices(groupes));
  EXPECT_EQ(groupes, nullptr);
  EXPECT_TRUE(acces.VerifierToutesMatieres(groupes));
  EXPECT_EQ(groupes, nullptr);
  EXPECT_TRUE(acces.VerifierTousCours(groupes));
  EXPECT_EQ(groupes, nullptr);
}

}  // namespace
}  // namespace zem
