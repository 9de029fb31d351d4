// The key comparators: their orders, the exact -1/0/1 contract, and that they
// never change what they compare.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "store/ChampsDeTest.h"
#include "store/Comparai.h"

namespace zem {
namespace {

using tests::Brut;
using tests::Compte;
using tests::Octets;

// Characters alone, with no length byte and no closing zero, for comparators told by the key
// length how far to read. A zero inside the string is kept, since the copy goes by the string's
// size.
Octets Texte(const std::string& s) { return Octets(s.begin(), s.end()); }

// Copies the first ten bytes of the long double, which hold the value in the 80-bit format of x86;
// the bytes after them are padding with no set value. ReelsPrecisionEtendue needs that format: 1 +
// 1e-18 rounds to 1 in a double, but not here, where the step just above 1 is about 1.1e-19.
Octets Reel(long double v) {
  Octets o(10);
  std::memcpy(o.data(), &v, 10);
  return o;
}

// The seven-byte set of weeks. Week n is bit n % 8 of byte n / 8, so week 52 is bit 4 of byte 6.
// This is why 0x01 in byte 0 (bit 0) and 0xE0 in byte 6 (bits 53 to 55) stand for no week in
// DomainesHorsSemaines.
Octets Domaine(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d(semaines);
  return Octets(d.Octets.begin(), d.Octets.end());
}

// One call of a comparator and its result. attendu is the sign for (a, b); the test derives the
// one for (b, a) itself, so a case is written in one direction only.
struct CasComparaison {
  const char* nom;
  TComparateur comparateur;
  Octets a;
  Octets b;
  // Passed on as it stands, and not always the size of the fields: it counts bytes for the array
  // comparators and characters for ComparaisonNString, where DUPONTEL and dupontal are equal over
  // 6 and differ at the seventh.
  std::uint32_t longueur;
  int attendu;
};

// googletest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing case would be printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const CasComparaison& c) { return os << c.nom; }

class Comparaison : public ::testing::TestWithParam<CasComparaison> {};

// Calls the comparator both ways round, because a sorted index needs the two answers to agree: one
// that said 1 in both directions would give no order at all.
TEST_P(Comparaison, DonneLeSigneAttenduEtSonOppose) {
  const CasComparaison& c = GetParam();
  // Room after the fields, so that an unused key length reads nothing outside.
  Octets a = c.a, b = c.b;
  // StringVide shows the need: its field is one byte long but its key length is 16, so the buffer
  // grows to 17 bytes. The resize works on copies because the case is const.
  a.resize(a.size() + 16, 0);
  b.resize(b.size() + 16, 0);
  EXPECT_EQ(c.comparateur(a.data(), b.data(), c.longueur), c.attendu);
  // For equal fields -0 is 0, so the same line serves them.
  EXPECT_EQ(c.comparateur(b.data(), a.data(), c.longueur), -c.attendu);
}

// Day numbers written out: the cases are built before any test runs.
constexpr TDateTime k1erJanvier = 39814;  // 1 January 2009
// 30 days after the first, still in the same month: ComparaisonMois must give 0 for the pair where
// ComparaisonDates gives -1.
constexpr TDateTime k31Janvier = 39844;   // 31 January 2009
// One day after k31Janvier but in the next month, so ComparaisonMois must give -1.
constexpr TDateTime k1erFevrier = 39845;  // 1 February 2009
// One day before k1erJanvier. Month 12 against month 1 would give 1 if the year were left out; the
// expected -1 shows that the year counts first.
constexpr TDateTime k31Decembre = 39813;  // 31 December 2008
// 39814 + 365 + 14: the same day and month as k15Janvier, so that the year alone separates them.
constexpr TDateTime k15Janvier2010 = 40193;
// 39814 + 14, the earlier date of MoisAnneesDifferentes.
constexpr TDateTime k15Janvier = 39828;

using namespace Comparai;

// Array lengths count bytes: {5, 0xFFFFFFFF} against {5, 1} gives 0 over 4 bytes, where only the
// two 5s are read, and 1 over 8. ComparaisonCardinaux and ComparaisonString ignore the length,
// hence their cases that pass 0. Domains are decided at the first week held by one side alone, and
// its holder comes first: {3, 9} goes before {5, 9}, {1, 52} before {1}, and an empty domain after
// {40}. The lambda at the end makes nom part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, Comparaison,
    ::testing::Values(
        CasComparaison{
            "OctetsCroissants", ComparaisonCaracteres, {0x61, 0x62}, {0x61, 0x63}, 2, -1},
        CasComparaison{
            "OctetsDecroissants", ComparaisonCaracteresInverses, {0x61, 0x62}, {0x61, 0x63}, 2, 1},
        CasComparaison{
            "OctetsLongueurNulle", ComparaisonCaracteres, {0x61, 0x62}, {0x61, 0x63}, 0, 0},
        CasComparaison{
            "OctetsInversesLongueurNulle", ComparaisonCaracteresInverses, {0x61}, {0x62}, 0, 0},
        CasComparaison{"OctetsNonSignes", ComparaisonCaracteres, {0xFF}, {0x01}, 1, 1},
        CasComparaison{"ZeroTerminalArretAuZeroCommun",
                       ComparaisonChainesAZeroTerminal,
                       {'a', 'b', 0, 'x', 'y'},
                       {'a', 'b', 0, 'z', 'w'},
                       5,
                       0},
        CasComparaison{"ZeroTerminalSurLaLongueur", ComparaisonChainesAZeroTerminal, Texte("abc"),
                       Texte("abd"), 2, 0},
        CasComparaison{"ZeroTerminalDifference", ComparaisonChainesAZeroTerminal, Texte("abc"),
                       Texte("abd"), 3, -1},
        CasComparaison{"ZeroTerminalNonSigne", ComparaisonChainesAZeroTerminal, Texte("é"),
                       Texte("z"), 1, 1},
        CasComparaison{"AlphabetiqueSansCasse", ComparaisonAlphabetique, Texte("abcé"),
                       Texte("ABCÉ"), 4, 0},
        CasComparaison{"AlphabetiqueOrdre", ComparaisonAlphabetique, Texte("abd"), Texte("ABC"), 3,
                       1},
        CasComparaison{"Booleens", ComparaisonBooleens, {0}, {1}, 1, -1},
        CasComparaison{"BooleensInverses", ComparaisonBooleensInverses, {0}, {1}, 1, 1},
        CasComparaison{"TableauxBooleens", ComparaisonTableauxBooleens, {1, 0}, {1, 1}, 2, -1},
        CasComparaison{
            "TableauxBooleensInverses", ComparaisonTableauxBooleensInverses, {1, 0}, {1, 1}, 2, 1},
        CasComparaison{"MotsNonSignes", ComparaisonMots, Brut<std::uint16_t>({0xFFFF}),
                       Brut<std::uint16_t>({1}), 2, 1},
        CasComparaison{"MotsInverses", ComparaisonMotsInverses, Brut<std::uint16_t>({0xFFFF}),
                       Brut<std::uint16_t>({1}), 2, -1},
        CasComparaison{"TableauxMots", ComparaisonTableauxMots, Brut<std::uint16_t>({1, 2}),
                       Brut<std::uint16_t>({1, 3}), 4, -1},
        CasComparaison{"TableauxMotsPremierSeul", ComparaisonTableauxMots,
                       Brut<std::uint16_t>({1, 2}), Brut<std::uint16_t>({1, 3}), 2, 0},
        CasComparaison{"TableauxMotsInverses", ComparaisonTableauxMotsInverses,
                       Brut<std::uint16_t>({1, 2}), Brut<std::uint16_t>({1, 3}), 4, 1},
        CasComparaison{"CardinauxNonSignes", ComparaisonCardinaux,
                       Brut<std::uint32_t>({0xFFFFFFFF}), Brut<std::uint32_t>({1}), 4, 1},
        CasComparaison{"CardinauxLongueurIgnoree", ComparaisonCardinaux, Brut<std::uint32_t>({2}),
                       Brut<std::uint32_t>({1}), 0, 1},
        CasComparaison{"CardinauxInverses", ComparaisonCardinauxInverses,
                       Brut<std::uint32_t>({0xFFFFFFFF}), Brut<std::uint32_t>({1}), 4, -1},
        CasComparaison{"TableauxCardinaux", ComparaisonTableauxCardinaux,
                       Brut<std::uint32_t>({5, 0xFFFFFFFF}), Brut<std::uint32_t>({5, 1}), 8, 1},
        CasComparaison{"TableauxCardinauxPremierSeul", ComparaisonTableauxCardinaux,
                       Brut<std::uint32_t>({5, 0xFFFFFFFF}), Brut<std::uint32_t>({5, 1}), 4, 0},
        CasComparaison{"TableauxCardinauxInverses", ComparaisonTableauxCardinauxInverses,
                       Brut<std::uint32_t>({5, 0xFFFFFFFF}), Brut<std::uint32_t>({5, 1}), 8, -1},
        CasComparaison{"EntiersSignes", ComparaisonEntiers, Brut<std::int32_t>({-1}),
                       Brut<std::int32_t>({1}), 4, -1},
        CasComparaison{"EntiersInverses", ComparaisonEntiersInverses, Brut<std::int32_t>({-1}),
                       Brut<std::int32_t>({1}), 4, 1},
        CasComparaison{"TableauxEntiers", ComparaisonTableauxEntiers, Brut<std::int32_t>({3, -5}),
                       Brut<std::int32_t>({3, 2}), 8, -1},
        CasComparaison{"TableauxEntiersInverses", ComparaisonTableauxEntiersInverses,
                       Brut<std::int32_t>({3, -5}), Brut<std::int32_t>({3, 2}), 8, 1},
        CasComparaison{"EntiersLongs", ComparaisonEntiersLongs,
                       Brut<std::int32_t>({-2147483647 - 1}), Brut<std::int32_t>({2147483647}), 4,
                       -1},
        CasComparaison{"EntiersLongsInverses", ComparaisonEntiersLongsInverses,
                       Brut<std::int32_t>({-7}), Brut<std::int32_t>({7}), 4, 1},
        CasComparaison{"TableauxEntiersLongs", ComparaisonTableauxEntiersLongs,
                       Brut<std::int32_t>({0, 0}), Brut<std::int32_t>({0, -1}), 8, 1},
        CasComparaison{"TableauxEntiersLongsInverses", ComparaisonTableauxEntiersLongsInverses,
                       Brut<std::int32_t>({0, 0}), Brut<std::int32_t>({0, -1}), 8, -1},
        CasComparaison{"TableauxLongueurNulle", ComparaisonTableauxEntiers, Brut<std::int32_t>({1}),
                       Brut<std::int32_t>({2}), 0, 0},
        // The low half 0x80000000 is above 1: the value is compared whole.
        CasComparaison{"Entiers64MoitieBasseHaute", ComparaisonEntiers64,
                       Brut<std::int64_t>({0x80000000LL}), Brut<std::int64_t>({1}), 8, 1},
        CasComparaison{"Entiers64Signes", ComparaisonEntiers64, Brut<std::int64_t>({-1}),
                       Brut<std::int64_t>({0}), 8, -1},
        CasComparaison{"Entiers64MoitieHaute", ComparaisonEntiers64,
                       Brut<std::int64_t>({0x100000000LL}), Brut<std::int64_t>({0xFFFFFFFFLL}), 8,
                       1},
        CasComparaison{"Entiers64Extremes", ComparaisonEntiers64, Brut<std::int64_t>({INT64_MIN}),
                       Brut<std::int64_t>({INT64_MAX}), 8, -1},
        CasComparaison{"Entiers64Inverses", ComparaisonEntiers64Inverses,
                       Brut<std::int64_t>({0x80000000LL}), Brut<std::int64_t>({1}), 8, -1},
        CasComparaison{"Reels", ComparaisonReels, Reel(1.5L), Reel(2.5L), 10, -1},
        CasComparaison{"ReelsPrecisionEtendue", ComparaisonReels, Reel(1.0L + 1e-18L), Reel(1.0L),
                       10, 1},
        CasComparaison{"ReelsZerosSignes", ComparaisonReels, Reel(-0.0L), Reel(0.0L), 10, 0},
        CasComparaison{"Dates", ComparaisonDates, Brut<double>({k1erJanvier}),
                       Brut<double>({k31Janvier}), 8, -1},
        CasComparaison{"DatesInverses", ComparaisonDatesInverses, Brut<double>({k1erJanvier}),
                       Brut<double>({k31Janvier}), 8, 1},
        CasComparaison{"MoisMemeMois", ComparaisonMois, Brut<double>({k1erJanvier}),
                       Brut<double>({k31Janvier}), 8, 0},
        CasComparaison{"MoisSuivant", ComparaisonMois, Brut<double>({k31Janvier}),
                       Brut<double>({k1erFevrier}), 8, -1},
        CasComparaison{"MoisHeureIgnoree", ComparaisonMois, Brut<double>({k31Janvier + 0.999}),
                       Brut<double>({k1erJanvier}), 8, 0},
        CasComparaison{"MoisChangementDAnnee", ComparaisonMois, Brut<double>({k31Decembre}),
                       Brut<double>({k1erJanvier}), 8, -1},
        CasComparaison{"MoisAnneesDifferentes", ComparaisonMois, Brut<double>({k15Janvier2010}),
                       Brut<double>({k15Janvier}), 8, 1},
        CasComparaison{"DomainesPremiereSemaineDifferente", ComparaisonDomaines, Domaine({3, 9}),
                       Domaine({5, 9}), 7, -1},
        CasComparaison{"DomainesEgaux", ComparaisonDomaines, Domaine({1, 2, 52}),
                       Domaine({1, 2, 52}), 7, 0},
        CasComparaison{"DomainesSemaine52", ComparaisonDomaines, Domaine({1, 52}), Domaine({1}), 7,
                       -1},
        CasComparaison{"DomainesVide", ComparaisonDomaines, Domaine({}), Domaine({40}), 0, 1},
        // Bits outside weeks 1 to 52 are not weeks.
        CasComparaison{"DomainesHorsSemaines",
                       ComparaisonDomaines,
                       {0x01, 0, 0, 0, 0, 0, 0xE0},
                       {0, 0, 0, 0, 0, 0, 0},
                       7,
                       0},
        CasComparaison{"StringSansCasse", ComparaisonString, Compte("Dupont"), Compte("DUPONT"), 16,
                       0},
        CasComparaison{"StringLongueurIgnoree", ComparaisonString, Compte("Dupont"),
                       Compte("Durand"), 0, -1},
        CasComparaison{"StringAccentAvecSaLettre", ComparaisonString, Compte("Émile"),
                       Compte("Fabrice"), 16, -1},
        CasComparaison{"StringAccentApresSaLettre", ComparaisonString, Compte("zoé"), Compte("Zoe"),
                       16, 1},
        CasComparaison{"StringPrefixe", ComparaisonString, Compte("Martin"), Compte("Martinez"), 16,
                       -1},
        CasComparaison{"StringVide", ComparaisonString, Compte(""), Compte("a"), 16, -1},
        CasComparaison{"StringAvecMajuscules", ComparaisonStringAvecMajuscules, Compte("dupont"),
                       Compte("DUPONT"), 16, -1},
        CasComparaison{"StringAvecMajusculesLettres", ComparaisonStringAvecMajuscules,
                       Compte("Albert"), Compte("albin"), 16, -1},
        CasComparaison{"NStringDebutEgal", ComparaisonNString, Compte("DUPONTEL"),
                       Compte("dupontal"), 6, 0},
        CasComparaison{"NStringDebutDifferent", ComparaisonNString, Compte("DUPONTEL"),
                       Compte("dupontal"), 7, 1},
        CasComparaison{"NStringCoupeAuZero", ComparaisonNString, Compte(std::string("AB\0C", 4)),
                       Compte("ab"), 4, 0},
        CasComparaison{"NStringPlusCourt", ComparaisonNString, Compte("AB"), Compte("abc"), 8, -1}),
    [](const ::testing::TestParamInfo<CasComparaison>& cas) { return std::string(cas.param.nom); });

// Random fields of 300 bytes, so that a length byte read as a text length
// stays inside them.
std::vector<Octets> ChampsAuHasard(int nombre, std::uint32_t graine) {
  std::vector<Octets> champs;
  // The seed alone fixes the sequence, so a failure comes back on the next run with the same
  // fields.
  std::uint32_t x = graine;
  auto suivant = [&x] {
    // A linear congruential step; the product wraps modulo 2^32, which unsigned arithmetic
    // defines.
    x = x * 1103515245u + 12345u;
    // Bits 16 to 23 are taken because the low bits of such a generator repeat after short cycles:
    // bit 0 merely alternates.
    return static_cast<std::uint8_t>(x >> 16);
  };
  for (int i = 0; i < nombre; ++i) {
    // The greatest length byte, 255, reaches 256 bytes into the field.
    Octets o(300);
    for (auto& b : o) b = suivant();
    // Small values and repeats make equal keys frequent.
    if (i % 3 == 0)
      std::fill(o.begin() + 1, o.begin() + 12, static_cast<std::uint8_t>('a' + i % 4));
    // Makes the field a short counted text of 0 to 6 characters. Field 15 goes through both steps:
    // its length is 1 and its bytes 1 to 11 hold d (15 % 4 = 3), so it reads as "d". Fields 0 and
    // 35 both become empty texts, hence equal ones.
    if (i % 5 == 0) o[0] = static_cast<std::uint8_t>(i % 7);
    champs.push_back(o);
  }
  return champs;
}

// The 32 comparators of the table of names plus the two it does not list, 34 in all. Another
// comparator kept out of the table must be added here too, or the property test below passes it
// by.
std::vector<TComparateur> TousLesComparateurs() {
  std::vector<TComparateur> tous;
  for (const auto& c : ComparateursNommes()) tous.push_back(c.Comparateur);
  tous.push_back(ComparaisonMois);
  tous.push_back(ComparaisonDomaines);
  return tous;
}

// Checks the contract on fields that were not chosen by hand, over 34 x 6 x 40 x 14 = 114240
// combinations. ASSERT ends the test at the first failure, which keeps one broken comparator from
// flooding the report.
TEST(Comparateurs, DonnentExactementMoinsUnZeroOuUnAntisymetriquesSansRienModifier) {
  const auto champs = ChampsAuHasard(40, 12345);
  for (TComparateur comparer : TousLesComparateurs()) {
    // 0 is an empty key; 1, 4, 8 and 10 are the sizes of a byte, a 32-bit value, a 64-bit value or
    // date, and a real; 12 makes three 32-bit elements.
    for (std::uint32_t longueur : {0u, 1u, 4u, 8u, 10u, 12u}) {
      for (std::size_t i = 0; i < champs.size(); ++i) {
        // The step of 3 visits fields 0, 3, up to 39, exactly those filled with a repeated letter.
        // Equal stretches are then frequent: fields 0 and 12 both hold a in bytes 1 to 11.
        for (std::size_t j = 0; j < champs.size(); j += 3) {
          // Fresh copies for each pair; the originals serve as the reference for the last two
          // checks.
          Octets a = champs[i], b = champs[j];
          const int c = comparer(a.data(), b.data(), longueur);
          ASSERT_TRUE(c == -1 || c == 0 || c == 1) << c;
          ASSERT_EQ(comparer(b.data(), a.data(), longueur), -c);
          // Both arguments are the same memory here. The bytes can form unusual values, such as a
          // NaN for the date comparators, and a field must still equal itself.
          ASSERT_EQ(comparer(a.data(), a.data(), longueur), 0);
          // Checked after the three calls, so that a write made in either order of the arguments
          // shows.
          ASSERT_EQ(a, champs[i]);
          ASSERT_EQ(b, champs[j]);
        }
      }
    }
  }
}

// Letter case is ignored, and folding the fields to capitals where they lie would do that too, but
// would alter the records being compared; the last two checks would then find DUPONT and DURAND.
TEST(Comparateurs, AlphabetiqueLaisseLesMinusculesDesDeuxChamps) {
  // The size 7 is given because the constructor from a plain literal stops at the first zero, and
  // here the terminator belongs to the field.
  Octets a = Texte(std::string("dupont\0", 7));
  Octets b = Texte(std::string("durand\0", 7));
  // The first two letters agree, then p comes before r, hence -1.
  EXPECT_EQ(ComparaisonAlphabetique(a.data(), b.data(), 7), -1);
  EXPECT_EQ(a, Texte(std::string("dupont\0", 7)));
  EXPECT_EQ(b, Texte(std::string("durand\0", 7)));
}

// Reading a 64-bit value through a cast pointer is undefined behaviour at an address that breaks
// its alignment, so a comparator has to copy the bytes out first.
TEST(Comparateurs, LisentDesChampsSansAlignement) {
  // Records are packed at any even offset in a block: fields may straddle words.
  std::array<std::uint8_t, 32> zone{};
  const std::int64_t a = -5, b = 3;
  std::memcpy(zone.data() + 2, &a, 8);
  // Offset 13 is odd, which asks more than the even offsets of a store. Bytes 2 to 9 and 13 to 20
  // do not overlap and stay within the 32.
  std::memcpy(zone.data() + 13, &b, 8);
  EXPECT_EQ(ComparaisonEntiers64(zone.data() + 2, zone.data() + 13, 8), -1);
  const double d1 = 1.5, d2 = 0.5;
  // Overwrites most of the first integer, which has already been compared. The doubles take bytes
  // 1 to 8 and 21 to 28, again apart and inside the array.
  std::memcpy(zone.data() + 1, &d1, 8);
  std::memcpy(zone.data() + 21, &d2, 8);
  EXPECT_EQ(ComparaisonDates(zone.data() + 1, zone.data() + 21, 8), 1);
}

// Ties day numbers written by hand to EncodeDate, so that a mistake in one shows here and not as a
// puzzling month comparison. Exact equality is right, since a double holds whole numbers of this
// size exactly.
TEST(Comparateurs, JoursEcritsCorrespondentAuCalendrier) {
  EXPECT_EQ(EncodeDate(2009, 1, 1), k1erJanvier);
  EXPECT_EQ(EncodeDate(2009, 2, 1), k1erFevrier);
  EXPECT_EQ(EncodeDate(2008, 12, 31), k31Decembre);
  EXPECT_EQ(EncodeDate(2010, 1, 15), k15Janvier2010);
}

// Converting a NaN or 1e300 to an integer is undefined behaviour in C++, so the comparator must
// set such values apart before it works out a month.
TEST(Comparateurs, MoisDeDatesHorsCalendrierSansPlantage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double enorme = 1e300;
  const double date = k1erJanvier;
  // A NaN counts as equal to the date.
  EXPECT_EQ(ComparaisonMois(&nan, &date, 8), 0);
  // A value beyond the calendar sorts after a real date, from whichever side it is given.
  EXPECT_EQ(ComparaisonMois(&enorme, &date, 8), 1);
  EXPECT_EQ(ComparaisonMois(&date, &enorme, 8), -1);
}

// Fixes the size, order and names of the table: a comparator added to it or moved in it must be
// entered at the same place in attendus, and the counts of 32 must follow.
TEST(Comparateurs, TableDesNoms) {
  const auto table = ComparateursNommes();
  // ASSERT and not EXPECT, because the loop uses i for both the table and the 32 names of
  // attendus; a longer table would read past their end.
  ASSERT_EQ(table.size(), 32u);
  const std::vector<std::string> attendus = {"ComparaisonCaracteres",
                                             "ComparaisonCaracteresInverses",
                                             "ComparaisonStringAvecMajuscules",
                                             "ComparaisonString",
                                             "ComparaisonNString",
                                             "ComparaisonChainesAZeroTerminal",
                                             "ComparaisonAlphabetique",
                                             "ComparaisonBooleens",
                                             "ComparaisonTableauxBooleens",
                                             "ComparaisonBooleensInverses",
                                             "ComparaisonTableauxBooleensInverses",
                                             "ComparaisonMots",
                                             "ComparaisonTableauxMots",
                                             "ComparaisonMotsInverses",
                                             "ComparaisonTableauxMotsInverses",
                                             "ComparaisonCardinaux",
                                             "ComparaisonTableauxCardinaux",
                                             "ComparaisonCardinauxInverses",
                                             "ComparaisonTableauxCardinauxInverses",
                                             "ComparaisonEntiers",
                                             "ComparaisonTableauxEntiers",
                                             "ComparaisonEntiersInverses",
                                             "ComparaisonTableauxEntiersInverses",
                                             "ComparaisonEntiersLongs",
                                             "ComparaisonTableauxEntiersLongs",
                                             "ComparaisonEntiersLongsInverses",
                                             "ComparaisonTableauxEntiersLongsInverses",
                                             "ComparaisonEntiers64",
                                             "ComparaisonEntiers64Inverses",
                                             "ComparaisonReels",
                                             "ComparaisonDates",
                                             "ComparaisonDatesInverses"};
  // Gathers the addresses to show that no two names share a function. ComparaisonEntiers and
  // ComparaisonEntiersLongs both order signed 32-bit values, so a build whose linker merges
  // identical code could give them one address and fail the count.
  std::set<TComparateur> distincts;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].Nom, attendus[i]);
    // The longest expected name, ComparaisonTableauxEntiersLongsInverses, has 39 characters.
    EXPECT_LE(std::string(table[i].Nom).size(), 51u);
    distincts.insert(table[i].Comparateur);
  }
  EXPECT_EQ(distincts.size(), 32u);
  // Right names and distinct addresses would still pass if two entries had exchanged their
  // functions; these spot checks at 3, 15 and 27 tie a name to its function.
  EXPECT_EQ(table[3].Comparateur, &ComparaisonString);
  EXPECT_EQ(table[15].Comparateur, &ComparaisonCardinaux);
  EXPECT_EQ(table[27].Comparateur, &ComparaisonEntiers64);
}

}  // namespace
}  // namespace zem
