#pragma once
// The text conversions every article of the exchanges with the national
// systems uses to turn the texts of an exchange file into typed values and
// back. Reading never fails: a text that does not convert gives 0, -1,
// false or the zero date.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"

namespace zem {

struct TConversionImportExport {
  TConversionImportExport() = delete;

  // No bound, for EntierVersTexte.
  static constexpr std::uint32_t SansBorne = 0xFFFFFFFFu;

  // Year, month and day separated by "-"; 0 when empty or no such date.
  static TDateTime TexteVersDate(std::string_view texte);
  // The integer when the text is one and is 0 or more; -1 otherwise.
  static std::int32_t TexteVersEntier(std::string_view texte);
  // The number with "." as decimal separator; 0 when empty or no number.
  static double TexteVersReel(std::string_view texte);
  // "true" and "false" in any case; a number is true when it is not 0;
  // false for an empty text or one that does not convert.
  static bool TexteVersBooleen(std::string_view texte);
  // The day of the date as "aaaa-mm-jj", whatever its time of day.
  static std::string DateVersTexte(TDateTime date);
  // The value in unsigned decimal, raised to the minimum when below it,
  // else lowered to the maximum when above it (SansBorne for none).
  static std::string EntierVersTexte(std::uint32_t valeur, std::uint32_t minimum = SansBorne,
                                     std::uint32_t maximum = SansBorne);
  // The shortest text of up to 15 significant digits, "." as separator;
  // empty for 0.
  static std::string ReelVersTexte(double valeur);
  static std::string BooleenVersTexte(bool valeur);
  // Hours then minutes, two digits at least each (75 gives "0115").
  static std::string MinutesVersTexte(std::uint32_t minutes);
};

namespace ConversionImportExport {

// The date of three runs of digits separated by one character, the year of
// up to four digits first (year, month, day) or last (day, month, year); 0
// when the text is no such date. The exchanges' date readers all read so.
TDateTime LireDate(std::string_view texte, char separateur, bool anneeEnPremier);

}  // namespace ConversionImportExport

}  // namespace zem
