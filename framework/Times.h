#pragma once
// Durations and times of day as the program writes and reads them: in hours
// and minutes ("1h05") or in centihours, a hundredth of an hour ("1,50" for an
// hour and a half). Durations are signed 32-bit counts of minutes or of
// centihours; every sign is kept unless said otherwise.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"

namespace zem {

namespace Times {

// Process-wide settings, set when the unit starts.
struct TReglages {
  char SeparateurHeure = 'h';       // between hours and minutes
  char SeparateurDecimal = ',';     // between hours and centihours
  std::string UniteMinutes = "mn";  // written after minutes
  // Durations are shown and typed as hours and minutes (true) or as decimal
  // hours (false): the user's choice among the general preferences.
  bool SaisieEnMinutes = true;
};
TReglages& Reglages();

void Initialiser();

}  // namespace Times

struct TCustomTime {
  TCustomTime() = delete;

  // |m| div 60, the hour separator, two digits of |m| mod 60; "-" in front
  // when negative (65 gives 1h05).
  static std::string MinutesEnChaine(std::int32_t minutes);
  // Minutes (or centihours with the flag) as hours and minutes, or decimal hours.
  static std::string DureeEnChaine(std::int32_t valeur, bool enCentiemes, bool decimal);
  // Centihours as hours, a separator and two digits: of centihours in the
  // decimal form, of minutes otherwise. The separator is nothing without the
  // separator flag, the decimal separator in the decimal form, else the given
  // text or, when it is empty, the hour separator.
  static std::string CentiemesEnChaine(std::int32_t centiemes, bool decimal, bool avecSeparateur,
                                       std::string_view separateur);
  // Decimal hours: "1,50", or compact "1,5" ("1" for a whole hour, "1,05").
  static std::string CentiemesEnTexte(std::int32_t centiemes, bool compact);
  // Minutes from "1h05", "-0h30", "1.05", "90" (the text after the separator
  // alone when the separator comes first). Raises EConvertError on text that
  // is not a number.
  static std::int32_t ChaineEnMinutes(std::string_view texte);
  // Centihours from "1,50" (the digits after the separator taken as a whole
  // number of centihours: "1,5" gives 105). Raises EConvertError as above.
  static std::int32_t ChaineEnCentiemes(std::string_view texte);
  static std::int32_t CentiemesEnMinutes(std::int32_t centiemes);
  static std::int32_t MinutesEnCentiemes(std::int32_t minutes);
  static double MinutesEnHeuresDecimales(std::int32_t minutes);
  static std::int32_t MinutesEnHeures(std::int32_t minutes, bool arrondir);
  // The distance between two dates, seconds dropped.
  static std::int32_t EcartEnMinutes(TDateTime date1, TDateTime date2);
  static std::int64_t EcartEnCentiemesDeSeconde(TDateTime date1, TDateTime date2);
  // A duration given in seconds, rounded to minutes, as hours and minutes
  // (with "mn" and "00s" when asked) or decimal hours; hours grouped by three
  // digits when asked; the prefix in front of hours below 10.
  static std::string SecondesEnChaine(std::string_view prefixe, bool decimal, std::int64_t secondes,
                                      bool unites, std::string_view separateur, bool grouper);
  // A duration in thousandths of a place of the day grid, p places per hour.
  // An empty text when p is below 1 (a grid without places has no durations).
  static std::string DureePlacesEnChaine(bool heuresEtMinutes, std::int32_t placesParHeure,
                                         std::int32_t valeur);
  // Checks and completes a five-character entry "hh?mm" (? the separator).
  static bool VerifierSaisieHeure(std::string& texte, char separateur);
  // True, and the text emptied, when the hour and minute characters are blanks.
  static bool SaisieHeureVide(std::string& texte);
  // "." when the hour separator is "h", else "h".
  static char SeparateurAlternatif();
  // The character that stands for the hour in time texts ("h" by default).
  static char AbreviationHeure() { return Times::Reglages().SeparateurHeure; }
};

namespace Horaires {

// The hours and minutes of a time of day written "8h00", "08:00", "8.30",
// "8h" or "0830": the digits before any other character are the hours, the
// digits after it the minutes (four digits alone are HHMM). False, and both
// 0, for a text that is no time of day (empty, no digit, above 23:59).
bool DecomposerTexteHeure(std::string_view texte, std::int32_t& heures, std::int32_t& minutes);

}  // namespace Horaires

}  // namespace zem
