#pragma once
// Date-time values: a double counting days since 30 December 1899, the
// fraction being the time of day. Week and day computations truncate to whole
// days. The clock can be replaced, so that tests control "now".

#include <cstdint>
#include <functional>

namespace zem {

using TDateTime = double;

constexpr double MSecsParJour = 86400000.0;

bool EstBissextile(int annee);
int JoursDansMois(int annee, int mois);  // 0 for a month outside 1..12

// Whole days since 30 December 1899 of a civil date, or false when the date
// does not exist (year outside 1..9999, month outside 1..12, day outside the month).
bool TryEncodeDate(int annee, int mois, int jour, TDateTime& resultat);
// As TryEncodeDate; raises EConvertError for a date that does not exist.
TDateTime EncodeDate(int annee, int mois, int jour);
void DecodeDate(TDateTime date, int& annee, int& mois, int& jour);

bool TryEncodeTime(int heure, int minute, int seconde, int milli, TDateTime& resultat);
TDateTime EncodeTime(int heure, int minute, int seconde, int milli);
void DecodeTime(TDateTime date, int& heure, int& minute, int& seconde, int& milli);

// A date-time the program handles: a finite value within the days of the
// years 1 to 9999 (what a date read from a file must be before any day is
// computed from it).
bool DateGeree(TDateTime date);

// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime date);
// Whole days (truncated toward zero, as the day part of a date).
std::int64_t JourEntier(TDateTime date);

// The current local date and time, through the replaceable clock.
TDateTime Now();
// Today at midnight.
TDateTime Date();
// The time of day of now (fraction only).
TDateTime Time();

using THorloge = std::function<TDateTime()>;
// Replaces the clock (an empty function restores the system clock); returns the previous one.
THorloge DefinirHorloge(THorloge horloge);

}  // namespace zem
