#pragma once
// One property of the selected courses changed at once: their duration,
// label, weighting, alternation, discipline, site, interclass flag or export
// status to the marks product. Every change follows one frame: a value is
// chosen, the courses that cannot be changed in the displayed period are
// dropped, the user confirms according to the period situation, each course
// is changed on its modifiable weeks only (split there, the weeks outside
// kept on a copy with the old value, compacted back afterwards), and the
// user is told how many courses were not changed.
//
// Each course's change runs under a journal of its own: a write the store
// refuses puts that course back as it was, and it counts as not changed.
//
// And the test every window asks before it puts a course back at a place:
// can the current course take that place, duration and week kind over a set
// of weeks, its resources free there and no locked course in its way.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/lists/WinAffRessource.h"

namespace zem {
struct TCours;
}

namespace zem::WinAffCoursModification {

using TListeCours = std::vector<std::uint32_t>;

// ---- The placement test

// The current teaching course (a parent: each child at its own place from
// the place given) finds every resource of its links active during the
// weeks free at [place, place + duree), and no imposed or always-placed
// course, nor an over-booked room of several occurrences, in its way. The
// current course is kept.
bool PeutPlacerCours(std::int32_t place, std::int32_t duree, std::uint8_t semaine,
                     const TypeDomaineHebdomadaire& semaines);

// ---- The changes

enum class TMembre : std::uint8_t {
  Duree,
  Libelle,
  Ponderation,
  Alternance,
  Discipline,
  Site,
  Interclasse,
  Frequence,  // the week kind, with the fortnight choice (valeur: ValeurFrequence)
  Modalite,   // with the co-teaching flag (AppliquerModalite)
};

// The question asked before a change, from the period situation of the
// courses left (N, F, the displayed period, the closed periods met);
// Executer when none is asked. With surSelection false (the interclass flag
// on every extracted course), the question for several courses names them.
WinEtatCours::TQuestion QuestionModification(TMembre membre, const WinEtatCours::TSituation& s,
                                             bool surSelection = true);
// The closing count: empty when every course offered (q) was changed (n).
std::string TexteCompteRendu(std::int32_t q, std::int32_t n);

// The change of the chosen value on the selection (interclass: on the
// extracted courses of the displayed period when not surSelection): the
// frame from its filtering to its report. The number of courses changed.
std::int32_t AppliquerModification(TMembre membre, std::uint32_t valeur, bool surSelection = true);

// The members from the menu: the chooser, then the change.
// (From the duration cell the chooser is titled for one column.)
void ModifierDureeCours(bool depuisCellule = false);
void ModifierLibelleCours();
void ModifierPonderationCours();
void ModifierAlternanceCours();
// The weighting or alternation chosen in the list the two commands show
// (0: none chosen).
std::uint32_t ChoisirPonderation();
std::uint32_t ChoisirAlternance();
void ModifierDisciplineCours();
void ModifierSiteCours();
std::int32_t ModifierInterclasseCours(bool valeur, bool surSelection);
// The same frame around another change of the selected courses, given as
// its action on the current course (true when it changed it): the
// question of a change on the weeks that may change, the report.
std::int32_t AppliquerAction(const std::function<bool()>& action);

// ---- The modality and the co-teaching flag

// The co-teaching box of the modality chooser: unticked, ticked, or grey
// (some of the courses co-teach, not all).
enum class TCaseCoEnseignement : std::uint8_t { Decochee, Cochee, Grisee };
// How the box starts for the courses.
TCaseCoEnseignement CaseCoEnseignementDe(const TListeCours& cours);
// The current course given the modality (0: left as it is; a father's
// children that had its former modality with it) and the co-teaching flag
// (-1: left as it is), on its modifiable weeks. The flag is set only on a
// course that may co-teach: with a modality given, one with nothing in the
// way; alone, one whose distribution mode, precisions or links' own values
// are all that stand in the way, which are cleared; its room precisions are
// deleted first. False, the course as it was, when it cannot take the flag,
// when a write is refused, or when the flag alone was asked and the course
// had it.
bool ModaliteEtCoEnseignementCoursCourant(std::uint32_t modalite, int coEnseignement);
// The member on the selection: the modality changes when given and not
// every course has it, the flag when given (0 or 1); nothing when neither.
// The number of courses changed.
std::int32_t AppliquerModalite(std::uint32_t modalite, int coEnseignement);
// The chooser (the modalities in code order, the co-teaching box), then the
// change.
void ModifierModaliteCours();

// The export status (0 by the teaching service, 1 by the timetable, 2 not
// exported) is the whole course's, never split by period; the child courses
// follow their father. The question it asks, from the menu or the cell.
WinEtatCours::TQuestion QuestionStatutExport(const WinEtatCours::TSituation& s, bool depuisCellule);
std::int32_t AppliquerStatutExport(std::uint8_t statut, bool depuisCellule);
void ModifierStatutExportCours(bool depuisCellule);

// The duration of the current course changed on its modifiable weeks
// (unplaced, split, written, placed back, compacted); false, the course as
// it was, when it cannot take it.
bool AppliquerDureeCoursCourant(std::int32_t duree);

// ---- The week kind (WinFrequence: SemaineA, SemaineB, SemaineAB, SemaineQ)
// and the fortnight choice (1 the first week, 2 the second, 3 either)

// The value of the week-kind member: the kind and the choice together.
constexpr std::uint32_t ValeurFrequence(std::uint8_t semaine, std::uint8_t choix) {
  return semaine | (static_cast<std::uint32_t>(choix) << 8);
}
// The week kind and the choice of a row of the chooser (from 1), which
// offers five rows when every selected course is placed, else four.
bool FrequenceDeLigne(bool tousPlaces, std::uint32_t ligne, std::uint8_t& semaine,
                      std::uint8_t& choix);

// Whether the current course can take the week kind over W (its weeks that
// may change): never a week kind W holds no week of, nor a fortnight whose
// half is all W holds; a placed course never the undecided fortnight; a
// placed course going to every week or to the other half finds that half
// free at its place, and a child no sibling on its resources there.
bool FrequencePossible(std::uint8_t semaine, const TypeDomaineHebdomadaire& w);
// A child course at [place, place + duree) in that week kind meets one of
// its siblings on a resource of its links active during W (a resource of
// several occurrences: more uses at a place than it has).
bool CoursSeSuperposent(std::int32_t place, std::int32_t duree, std::uint8_t semaine,
                        const TypeDomaineHebdomadaire& w);
// The current course (and a father's children) given the week kind and the
// choice on its modifiable weeks, unplaced and placed back at its place.
// A course not placed, not a child, asked a given half takes the undecided
// fortnight instead (`demande` changed so). False, the course as it was,
// when a write is refused.
bool AppliquerFrequenceCoursCourant(std::uint8_t& demande, std::uint8_t choix);
// The member on the selection, and its chooser.
std::int32_t ModifierFrequenceCours(std::uint8_t semaine, std::uint8_t choix);
void ChoisirFrequenceCours();

// ---- The periods of the selected courses (their potential weeks, by the
// periods of their calendars)

// What the selected courses of each calendar rank (1, 2; index 0, 1) hold:
// the weeks every one has (ticked periods), the weeks some but not all have
// (partly ticked), whether a course of that rank is selected, whether one
// lacks some week of the year.
struct TChoixPeriodes {
  TypeDomaineHebdomadaire SemainesCertaines[2];
  TypeDomaineHebdomadaire SemainesToutes[2];
  bool RangPresent[2] = {false, false};
  bool PasAnneeComplete[2] = {false, false};
};
// The calendar rank of a course (1 or 2; a course without calendar counts
// with rank 1).
std::uint32_t RangDuCours(const TCours& k);
TChoixPeriodes PreparerChoixPeriodes(const TListeCours& cours);
// The periods of the calendar of a rank, with their weeks, in the
// calendar's order (the whole-year period left out).
std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> PeriodesDuRang(std::uint32_t rang);
// A period's state in the choice: 0 none, 1 some, 2 all of the courses.
std::uint8_t EtatPeriode(const TChoixPeriodes& c, std::uint32_t rang,
                         const TypeDomaineHebdomadaire& semaines);
// No course of a rank present would keep no week.
bool PeriodesModifiables(const TChoixPeriodes& c, const TListeCours& cours);
// A period ticked (none or some had it) or unticked (all had it); false,
// the choice unchanged, when unticking would leave a course with no week.
bool BasculerPeriode(TChoixPeriodes& c, const TListeCours& cours, std::uint32_t rang,
                     const TypeDomaineHebdomadaire& semaines);
// A course's new potential weeks: ticked periods added, unticked ones
// removed, partly ticked ones kept as it had them; weeks outside the school
// year left out unless the result is the whole year.
TypeDomaineHebdomadaire NouvellesSemaines(const TypeDomaineHebdomadaire& potentiel,
                                          std::uint32_t rang, const TChoixPeriodes& c);
// The current course given its new weeks (its links following); a placed
// course put back at its place, or, when it cannot be there any more,
// given back its weeks and its links (those the new weeks had emptied and
// deleted included): false then, and when nothing changes.
bool NouvellesPeriodesCoursCourant(const TChoixPeriodes& c);
// The choice applied to the selection (closed periods opened meanwhile),
// the courses not changed counted, the whole year offered when the changed
// courses left the displayed period. The number of courses changed.
std::int32_t AppliquerPeriodes(const TChoixPeriodes& c);
// The member: the child courses left out, the chooser, then the change.
void ModifierPeriodesCours();
// Whether the optimisation resets the family of the courses moved, as the
// period change's confirmation box sets it.
inline bool ReinitialiserFamilleCoursDeplaces = false;

// ---- Duplication

// Whether the duplication leaves the fixed courses out when the user is
// asked to choose (an active period, some courses beyond it, some fixed);
// the choice is remembered for the next duplication.
inline bool DupliquerUniquementCoursVariables = true;

// The question of the duplication, from the period situation of the
// courses left (N, F, the displayed period, the closed periods met).
// ChoixFixes: the question offers to duplicate the variable courses only.
struct TQuestionDuplication {
  WinEtatCours::TQuestion Question;
  bool ChoixFixes = false;
};
TQuestionDuplication QuestionDuplication(const WinEtatCours::TSituation& s);

// The selected courses duplicated on the modifiable weeks common to every
// calendar: each copy unplaced, restricted to those of its course's weeks
// that the periods met hold; the copies become the selection. The number of
// copies made.
std::int32_t DupliquerCours();

// What the changes ask of the screens.
struct TServices {
  // Yes or No with a choice between two answers (true, false), the one of
  // `valeur` first; on Yes `valeur` takes the choice. The modal result.
  // Absent: the plain confirmation of the message and the question, the
  // choice kept.
  std::function<std::int32_t(const std::string& titreMessage, const std::string& message,
                             const std::string& titreQuestion, const std::string& question,
                             const std::string& vrai, const std::string& faux, bool afficher,
                             bool& valeur)>
      ConfirmerChoixVraiFaux;
  // The periods ticked for the courses (the choice changed through
  // BasculerPeriode); true when validated. Absent: cancelled.
  std::function<bool(TChoixPeriodes& choix, const TListeCours& cours)> ChoisirPeriodes;
  // The modality chooser: its rows (as the course list's choosers give
  // them) and the co-teaching box, which may be left grey only when it
  // starts so. True when validated, `ligne` the row chosen (from 1, 0 for
  // none) and `coche` the box as left. Absent: cancelled.
  std::function<bool(const WinAffRessource::TChoixParametre& choix, TCaseCoEnseignement& coche,
                     std::uint32_t& ligne)>
      ChoisirModalite;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffCoursModification
