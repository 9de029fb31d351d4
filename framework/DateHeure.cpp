#include "framework/DateHeure.h"

#include <cmath>
#include <ctime>

#include "framework/Exceptions.h"

namespace zem {

namespace {

// Days from 0001-01-01 (day 1) as in the proleptic Gregorian calendar, through
// the civil-from-days algorithm on an epoch of 1970-01-01.
constexpr std::int64_t JoursDepuisEpoque(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilDepuisJours(std::int64_t z, int& annee, int& mois, int& jour) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  annee = static_cast<int>(y + (m <= 2));
  mois = static_cast<int>(m);
  jour = static_cast<int>(d);
}

// 30 December 1899 counted from 1970-01-01.
constexpr std::int64_t kOrigine = JoursDepuisEpoque(1899, 12, 30);

THorloge& HorlogeCourante() {
  static THorloge horloge;
  return horloge;
}

TDateTime HorlogeSysteme() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  const time_t secondes = ts.tv_sec;
  localtime_r(&secondes, &local);
  TDateTime jour = 0;
  TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, jour);
  const double fraction = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / 86400.0 +
                          static_cast<double>(ts.tv_nsec / 1000000) / MSecsParJour;
  return jour + fraction;
}

}  // namespace

bool EstBissextile(int annee) { return (annee % 4 == 0) && (annee % 100 != 0 || annee % 400 == 0); }

int JoursDansMois(int annee, int mois) {
  static const int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois < 1 || mois > 12) return 0;
  return (mois == 2 && EstBissextile(annee)) ? 29 : jours[mois - 1];
}

bool TryEncodeDate(int annee, int mois, int jour, TDateTime& resultat) {
  if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 ||
      jour > JoursDansMois(annee, mois))
    return false;
  resultat = static_cast<double>(
      JoursDepuisEpoque(annee, static_cast<unsigned>(mois), static_cast<unsigned>(jour)) -
      kOrigine);
  return true;
}

TDateTime EncodeDate(int annee, int mois, int jour) {
  TDateTime r = 0;
  if (!TryEncodeDate(annee, mois, jour, r)) throw EConvertError("Date incorrecte");
  return r;
}

bool DateGeree(TDateTime date) {
  // From 1 January of the year 1 to the last instant of 31 December 9999.
  return std::isfinite(date) && date >= -693593.0 && date < 2958466.0;
}

std::int64_t JourEntier(TDateTime date) { return static_cast<std::int64_t>(std::trunc(date)); }

void DecodeDate(TDateTime date, int& annee, int& mois, int& jour) {
  CivilDepuisJours(JourEntier(date) + kOrigine, annee, mois, jour);
}

bool TryEncodeTime(int heure, int minute, int seconde, int milli, TDateTime& resultat) {
  if (heure < 0 || heure > 23 || minute < 0 || minute > 59 || seconde < 0 || seconde > 59 ||
      milli < 0 || milli > 999)
    return false;
  resultat = (heure * 3600000.0 + minute * 60000.0 + seconde * 1000.0 + milli) / MSecsParJour;
  return true;
}

TDateTime EncodeTime(int heure, int minute, int seconde, int milli) {
  TDateTime r = 0;
  if (!TryEncodeTime(heure, minute, seconde, milli, r)) throw EConvertError("Heure incorrecte");
  return r;
}

void DecodeTime(TDateTime date, int& heure, int& minute, int& seconde, int& milli) {
  const double fraction = std::fabs(date - std::trunc(date));
  std::int64_t ms = std::llround(fraction * MSecsParJour);
  if (ms >= 86400000) ms = 86399999;
  heure = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  seconde = static_cast<int>(ms / 1000 % 60);
  milli = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime date) {
  // Day 0 (30 December 1899) was a Saturday.
  std::int64_t j = JourEntier(date) % 7;
  if (j < 0) j += 7;
  return static_cast<int>((j + 6) % 7) + 1;
}

TDateTime Now() {
  const THorloge& h = HorlogeCourante();
  return h ? h() : HorlogeSysteme();
}

TDateTime Date() { return std::trunc(Now()); }

TDateTime Time() {
  const TDateTime n = Now();
  return n - std::trunc(n);
}

THorloge DefinirHorloge(THorloge horloge) {
  THorloge precedente = HorlogeCourante();
  HorlogeCourante() = std::move(horloge);
  return precedente;
}

}  // namespace zem
