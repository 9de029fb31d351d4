#pragma once
// The change of the first or last day of the school year while the base is
// in use. Every weekly datum is numbered from the first day, so a new first
// day renumbers the weeks of the courses and their links, the periods and
// alternations, the unavailabilities and the weeks A and B; what lies
// outside the new dates (holidays, weeks of courses, periods) is cut or
// deleted. The change is made as a whole or not at all: a change that
// fails part way gives the base back as it was, with a message.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"

namespace zem::WinParametreEtablissementAnneeScolaire {

// What the date dialog is given and gives back.
struct TypeChangementDate {
  std::string Titre = std::string(1, ' ');
  TDateTime DateInitiale = 0;
  TDateTime DateChoisie = 0;
  TDateTime DateMin = 0;  // 0: no bound of its own
  TDateTime DateMax = 0;
  std::int32_t MoisAvant = 12;
  std::int32_t MoisApres = 12;
  std::int32_t PremierJourSemaine = 2;  // 1 Sunday ... 7 Saturday
};

// A blank title, today, no bounds of its own, 12 months either way, the
// base's first day of the week.
TypeChangementDate InitialiserChangementDate();
// The dialog's parameters for the first day (not later than 20 days before
// the last) and for the last day (from 20 days after the first to a year
// after it), each opening on the current date.
TypeChangementDate ParametresDateDebut();
TypeChangementDate ParametresDateFin();

// The range a month calendar opened on the date offers: the months before
// and after it (a day the month lacks becoming its last), narrowed by the
// bounds of its own (0: none).
void BornesCalendrier(TDateTime date, std::int32_t moisAvant, std::int32_t moisApres,
                      TDateTime dateMin, TDateTime dateMax, TDateTime& minimum, TDateTime& maximum);

// The new dates from a first day chosen (the last kept, the year cut to
// 364 days), or from a last day chosen (the first kept, likewise).
void DatesDepuisPremierJour(TDateTime choisie, TDateTime& premier, TDateTime& dernier);
void DatesDepuisDernierJour(TDateTime choisie, TDateTime& premier, TDateTime& dernier);

// The week of a date counted from a first day: 1 for that day's week, 0 and
// below for the weeks before it.
int SemaineDepuis(TDateTime date, TDateTime premierJour);

// What lies outside the new dates, as the warning tells it.
struct THorsDates {
  bool Feries = false, Absences = false, Periodes = false, Conseils = false, Sessions = false;
};
// The warning before the change (empty: nothing to warn of).
std::string TexteAvertissementDates(TDateTime ancienPremier, TDateTime nouveauPremier,
                                    TDateTime ancienDernier, TDateTime nouveauDernier,
                                    const THorsDates& hors);
// True when the change may go on: refused with a message when a closed
// period lies outside the new dates; the warning asked when there is one.
bool ConfirmerModificationDates(TDateTime ancienPremier, TDateTime nouveauPremier,
                                TDateTime ancienDernier, TDateTime nouveauDernier);
// Every weekly and dated datum moved to the new dates (the base's dates
// themselves left for the caller); false, the base as it was and a message
// shown, when a change of it was refused.
bool ModifierDatesAnneeScolaire(TDateTime ancienPremier, TDateTime nouveauPremier,
                                TDateTime ancienDernier, TDateTime nouveauDernier);
// The same under a wait window.
bool ModifierDatesAvecPatience(TDateTime ancienPremier, TDateTime nouveauPremier,
                               TDateTime ancienDernier, TDateTime nouveauDernier);
// After the dates changed: a base of one period displays the full year; the
// current week sets computed again; the absence periods brought within the
// dates.
void ApresModificationDates();
// The whole change to new dates (already on whole weeks): confirmed, made,
// the base's dates and weeks of the year set. False when nothing changed.
bool ChangerDates(TDateTime nouveauPremier, TDateTime nouveauDernier);

// An interval of places cut to [origine, limite] and made relative to the
// origin; `hors` when it lies wholly outside (then left as it is).
void ReduireIntervalle(std::int32_t& premier, std::int32_t& dernier, std::int32_t origine,
                       bool& hors, std::int32_t limite);

// ---- The change of school year: the base carried into the next year, the
// user choosing what it keeps.

// What the dialog of the change is given and gives back.
struct TParametresChangementAnnee {
  TDateTime PremierJour = 0;        // a first day of the week
  TDateTime DernierJour = 0;        // a last day of the week
  bool ConserverCours = true;       // else every course deleted
  bool DepositionnerCours = false;  // the courses kept are unplaced
  bool EnleverSallesCours = false;  // the courses kept lose their rooms
  bool ConserverConseils = true;    // else every council session deleted
  bool DepositionnerConseils = true;
  bool ConserverPeriodes = true;  // both calendars and their periods
  std::int32_t NombreDeCalendriers = 0;
  // Periods not kept: the weeks of the period chosen in the calendar of
  // Rang 1, of Rang 2; they decide which courses stay.
  TypeDomaineHebdomadaire SemainesCalendrier1, SemainesCalendrier2;
};

// The current year's dates, on whole weeks; courses kept, placed, with their
// rooms; councils kept and unplaced; periods kept.
TParametresChangementAnnee InitialiserChangementAnnee();
// The dates after a new first day was typed: the last day a year later
// unless it already lies within the year that starts there (then at least
// 20 days after it). The same the other way after a new last day.
void DatesChangementDepuisPremierJour(TDateTime saisie, TDateTime& premier, TDateTime& dernier);
void DatesChangementDepuisDernierJour(TDateTime saisie, TDateTime& premier, TDateTime& dernier);
// The change itself, the new dates already those of the base: holidays and
// absences deleted, fortnight weeks made again for the new dates, councils,
// courses, unavailabilities, meeting sessions and periods carried over as
// chosen. False, the base as it was and a message shown, when a change of
// it was refused.
bool ChangerAnneeScolaire(const TParametresChangementAnnee& p, TDateTime ancienPremier,
                          TDateTime ancienDernier);
// The same under a wait window.
bool ChangerAnneeAvecPatience(const TParametresChangementAnnee& p, TDateTime ancienPremier,
                              TDateTime ancienDernier);
// After the change: a base of one period displays the full year; the absence
// views brought to the current week; the current week sets computed again.
void ApresChangementAnnee();
// The whole change as the school-year page makes it: the new dates written,
// the change made, the weeks of the year computed again, the base marked
// modified. False, the dates and the base as they were, when refused.
bool ChangerAnnee(const TParametresChangementAnnee& p);

// What the change asks of parts not built yet.
struct TServices {
  // The teachers' absences moved to the weeks premiere..derniere of the old
  // numbering (their places cut and renumbered).
  std::function<void(int premiere, int derniere)> DecalerAbsences;
  // The council sessions and meeting sessions brought inside the dates.
  std::function<void(TDateTime premier, TDateTime dernier)> RestreindreSessions;
  // Council sessions, and partial sessions, outside the dates.
  std::function<bool(TDateTime premier, TDateTime dernier)> ConseilsHorsDates;
  std::function<bool(TDateTime premier, TDateTime dernier)> SessionsPartiellesHorsDates;
  // A change of school year: the council sessions deleted (not kept), or
  // moved by `jours` days and cut at the new last day (a session left
  // without a day deleted), their councils unplaced when asked.
  std::function<void(bool conserver, bool depositionner, std::int32_t jours, TDateTime dernier)>
      ReporterSessionsConseils;
  // A change of school year: the meeting sessions whose day lies outside
  // the dates deleted.
  std::function<void(TDateTime premier, TDateTime dernier)> SupprimerSessionsRencontresHorsDates;
  // The absence views brought back to the current week.
  std::function<void()> ReinitialiserVuesAbsences;
  // After the dates changed: the absence periods of the shown displays
  // brought within the new dates.
  std::function<void()> ReinitialiserPeriodesAbsences;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinParametreEtablissementAnneeScolaire
