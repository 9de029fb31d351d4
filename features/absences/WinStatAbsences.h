#pragma once
// The rates of absenteeism of the teachers over the statistics period
// (WinAbsen::DateDebutStatistiques .. DateFinStatistiques): one row per day
// on which an absence hit a course occurrence, one row gathering the worked
// days without absence, and the totals of the period. Everything counts
// teacher-places: one place of a course for one of its teachers.
//
// The day of a date is always counted from the school year's first date
// (index 0 is the weekday of that date), as the base's worked days and the
// planned places are, whatever weekday the year starts on.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateHeure.h"

namespace zem {

struct TLigneStatAbsence {
  bool SansAbsence = false;
  TDateTime Date = 0;  // on the row without absence: its one day, else 0
  std::int32_t NombreJours = 0;
  std::uint32_t Prevu = 0, Remplace = 0, NonAssure = 0, Administratif = 0;
};

namespace WinStatAbsences {

struct TTotaux {
  std::uint32_t Prevu = 0, Remplace = 0, NonAssure = 0, Administratif = 0;
};

void CalculerStatistiques();
// The row without absence first, then the days in date order.
const std::vector<TLigneStatAbsence>& Lignes();
const TTotaux& Totaux();
void Vider();

// The statistics period brought within the dates the absences may take: a
// start before the first date or after the last one takes the first date
// (a start on the last date is kept); an end outside takes the last date.
void AjusterDates();
// One end set from a date entry; the other end follows when it would stand
// on the wrong side. Nothing outside the school year (false).
bool FixerDateDebut(TDateTime date);
bool FixerDateFin(TDateTime date);

// x / y as a percentage truncated to two decimals, with the decimal comma
// and without trailing zeros ("33,33%", "50%"); "0,00%" when x or y is 0.
std::string Taux(std::uint32_t x, std::uint32_t y);
// Teacher-places as a duration ("1h30").
std::string Duree(std::uint32_t places);

std::string TexteJour(const TLigneStatAbsence& l);
std::string TexteDate(const TLigneStatAbsence& l);
std::string TextePrevu(const TLigneStatAbsence& l);
std::string TexteNonAssure(const TLigneStatAbsence& l);
std::string TexteTauxAbsence(const TLigneStatAbsence& l);
std::string TexteRemplace(const TLigneStatAbsence& l);
std::string TexteTauxRemplace(const TLigneStatAbsence& l);
std::string TexteTauxPercu(const TLigneStatAbsence& l);
std::string TexteAdministratif(const TLigneStatAbsence& l);
std::string TexteTauxReel(const TLigneStatAbsence& l);

std::string TexteTotalPrevu();
std::string TexteTotalNonAssure();
std::string TexteTotalTauxAbsence();
std::string TexteTotalRemplace();
std::string TexteTotalTauxRemplace();
std::string TexteTotalTauxPercu();
std::string TexteTotalAdministratif();
std::string TexteTotalTauxReel();

void Initialiser();

}  // namespace WinStatAbsences
}  // namespace zem
