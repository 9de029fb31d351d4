#pragma once
// The times of the places of the day: every place has a start time (first
// table) and an end time (second table), each with whether it is shown on
// the screen and on prints (store/WinOuverture.h: THorairePlace), and every
// hour of the day a sequence label (WinPreference::SequencesHoraires). The
// times are texts "HH" + the hour separator + "MM"; these routines read and
// write them, rebuild the day from a start time, shift the later times when
// one is changed, convert the tables of old base files and repair the times
// written with a blank first digit.
//
// They work on the current base's tables; a table sized for another grid is
// worked on as far as both reach.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "store/WinOuverture.h"

namespace zem::Horaires {

inline constexpr int TableDebuts = 0;
inline constexpr int TableFins = 1;
// The size of a record of the old layout of the tables (before version 8.0
// of the base files): the time text in bytes 0 to 5, the shown-on-screen
// flag in byte 7.
inline constexpr std::size_t TailleAncienneHoraire = 8;

// The text with its third character made the hour separator (a text of
// fewer than three characters is returned as it is).
std::string CorrigerSeparateurHeure(std::string_view texte);
// The hours and minutes of a time text (its first 6 characters): before and
// after the hour separator, or the whole text as hours; each part trimmed,
// an empty part after the separator read as 0. A part that is not a whole
// number gives 8 hours 0 minutes.
void DecomposerHeure(std::string_view texte, int& heures, int& minutes);
// The time of day of a text as a date-time value; 0 for an empty text.
TDateTime HeureEnDateTime(std::string_view texte);
// A time as text: minutes brought within 0..59 by one carry into the hours,
// hours within 0..23; the hours padded on the left to two characters with
// the pad character, the minutes with a "0".
std::string FormaterHeure(int heures, int minutes, char remplissage);

// A time entered (depuisSaisie) or a day rebuilt, for the place of a table
// of the current base:
//   - entered, and the text empty, the record holding no time, or no
//     propagation: the text is stored in that record alone;
//   - entered with propagation: every later start and end moves by the
//     change (a start changed moves its own start too, an end its end);
//   - not entered: the day rebuilt from the place on from that time, one
//     place after the other, with the times shown at every full hour (after
//     the midday break, on the hours of its start when the times start
//     again on full hours there).
void RecalculerHoraires(int place, int table, bool propager, bool depuisSaisie,
                        std::string_view texte);
// The day of a new base: rebuilt from place 0 at 8 o'clock.
void HorairesParDefaut();

// The two tables of the old layout (as many records of 8 bytes each as the
// tables hold) turned into the current records: a start shown on prints at
// every full hour, an end at the end of every hour and never on the screen.
void DepuisAncienFormat(std::span<const std::uint8_t> debuts, std::span<const std::uint8_t> fins,
                        std::int32_t placesParHeure, std::vector<THorairePlace>& horairesDebut,
                        std::vector<THorairePlace>& horairesFin);
// In both tables of the current base, a blank first character of a time
// becomes "0".
void CompleterZerosHoraires();

// Module start: a new base gets its day at 8 o'clock.
void Initialiser();
void Finaliser();

}  // namespace zem::Horaires
