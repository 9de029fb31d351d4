// The text conversions of the exchanges with the national systems.

#include <gtest/gtest.h>

#include <string>

#include "exchange/objectmodel/ConversionImportExport.h"
#include "framework/DateHeure.h"

namespace zem {
namespace {

using C = TConversionImportExport;

// The readers report no error. A refused text gives 0 for a date or a real, -1 for an integer and
// false for a boolean, so a caller can't tell a bad text from one that holds that value.
TEST(TConversionImportExport, TextsGiveValuesOrTheirNeutralValue) {
  struct CasDate {
    const char* texte;
    int annee, mois, jour;  // 0: the zero date
  } dates[] = {{"2020-12-31", 2020, 12, 31}, {"2003-2-1", 2003, 2, 1},
               {" 2007-06-05", 2007, 6, 5},  {"", 0, 0, 0},
               {"2020/12/31", 0, 0, 0},      {"31-12-2020", 0, 0, 0},
               {"2020-02-30", 0, 0, 0},      {"2020-12", 0, 0, 0},
               {"2020-12-31x", 0, 0, 0}};
  // A year of 0 marks a refused text and keeps EncodeDate from being called with zeros. Year,
  // month and day must come in that order with dashes; a one-digit month and a leading space pass,
  // but a trailing "x" or 30 February refuses the whole text.
  for (const auto& c : dates)
    EXPECT_EQ(C::TexteVersDate(c.texte), c.annee ? EncodeDate(c.annee, c.mois, c.jour) : 0)
        << c.texte;

  // Negative numbers are refused like words: "-3" gives -1, not -3. 2147483647 is the largest
  // value that fits, and one more gives -1 instead of wrapping round.
  struct CasEntier {
    const char* texte;
    std::int32_t valeur;
  } entiers[] = {{"0", 0},
                 {"42", 42},
                 {"-3", -1},
                 {"abc", -1},
                 {"", -1},
                 {"4.5", -1},
                 {"2147483647", 2147483647},
                 {"2147483648", -1}};
  for (const auto& c : entiers) EXPECT_EQ(C::TexteVersEntier(c.texte), c.valeur) << c.texte;

  // Only a point separates decimals, and the whole text must be a number: "1,5" gives 0, not 1. An
  // exponent is read, but "nan" and "inf" are refused.
  struct CasReel {
    const char* texte;
    double valeur;
  } reels[] = {{"1.5", 1.5}, {"-0.25", -0.25}, {"12", 12}, {"", 0},    {"1,5", 0},
               {"x", 0},     {"1.5.2", 0},     {"nan", 0}, {"inf", 0}, {"1e3", 1000}};
  for (const auto& c : reels) EXPECT_EQ(C::TexteVersReel(c.texte), c.valeur) << c.texte;

  // The words are matched whatever their case. Any other text counts as a number that is true when
  // not zero, so "2.5" is true while "0.0" and "oui" are false.
  struct CasBooleen {
    const char* texte;
    bool valeur;
  } booleens[] = {{"true", true}, {"TRUE", true}, {"False", false}, {"1", true},   {"0", false},
                  {"2.5", true},  {"", false},    {"oui", false},   {"0.0", false}};
  for (const auto& c : booleens) EXPECT_EQ(C::TexteVersBooleen(c.texte), c.valeur) << c.texte;
}

TEST(TConversionImportExport, ValuesGiveTheTextsOfTheFile) {
  EXPECT_EQ(C::DateVersTexte(EncodeDate(2020, 9, 1)), "2020-09-01");
  // A time of day leaves the text of the day as it is.
  EXPECT_EQ(C::DateVersTexte(EncodeDate(2020, 9, 1) + 0.75), "2020-09-01");
  // The year is padded to four digits.
  EXPECT_EQ(C::DateVersTexte(EncodeDate(987, 1, 2)), "0987-01-02");

  // SansBorne switches a bound off. With bounds 10 and 20, 50 is brought down to 20 and 15 stays.
  // The last row is above the signed range and must not come out negative.
  struct CasEntier {
    std::uint32_t valeur, minimum, maximum;
    const char* texte;
  } entiers[] = {{5, 10, C::SansBorne, "10"},
                 {5, C::SansBorne, C::SansBorne, "5"},
                 {50, 10, 20, "20"},
                 {15, 10, 20, "15"},
                 {4294967294u, C::SansBorne, C::SansBorne, "4294967294"}};
  for (const auto& c : entiers)
    EXPECT_EQ(C::EntierVersTexte(c.valeur, c.minimum, c.maximum), c.texte) << c.valeur;

  // Zero is written as an empty text, which TexteVersReel reads back as 0. A third shows the limit
  // of 15 significant digits.
  struct CasReel {
    double valeur;
    const char* texte;
  } reels[] = {{0, ""}, {1.5, "1.5"}, {-2.25, "-2.25"}, {1.0 / 3, "0.333333333333333"}, {12, "12"}};
  for (const auto& c : reels) EXPECT_EQ(C::ReelVersTexte(c.valeur), c.texte) << c.valeur;

  EXPECT_EQ(C::BooleenVersTexte(true), "true");
  EXPECT_EQ(C::BooleenVersTexte(false), "false");
  // Hours then minutes, at least two digits each: 75 is 1 h 15, so "0115". Hours don't wrap at a
  // day: 6000 minutes are 100 hours and give five characters.
  struct CasMinutes {
    std::uint32_t minutes;
    const char* texte;
  } minutes[] = {{75, "0115"}, {0, "0000"}, {6000, "10000"}, {59, "0059"}};
  for (const auto& c : minutes) EXPECT_EQ(C::MinutesVersTexte(c.minutes), c.texte) << c.minutes;
}

}  // namespace
}  // namespace zem
