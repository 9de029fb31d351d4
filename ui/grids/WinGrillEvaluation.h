#pragma once
// The zoom grid as the engine's face: the evaluation of the course under
// work (which places it could take, which only with soft reasons, which are
// refused and why), what a click on a course asks of the grid, the checks,
// questions and refusals of a course dropped on the grid, and the exchange
// of two courses' places.
//
// Everything is worked out on the engine's model of the base; the tables
// change only once the user has said yes, in one journal.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "solver/modele/Semaines.h"
#include "ui/grids/WinLegendeDiagnostic.h"

namespace zem {

class TBloc;
class TModeleGrilleZoom;
class TPlacementManuel;

namespace WinGrill {

// ---- The evaluation of the course under work

// The weeks given to the last evaluation of the current course.
inline TypeDomaineHebdomadaire SemainesEvaluation;

// The current course evaluated over the weeks of its periods within the
// weeks (kept in SemainesEvaluation); what was evaluated before forgotten.
void EvaluerCoursCourant(const TypeDomaineHebdomadaire& semaines);
void OublierEvaluation();
// The course of the evaluation kept (0: none), and the evaluation.
std::uint32_t CoursEvalue();
const TPlacementManuel* Evaluation();
// The best place found (the places of the week: none) and its week kind.
bool MeilleurePlace(std::int32_t& place, std::uint8_t& semaine);

// How a place of the course under work is painted.
enum class TEvaluationPlace : std::uint8_t {
  Refusee,   // a blocking reason: the grid's colour
  Possible,  // white
  Souple,    // possible with soft reasons only: light cyan
};
// The reasons debut to fin.
TRaisons PlageRaisons(int debut, int fin);
// The reasons that forbid a place, and the soft ones.
TRaisons RaisonsBloquantes();
TRaisons RaisonsSouples();
// A place from the reasons of the two diagnostics (the second read only
// when the first leaves the place possible); marque: the second alone made
// it soft.
TEvaluationPlace EvaluerPlace(TRaisons premieres, TRaisons secondes, bool& marque);
// The evaluation of the kept course at a place of the week in the weeks of
// a half of the fortnight (0 A, 1 B) among those of its periods within the
// grid's; false when nothing is evaluated or those weeks are none.
bool EvaluationDeLaPlace(std::int64_t place, std::uint8_t demi, TEvaluationPlace& evaluation,
                         bool& marque);
// The places the grids offer the kept course (a place where the half of the
// fortnight of its week kind, or either half, is possible or possible with
// soft reasons): what the course sheet counts for it while it is the course
// evaluated; -1 for another course.
std::int32_t NombrePlacesOffertes(std::uint32_t cours, std::uint8_t semaine);

// The reasons of the kept evaluation of the course at a place of the week
// in the weeks of a week kind: for one of its own resources (genre 0
// teacher to 4 room), or all of them together (genre 255); none when the
// course is not the one evaluated.
inline constexpr std::uint8_t ToutesLesRaisons = 255;
TRaisons RaisonsALaPlace(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                         std::int64_t place, std::uint8_t semaine);
// The same, told apart as the diagnostic pictures show them: the reasons
// that forbid the place, those a relaxation of the base lifts there (the
// evaluation runs on the relaxed values while the base calculates with its
// relaxations), and for each reason 14 to 28 of either set the subjects of
// the rules that gave it (up to four).
struct TDiagnosticALaPlace {
  TRaisons Dures = 0, Assouplies = 0;
  WinLegendeDiagnostic::TMatieresRaisons Matieres{}, MatieresAssouplies{};
};
TDiagnosticALaPlace DiagnosticALaPlace(std::uint32_t cours, std::uint8_t genre,
                                       std::uint32_t ressource, std::int64_t place,
                                       std::uint8_t semaine);

// ---- What a click on a course asks of the grid

enum class TActionClic : std::uint8_t {
  Rien,
  CiblePermutation,    // the course becomes the target of the swap
  FinPermutation,      // the swap ends
  BasculerSelection,   // Ctrl: the course added to or taken from the selection
  NouvelleSelection,   // the course alone selected, and brought into view
  Preciser,            // a new selection, and the teachers' precision deferred
  RecherchePermutations,  // Alt on the selected course: the courses it could swap with
  SelectionSeule,      // selected, but no block, ghost or evaluation
  Evaluation,          // current block, ghost block and evaluation of the places
};
struct TSituationClic {
  bool Ctrl = false, Alt = false, Double = false;
  bool EnTraitement = false;
  // Swap mode: the window busy with its diagnostics; the course a candidate
  // and a source set.
  bool ModePermutation = false, PermutationOccupee = false, Candidat = false;
  // The selection holds this course alone, and nothing forces a new one
  // (rows, absence mode, open weeks, periods within the grid's weeks).
  bool DejaSelectionne = false;
  // A double click on a father course of several teachers.
  bool PreciserPossible = false;
  bool GrilleAbsences = false;
  // An imposed course while imposed courses may not be moved by hand.
  bool ImposeFige = false;
  // Alt-click searches: allowed, and the grid's calendar fits the course.
  bool RechercheParClic = false, CalendrierAccepte = true;
};
TActionClic ActionClic(const TSituationClic& s);

// ---- A course dropped on the grid

// What the checks of a drop look at (Ws: the weeks of the course's periods
// within the grid's; Wk: those of the block's week kind).
struct TSituationPlacement {
  bool CalendrierAcceptable = true;
  bool SemainesVides = false;       // Ws empty
  bool SemainesGenreVides = false;  // Wk empty
  bool FilsSansSemaine = false;     // a father AB with a child without a week in Wk
  bool Verrouilles = false;         // locked courses in the way while they are protected
  bool Clotures = false;            // a course of a closed period in the way
  bool AnneeEntiere = true;         // the grid shows weeks 1 to 52
  int PeriodesActives = 1;          // the grid calendar's periods met by its weeks
};
// The key of the refusal's detail; empty when the drop may go on.
std::string CleRefusPlacement(const TSituationPlacement& s);

// The texts of a drop that moves other courses off.
struct TSituationDepositionnement {
  int Fixes = 0, Verrouilles = 0;
  // An unplaced course meets Ws; the grid shows the whole year; several
  // active periods; Ws equals the course's open weeks.
  bool DansPeriodes = false, AnneeEntiere = true, PlusieursPeriodes = false, Ouverts = false;
};
std::string CleTexteDepositionnement(const TSituationDepositionnement& s);
std::string CleQuestionDepositionnement(const TSituationDepositionnement& s);

// The diagnostics of the current evaluation at the block's place in the
// weeks of its week kind: locked courses in the way (reason 49, or 48 with
// avecFixes), other courses to move off (47 to 49), a course of a closed
// period (51).
bool CoursVerrouillesALaPlace(const TBloc& bloc, bool avecFixes);
bool PlaceAvecDepositionnement(const TBloc& bloc);
bool PlaceAvecCoursCloture(const TBloc& bloc);

// ---- The periods a change concerns

// The names of the periods the grid's weeks meet, in the grid's calendar
// (the course's when the grid has none; every calendar's when neither has
// one), the full-year period left out when another one is met.
std::vector<std::string> PeriodesActives(const TModeleGrilleZoom& grille, std::uint32_t cours);
// "Période active : S1" or "Périodes actives : S1, S2".
std::string LignePeriodes(const std::vector<std::string>& periodes);

// What a change of a course made on a grid tells the user first: when the
// grid shows part of the year and the course has weeks outside it, the
// change is made on the active periods only (the title names them); when
// the course has weeks in closed periods, on the others only (the title
// names the closed ones). A course that may not be split says so first.
// The keys of the two messages; the confirmation follows them. Nothing to
// ask otherwise.
struct TQuestionPeriodes {
  bool Poser = false;
  std::string Titre, Texte;
};
struct TClesPeriodes {
  const char* PeriodeActive;
  const char* PeriodesActives;
  const char* NonCloturees;
};
TQuestionPeriodes QuestionPeriodes(const TModeleGrilleZoom& grille, std::uint32_t cours,
                                   const TClesPeriodes& cles, const std::string& confirmation);

// The course of the grid's current block given the block's week kind, or
// its duration: refused when the grid's calendar is not the course's, asked
// first as QuestionPeriodes says; the current blocks hidden in every case.
// True when the course changed.
bool ChangerFrequenceCoursDuBloc(TModeleGrilleZoom& grille);
bool ChangerDureeCoursDuBloc(TModeleGrilleZoom& grille);

// The course of the grid's current block placed where the block stands:
// refused with its reason, asked (naming the courses it moves off), then
// placed. True when the course was placed.
bool PlacerCoursDuBloc(TModeleGrilleZoom& grille);

// Place-and-arrange for the course of the current block of the grid the
// user works in, at the block's place and week kind: refused with its
// reason as a drop is (locked courses in the way while they are protected
// stop it too), else its window opened. True when opened.
bool PlacerEtAmenager();

// ---- Two courses exchange their places

// Whether the two courses can exchange their places: both placed, and each
// can take the other's place (courses in the way moved off); autres: those
// courses.
bool PermutationPossible(std::uint32_t a, std::uint32_t b, std::vector<std::uint32_t>& autres);
// The question asked before an exchange, by whether the course to swap
// (source) and the other one (target) are locked and would be split; empty
// when none is asked.
std::string CleConfirmationPermutation(bool sourceVerrouillee, bool cibleVerrouillee,
                                       bool sourceFractionnee, bool cibleFractionnee);
// The question asked before an exchange in which the course to swap
// (source) or the other one (target) fits the other's place only without
// its rooms; empty when neither does.
std::string CleSuppressionSalles(bool sourceSansSalles, bool cibleSansSalles);
// The exchange of the course to swap (a) and the other (b), each over its
// weeks (a over its open weeks, b over the weeks of its periods these
// meet): asked first when a course is locked or would be split; when the
// search for a's swaps was made, nothing unless b is still among them, and
// asked when either fits the other's place only without its rooms; asked
// when it moves other courses off ("WinGrillConfirmezPermutation", naming
// their count). A course with other weeks is split on those it swaps over
// (the others stay); one that loses its rooms is replaced by a new course
// without them, the former going once it keeps no week. True when made,
// the courses that swapped given (the new ones where they replaced a or
// b); refused with a message when it cannot be made, everything as it was.
bool PermuterCours(std::uint32_t a, std::uint32_t b, std::uint32_t* nouveauA = nullptr,
                   std::uint32_t* nouveauB = nullptr);

// What these commands ask of the parts not built yet (absent: nothing; see
// docs/placeholders.md).
struct TServicesEvaluation {
  // The grid the user works in: the current grid of the timetable display
  // while it is shown (null: none).
  std::function<TModeleGrilleZoom*()> GrilleDeTravail;
  // The planning display's grid while the planning is shown (null: none):
  // place-and-arrange works there when the timetable display is not.
  std::function<TModeleGrilleZoom*()> GrillePlanning;
  // The grids the timetable display shows, the one the user works in among
  // them (none while it is not shown).
  std::function<std::vector<TModeleGrilleZoom*>()> GrillesAffichees;
  // The place-and-arrange window shown for the course at a place and week kind.
  std::function<void(std::uint32_t cours, std::int32_t place, std::uint8_t semaine)>
      OuvrirPlacerEtAmenager;
};
inline TServicesEvaluation ServicesEvaluation;

void InitialiserEvaluation();
void FinaliserEvaluation();

}  // namespace WinGrill
}  // namespace zem
