#pragma once
// What the absence windows share beyond the absences' logic: the deletion of
// every absence of the teachers selected in the teachers list (a command of
// the Edit menu); the items of the period combo through which a window
// chooses the absence period (WinAbsen::DateDebutAbsences and
// DateFinAbsences), and the setting of one of its ends from a date entry.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"

namespace zem::WinAffAbsence {

// Asks first ("WinAffAbsenceConfirmerSuppressionAbsencesProfs"); every
// absence of the selected teachers is then deleted, their computed values
// marked for update, and the display refreshed.
void SupprimerAbsencesProfesseursSelectionnes();
// The same without asking, for the teachers given.
void SupprimerAbsencesProfesseurs(const std::vector<std::uint32_t>& professeurs);

// The text of a range of calendar places: "15/09 de 08h00 à 10h00" within a
// day, "15/09 à 08h00 au 16/09 à 12h00" over several.
std::string TexteDatesAbsence(std::int32_t debut, std::int32_t fin);
// The start (or end) time of a calendar place's slot, from the base's day
// hours ("08h00").
std::string HeureDePlace(std::int32_t place, bool fin);

// An item of the period combo and the two dates it stands for.
struct TElementPeriode {
  std::string Texte;
  TDateTime Debut = 0, Fin = 0;
};
// The items, in order: the whole school year, today (when today lies within
// the year), each period of the calendars of Rang 1 then 2 ("*" and its
// name), then each month of the school year (its long name and year; the
// first starts on the year's first date, the last ends on its last date).
std::vector<TElementPeriode> ElementsPeriode();
// The item whose dates are the two given (the year, today, a month, then
// the last period that matches); -1 when none.
int ElementDePeriode(const std::vector<TElementPeriode>& elements, TDateTime debut,
                     TDateTime fin);
// The absence period set from an item; nothing outside the items.
void AppliquerPeriode(const std::vector<TElementPeriode>& elements, int element);
// One end of the absence period set from a date entry: a date outside the
// school year changes nothing (false); the other end follows when it would
// stand on the wrong side.
bool FixerDateDebutAbsences(TDateTime date);
// The weeks a period may cover (from the week of its first allowed date to
// that of its last): the week editors of the absence grids are kept to them
// in consultation.
TypeDomaineHebdomadaire SemainesConsultables();
bool FixerDateFinAbsences(TDateTime date);

// After the school year's dates changed: the displays of the absences that
// are shown bring their periods and date entries within the new bounds, in
// this order: the courses ensured, the absences list, the summary, the
// statistics.
void ReinitialiserPeriodesAbsences();

// The displays' own adjustment of their dates, each doing nothing while its
// display is not shown.
struct TServices {
  std::function<void()> AjusterDatesCoursAssures;
  std::function<void()> AjusterDatesListeAbsences;
  std::function<void()> AjusterDatesResume;
  std::function<void()> AjusterDatesStatistiques;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffAbsence
