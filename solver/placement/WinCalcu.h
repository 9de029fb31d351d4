#pragma once
// The placement run: the extracted teaching courses not placed are taken
// one at a time, most urgent first, evaluated and placed at their best
// place; a course with no place is put in failure (or handed to the failure
// resolution). Every few placements the courses whose situation changed are
// evaluated again; when the courses left fall under two thresholds, the
// placed courses whose best place moved are placed again; when no course is
// left, one optimisation pass runs.
//
// The run owns the model for its whole length: nothing else changes it
// meanwhile. It talks to the program around it through its host only, at
// safe points (between two turns, two re-evaluations, two moves of the
// optimisation): progress, the user's request to stop and its confirmation.
// Every run state lives in the run object; two runs can stand side by side.
// Nothing in a decision depends on the clock, an address or a hash order:
// the same model gives the same timetable anywhere. The run always ends: it
// has a budget of work (evaluations) shared by all its steps, a budget of
// turns proportional to the courses, and may have a time budget.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCoursAPlacer.h"
#include "solver/placement/WinCousi.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinEvaluationRessource.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

class TEvaluationsParalleles;
class TGestionViolationsBase;
class TJeuDeContraintesCours;
class TSuiviViolations;

namespace WinCalcu {
// The occupation that weighs a teacher's free days, by teacher record
// number (element 0 unused): the minutes of the teacher's courses that are
// neither parents nor class councils, each link's duration prorated by the
// counts of school weeks: of the course's potential weeks (half of them for
// a course of one week in two), and of the weeks given that its link meets;
// for a teacher of several occurrences, the most courses it holds at once
// in those weeks.
std::vector<std::int32_t> OccupationsProfesseurs(const TModelePlacement& modele,
                                                 const TOccupationRessources& occupation,
                                                 TSemaines semaines);
}  // namespace WinCalcu

// The steps of a run that draw on its budget of work: the placement of the
// courses taken in order, their re-evaluations and the re-placement of the
// placed courses whose best place moved, the failure resolution's passes,
// its chains of moves, and the optimisation that ends a round.
enum class TEtapeCalcul : std::uint8_t { Placement, Reevaluation, Resolution, Chaines, Optimisation };
inline constexpr std::size_t NombreEtapesCalcul = 5;

// What one step of a run did: the evaluations of a course it made (at every
// place; and, apart, at one place), the courses it lifted off their places
// and the courses it placed (the moves kept: an attempt of the resolution
// put back counts nothing but its evaluations).
struct TTravailEtape {
  std::uint64_t Evaluations = 0;
  std::uint64_t EvaluationsALaPlace = 0;
  std::uint64_t Leves = 0;
  std::uint64_t Places = 0;
  friend bool operator==(const TTravailEtape&, const TTravailEtape&) = default;
};

// How a run spent its budget of work: counted in work, not time, so that the
// same base gives the same figures on any machine.
struct TBilanBudget {
  // The budget of the run (0: none) and what the run spent of it.
  std::uint64_t Budget = 0;
  std::uint64_t Depense = 0;
  // The budget ran out: the run stopped there, at its best state.
  bool Epuise = false;
  // The rounds the run made (the first, its restarts, and the best one
  // played again), and the evaluations of the rounds after the first, which
  // the steps' figures include.
  std::int32_t Tours = 0;
  std::uint64_t EvaluationsReprises = 0;
  std::array<TTravailEtape, NombreEtapesCalcul> Etapes{};
  friend bool operator==(const TBilanBudget&, const TBilanBudget&) = default;
};

// What the calculation windows decide for a run.
struct TOptionsCalcul {
  // Stop at the turn after the first course put in failure.
  bool ArretPremierEchec = false;
  // Depth of the failure resolution (0: none).
  std::int32_t ProfondeurResolution = 0;
  // The run is driven by the multi-calculation.
  bool MultiCalcul = false;
  // The optimisation also moves placed courses that are not extracted.
  bool OptimiserCoursPlaces = true;
  // The budget of turns: this many turns per extracted course, plus 100.
  // Courses moving one another off their places could otherwise chase each
  // other for ever.
  std::int32_t ToursParCours = 10;
  // A time budget (none when zero), checked at the safe points. A run that
  // spends either budget leaves no course off the grid untried: each course
  // left to place goes where it fits without moving another, or in failure.
  std::chrono::steady_clock::duration Delai{};
  // The time budget of one failure resolution, checked at each place it
  // tries.
  std::chrono::steady_clock::duration DelaiResolution = std::chrono::minutes(5);
  // The time budget of one optimisation run (none when zero), checked at
  // each place it tries. Its passes go deeper while they gain too little,
  // and a pass costs some fifteen times the one before: without a budget a
  // run on a small school may go on for hours. Resuming takes the run on
  // at the depth it reached.
  std::chrono::steady_clock::duration DelaiOptimisation = std::chrono::hours(1);
  // A run that ends with courses in failure starts again from where it
  // started, at most this many times (0: never), the teachers of the
  // courses left in failure having their courses placed first among those
  // of equal urgency; each new round adds the teachers of its own failures.
  // A round that leaves no fewer failures than the best before it ends
  // the restarts, and the run keeps the round that left the fewest
  // failures (the first of equals), played again. Neither a run that stops at the first failure nor one the
  // multi-calculation drives starts again.
  std::int32_t Reprises = 3;
  // The evaluations the rounds after the first may spend together: a
  // round starts only while they spent fewer. Counted in work, so that a
  // base always gives the same timetable.
  std::uint64_t EvaluationsReprises = 500000;
  // The budget of work of the whole run: the evaluations of a course at
  // every place that all its steps together may make, the placement, the
  // re-evaluations, the failure resolution and its chains, the restarts and
  // the optimisation (0: none). An evaluation at one place is not counted:
  // each search makes one at every place before it tries the places one by
  // one, which bounds them. Each step checks the budget as it goes; a run
  // that spent it places each course left where it fits without moving
  // another (one evaluation each), else puts it in failure, and ends. A
  // restart starts only while the budget left covers more than the best
  // round played again, and keeps back what that replay takes, so that a
  // run stopped by its budget ends at the best round it found.
  std::uint64_t BudgetEvaluations = BudgetEvaluationsParDefaut;
  static constexpr std::uint64_t BudgetEvaluationsParDefaut = 250000;
  // The time spent evaluating and placing is measured (for the benchmarks;
  // it decides nothing).
  bool Mesurer = false;
  // How many evaluators work out a re-sort's evaluations ahead, on as many
  // cores (0: as many as the machine has, at most eight; 1: none, the run
  // evaluates alone). The timetable is the same whatever their number.
  std::size_t Evaluateurs = 0;
  // A window asks that the family of the courses moved be reset at the next
  // placement: every course's mark taken off and its place taken as where it
  // stands. The first placement of the run does it and clears the request.
  bool ReinitialiserFamilleDeplaces = false;
};

// How a run ended.
enum class TFinCalcul : std::uint8_t {
  ToutPlace,      // no course left to place, after the optimisation
  Arret,          // the user confirmed the stop
  PremierEchec,   // stopped at the first failure
  BorneTours,     // the budget of turns was spent
  Delai,          // the time budget was spent
  Budget,         // the budget of work was spent
};

// The keys of the confirmations of a run.
inline constexpr const char* CleInterrompreCalcul = "WinCalcuVVInterromprePlacementAutomatique";
inline constexpr const char* CleInterrompreOptimisation = "WinCalcuInterromprePhaseOptim";

class TCalcul {
 public:
  // The model must be indexed; the evaluated weeks of the parameters are
  // those of the run. With a violation manager that is on (or forced), the
  // courses are evaluated with the relaxations of its set, and the manager
  // follows the courses the run moves.
  TCalcul(TModelePlacement& modele, TParametresEvaluation& parametres, THoteMoteur& hote,
          TGestionViolationsBase* violations = nullptr);
  ~TCalcul();

  // One calculation.
  TFinCalcul LancerCalcul() { return BouclePlacement(); }
  TFinCalcul BouclePlacement();

  // The counts of the courses by state and the thresholds (with
  // initialiser, set from the courses left; else each fires once when the
  // courses left fall under it).
  void CompterPlacements(bool initialiser);
  // The placements between two re-evaluations: 10 plus the urgent courses
  // at the head of the queue, at most 50.
  void CalculerLongueurPasse();
  // The next course to place: the extracted teaching course not placed of
  // the lowest urgency, then parents after simple courses, then by number;
  // 0 when none. During a run the courses to place are kept in that order;
  // outside a run they are taken from the model at each call.
  std::uint32_t CoursSuivant();
  void Optimiser();
  void ReplacerCours();

  TOptionsCalcul Options;
  // The courses the run may place (every course unless told); all are in
  // the domain.
  std::vector<std::uint8_t> Extrait;
  // The failure resolution: given the weeks, the course and the depth, true
  // when it placed the course. Until it is installed the run resolves no
  // failure, whatever the depth asked.
  std::function<bool(TSemaines semaines, std::uint32_t cours, std::int32_t profondeur)>
      ResoudreEchec;
  // Called when a calculation starts, before any course is placed: the
  // failure resolution forgets what the previous calculation left.
  std::function<void()> InitialiserResolution;
  // Called at each safe point, when the host follows the courses moved,
  // with the courses whose placement changed since the last one, before the
  // host is given them: the unit that owns the model writes them into the
  // base's tables.
  std::function<void(const std::vector<std::uint32_t>& cours)> EcrireCoursDeplaces;

  // Gives the course a state, a place, a week kind and weeks, a parent with
  // volatile children taking the arrangement kept for the place; the one
  // way the run and the failure resolution move a course.
  void Placer(std::uint32_t cours, std::uint8_t etat, std::int32_t place, std::uint8_t semaine,
              TSemaines semaines);
  THoteMoteur& Hote() { return Hote_; }
  // The request of the options to reset the family of the courses moved
  // handed to the placement, for its next placement; taken back into the
  // options when no placement took it. A run does both; the searches of the
  // windows that place through the run's placement call them around it.
  void ArmerDemandeFamille();
  void ReprendreDemandeFamille();

  // By course, its rank among the courses of equal urgency (lowest first;
  // a course beyond the list has rank 0): the run sets it when it starts
  // again.
  std::vector<std::uint8_t> Rang;
  // How many rounds the last run made, and the failures each left.
  std::vector<std::int32_t> EchecsParTour;

  // How the last run spent its budget of work, step by step.
  TBilanBudget Bilan;
  // The work done so far by the run object: the evaluations of a course at
  // every place.
  std::uint64_t Travail() const;
  // The step the work done from now on is counted to; the step it was.
  TEtapeCalcul ChangerEtape(TEtapeCalcul etape);
  // Courses the step in hand lifted off their places, or placed.
  void CompterLeves(std::uint64_t n) { Bilan.Etapes[static_cast<std::size_t>(Etape_)].Leves += n; }
  void CompterPlaces(std::uint64_t n) { Bilan.Etapes[static_cast<std::size_t>(Etape_)].Places += n; }
  // A run is going on and has spent its budget of work (less what it keeps
  // back for the replay of its best round): every step stops.
  bool BudgetEpuise();

  // Counters.
  std::array<std::int32_t, 5> NbCoursParEtat{};
  std::array<std::int32_t, 5> NbExtraitsParEtat{};
  std::int32_t NbExtraits = 0;
  std::int32_t NbResteAPlacer = 0;
  std::int32_t Seuil1 = 0;
  std::int32_t Seuil2 = 0;
  bool SeuilFranchi = false;
  std::int32_t LongueurPasse = 10;
  std::int64_t Tours = 0;
  // How many re-placement passes ran, and sweeps of the optimisation.
  std::int32_t NombreReplacements = 0;
  std::int32_t NombreBalayages = 0;
  // Measured when asked.
  std::chrono::nanoseconds TempsEvaluation{};
  std::chrono::nanoseconds TempsPlacement{};
  // The part of TempsEvaluation spent weighing the resources' days.
  std::chrono::nanoseconds TempsEvaluationRessources{};

  TEvaluation& Evaluation() { return *Evaluation_; }
  TPlacement& Placement() { return *Placement_; }
  TEvaluationRessource& EvaluationRessource() { return *Ressources_; }
  TEnsembleCoursAReclasser& Ensemble() { return Ensemble_; }
  const TModelePlacement& Modele() const { return Modele_; }

 private:
  // The rounds of the run: the first, its restarts, the best played again.
  TFinCalcul DeroulerTours();
  // One round of the run: the courses taken in order until none is left.
  TFinCalcul Derouler();
  // The extracted courses left in failure.
  std::int32_t EchecsExtraits() const;
  // The teachers of the extracted courses in failure have their courses
  // placed first: rank 0 for them, 1 for the others.
  void PrioriserProfesseursDesEchecs();
  bool EstCandidat(std::uint32_t cours) const;
  void Evaluer(std::uint32_t cours, int mode);
  // An evaluation in mode 0 whose caller reads only the result (the place
  // found, the urgency), never the values table: a course nothing it reads
  // moved for keeps what it found last, when the run allows it.
  void EvaluerPourResultat(std::uint32_t cours);
  void MarquerTousCoursAReclasser();
  // The evaluations of the courses the next drain takes worked out ahead on
  // several cores, while the run re-sorts with its own action and keeps its
  // results; nothing for a drain of few courses.
  void PreparerReclassement();
  // Those of the courses of APreparer_ (which it takes), when the run keeps
  // results and there are enough of them.
  void PreparerEvaluations();
  static constexpr std::size_t EvaluationsParalleles = 8;
  void Reclasser();
  bool Interrompu(const char* cle);
  void Progression();
  void PointSur();
  std::uint32_t CoursSuivantParcours() const;
  // Before a course is evaluated: the occupation of its teachers of several
  // occurrences, which weighs their free days.
  void PreparerRessources(std::uint32_t cours);
  TFinCalcul Terminer(TFinCalcul fin);
  // The place freed for the course at its best place of a search above the
  // courses that may move (the run's second evaluation).
  void LibererPlace(std::uint32_t cours, std::int32_t place, std::uint8_t semaine,
                    TSemaines semaines);
  // The courses left to place, each placed where it fits or put in failure.
  void Arreter();

  TModelePlacement& Modele_;
  TParametresEvaluation& Parametres_;
  THoteMoteur& Hote_;
  TIndexSemaines Index_;
  TReserveVI Reserve_;
  std::unique_ptr<TValeursPlaces> Valeurs_;
  std::unique_ptr<TJeuDeContraintesCours> Jeu_;
  std::unique_ptr<TEvaluation> Evaluation_;
  std::unique_ptr<TPlacement> Placement_;
  std::unique_ptr<TEvaluationRessource> Ressources_;
  TEnsembleCoursAReclasser Ensemble_;
  // The courses to place in the order the run takes them, kept while a run
  // lasts; the courses moved since the last safe point.
  TFileCoursAPlacer Suivants_;
  bool EnCours_ = false;
  TMarquesCours Deplaces_;
  bool ArretDemande_ = false;
  bool ArretApresTour_ = false;
  std::chrono::steady_clock::time_point Echeance_{};
  std::unique_ptr<TSuiviViolations> Violations_;
  // The results of unchanged courses may be kept: not with relaxed limits,
  // whose tracking follows every evaluation, nor with counted lunch
  // services, which every class's placements move. Set for each run.
  bool GarderResultats_ = false;
  // The evaluators ahead, made at the first drain or sweep worth them, and
  // the courses to evaluate ahead.
  std::unique_ptr<TEvaluationsParalleles> Paralleles_;
  std::vector<std::uint32_t> APreparer_;
  // The budget of work: whether a run is going on, the work done when it
  // started, what a restart keeps back; the step counted and the work done
  // when it began.
  bool BudgetActif_ = false;
  std::uint64_t TravailDepart_ = 0;
  std::uint64_t Retenu_ = 0;
  TEtapeCalcul Etape_ = TEtapeCalcul::Placement;
  std::uint64_t TravailEtape_ = 0;
  std::uint64_t ALaPlaceEtape_ = 0;
};

}  // namespace zem
