#pragma once
// The failure resolution: a course that found no place is put at one of its
// places by moving the courses in the way, which are placed again one level
// deeper, and so on down to the depth limit of the resolution level in force.
// Every attempt that fails puts back every course it moved, exactly: the
// backup store records the placements an attempt started from, and going
// back is a return to a checkpoint of the placement's trail.
//
// The same search lists the places of one course reachable by moving a given
// number of courses (every move undone, only the solutions kept), and, with
// a quality test between moves, serves the optimisation of placed courses.
//
// The whole state of a resolution lives in one object beside the run. An
// attempt on one course gives up when it has spent its budget of work (the
// evaluations it made), so that a base gives the same timetable on any
// machine; the run's time budget, a steady-clock deadline checked at each
// place tried, only guards against a search that would never end.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "solver/control/WinComplicesCoursTenu.h"
#include "solver/control/WinCoursComplices.h"
#include "solver/control/WinGenreEchec.h"
#include "solver/control/WinPermutationCours.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinAnalyseSuperposition.h"

namespace zem {

class TCalcul;
class THoteMoteur;
class TStatistiques;
class TValeursPlaces;

// The resolution levels: for each of eleven uses of the search, the depth
// it may reach, raised pass after pass while courses stay unresolved.
class TNiveauDeResolutionOptimisation {
 public:
  using THorloge = std::chrono::system_clock;
  static constexpr int NombreNiveaux = 11;
  static constexpr std::array<std::uint32_t, NombreNiveaux> ValeursInitiales{0, 1, 1, 3, 1, 1,
                                                                             1, 3, 3, 4, 1};
  // The levels of each use.
  enum : std::uint8_t {
    AucunNiveau = 0,
    OptimisationGeneraleProfesseurs = 1,
    OptimisationGeneraleClasses = 2,
    ResolutionFenetre = 3,
    OptimisationRessourceProfesseurs = 4,
    OptimisationRessourceClasses = 5,
    PlacerEtAmenager = 6,
    ResolutionCalcul = 7,
    ConseilPremier = 8,
    ConseilSecond = 9,
    ListePlaces = 10
  };

  std::array<std::uint32_t, NombreNiveaux> Compteurs{};
  std::array<std::optional<THorloge::time_point>, NombreNiveaux> DatesAugmentation{};
  std::uint8_t NiveauCourant = 0;

  // The depth limit of the current level.
  std::uint32_t Valeur() const { return Compteurs[NiveauCourant]; }
  // Makes the level current, keeping a recent raise (else starting again
  // from its initial depth); answers the surplus, then takes one off the
  // counter when asked (the first pass adds it back).
  std::int32_t Choisir(std::uint8_t niveau, bool decrementer,
                       THorloge::time_point maintenant = THorloge::now());
  std::int32_t Surplus(std::uint8_t niveau) const;
  void Reinitialiser(std::uint8_t niveau);
  // Only the levels of the windows keep a raise, for seven days.
  bool AugmentationRecente(std::uint8_t niveau, THorloge::time_point maintenant) const;
  void Augmenter(THorloge::time_point maintenant = THorloge::now());
  void RevenirAuNiveauZero() { NiveauCourant = 0; }
  void ReinitialiserTout();
};

// A course's placement as an attempt found it.
struct TPlacementSauve {
  std::uint32_t Cours = 0;
  std::int32_t Place = 0;
  std::uint8_t Etat = 0;
  std::uint8_t Periode = 0;
  // Its weeks when it was placed, else its potential weeks.
  TSemaines Semaines = 0;
};

// The backup store of one attempt: at most one record per course, the first
// save kept.
class TSauvegardePlacements {
 public:
  void Vider();
  // Records the course's placement; false, keeping the first record, when
  // the course is already saved.
  bool Sauver(const TModelePlacement& modele, std::uint32_t cours);
  TPlacementSauve* Trouver(std::uint32_t cours);
  const TPlacementSauve* Trouver(std::uint32_t cours) const;
  void Retirer(std::uint32_t cours);
  std::size_t Nombre() const { return Enregistrements_.size(); }
  // Forgets the records made after the first n (records are kept in the
  // order they were made).
  void Ramener(std::size_t n);

 private:
  std::vector<TPlacementSauve> Enregistrements_;
  // By course, the rank of its record plus one (0 for none): the search
  // asks for a course's record at each call and each place it tries.
  std::vector<std::uint32_t> Rangs_;
};

// Courses in the order they joined, that answer at once whether one of
// them is there: the search asks it of every course in the way of each
// place it tries.
class TListeCours {
 public:
  void push_back(std::uint32_t cours);
  void clear() { resize(0); }
  // The list of the course alone.
  void Commencer(std::uint32_t cours) {
    clear();
    push_back(cours);
  }
  // The first n kept, those after forgotten.
  void resize(std::size_t n);
  // Every time the course stands in the list.
  void Retirer(std::uint32_t cours);
  bool Contient(std::uint32_t cours) const { return cours < Comptes_.size() && Comptes_[cours] != 0; }
  std::size_t size() const { return Cours_.size(); }
  bool empty() const { return Cours_.empty(); }
  std::vector<std::uint32_t>::const_iterator begin() const { return Cours_.begin(); }
  std::vector<std::uint32_t>::const_iterator end() const { return Cours_.end(); }

 private:
  std::vector<std::uint32_t> Cours_;
  // By course, how many times it stands in the list.
  std::vector<std::uint32_t> Comptes_;
};

// One kind of resource's timetable quality.
struct TQualite {
  std::int32_t DemiJourneesLibres = 0;
  std::int32_t Isoles = 0;
  std::int32_t Trous = 0;
  std::int32_t TrousHeures = 0;
  std::int32_t TrousReste = 0;
  std::int32_t NombreTrous = 0;
  std::int32_t GrandsTrous = 0;
};

// Criteria of the optimisation: 0 free half-days, 1 holes, 2 isolated
// courses.
enum : std::uint8_t { CritereDemiJournees = 0, CritereTrous = 1, CritereIsoles = 2 };

struct TReglesAmelioration {
  // The loss tolerated on the other kind, in percent.
  std::int32_t PerteQualiteToleree = 0;
  // The criteria by priority, the first the most important.
  std::array<std::uint8_t, 3> Priorites{CritereTrous, CritereIsoles, CritereDemiJournees};
  // Fewer free half-days is better.
  bool EtalerCours = false;
  // Few courses are in failure: holes are counted, not only compared.
  bool PeuDEchecs = false;
};

// Whether an arrangement is kept: the other kind (quality a, a0 before the
// run) loses no more than the tolerance on any counter (isolated courses,
// free half-days, the holes' length, number and long ones), the first two
// criteria of the optimised kind (q, q0 before the course) get no worse
// (holes neither longer nor more numerous), and one of the three gets
// better.
bool Amelioration(const TQualite& q, const TQualite& a, const TQualite& q0, const TQualite& a0,
                  const TReglesAmelioration& regles);

// Modes of the search.
enum : std::uint8_t { ModeResolutionEchecs = 1, ModeOptimisation = 2, ModeListePlaces = 3 };

struct TOptionsResolution {
  // More courses moved per place and a look-ahead when skipping places:
  // off until a window chooses it; the calculation's own resolution always
  // searches with it (and without the analysis of blocking sets), then
  // gives the window's choice back.
  bool MethodeAvancee = false;
  // How the advanced method analyses the sets of courses blocking a place
  // that soft rules forbid: 0 not at all, 2 refusing a set holding a course
  // that already failed to move deeper on the place's day, 1 without that
  // refusal.
  std::int32_t NiveauMethodeAvancee = 0;
  // Locked courses stay even for place and arrange.
  bool NePasDepositionnerCoursVerrouilles = true;
  // The reasons of impossibility the evaluation ignores (optional
  // unavailabilities).
  TRaisons RaisonsIgnorees = 0;
  // The number of moves wanted by the listing of a course's places.
  std::int32_t NombreCoupsCherches = 1;
  // A course placed over periods of its calendar that the weeks searched
  // do not cover may move all the same (it stays put otherwise, unless it
  // may be split).
  bool AutoriserCoursFixes = false;
  // The deepest the optimisation's passes go, as place and arrange: a pass
  // that would go deeper ends the run, which therefore always ends.
  std::uint32_t ProfondeurMaxOptimisation = 9;
  // The budget of work of one attempt to resolve a course in failure, or of
  // one attempt of place and arrange: the evaluations of courses it may
  // make (at every place or at one place); 0 for no limit. An attempt that
  // spent it gives up, everything it moved put back, and the course stays
  // eligible for a deeper pass. Counted in work, so that the same base
  // gives the same timetable on any machine; the time budget of the
  // calculation only guards against a run that would never end.
  std::uint64_t EvaluationsParTentative = BudgetParDefaut;
  static constexpr std::uint64_t BudgetParDefaut = 20000;
  // The last step of the failure resolution: a course the passes left in
  // failure with no structural cause is searched for a chain of moves (it
  // takes a place, what was in the way takes another, and so on until a
  // course lands on a free place), each move lifting at most
  // CoursParPlaceChaine courses, the chain at most ProfondeurChaine moves
  // deep, the whole search within EvaluationsParChaine evaluations (0: no
  // chain is searched).
  std::uint64_t EvaluationsParChaine = 30000;
  std::int32_t ProfondeurChaine = 32;
  std::size_t CoursParPlaceChaine = 2;
};

// What a resolution did (work done, comparable across machines), and how it
// spent its budgets.
struct TTravailResolution {
  std::uint64_t Tentatives = 0;
  std::uint64_t PlacesEssayees = 0;
  std::uint64_t Appels = 0;
  std::int32_t ProfondeurAtteinte = 0;
  // The evaluations of a course made by the searches, at every place and at
  // one place.
  std::uint64_t Evaluations = 0;
  std::uint64_t EvaluationsALaPlace = 0;
  // Attempts given up when they had spent their budget of work, and runs
  // stopped by their time budget.
  std::uint64_t TentativesArretees = 0;
  std::uint64_t DelaisAtteints = 0;
  // The chains of moves searched after the passes, and those that placed
  // their course.
  std::uint64_t Chaines = 0;
  std::uint64_t ChainesReussies = 0;
  // The courses in failure the early test gave up on without a search.
  std::uint64_t SansIssue = 0;
  // The time the searches took (read for the reports, never for a decision).
  std::chrono::steady_clock::duration Duree{};
};

class TResolution {
 public:
  // The run's model, evaluation and placement are used; the run must outlive
  // the resolution.
  TResolution(TCalcul& calcul, THoteMoteur& hote);
  ~TResolution();

  // Prepares a run: of the optimisation (its quality references), or of the
  // resolution (every course in failure eligible again and counted).
  void InitialiserResolution(bool optimisation = false);
  // The run prepared: the optimisation over the weeks (true), or the
  // resolution of the course (0: of every course in failure).
  bool ResoudreEchec(TSemaines semaines, std::uint32_t cours, std::int32_t maxPasses);
  // The failure resolution of one course (level 7, at most maxPasses passes,
  // 0: no limit) or, for course 0, of every extracted course in failure
  // (level 3) over the weeks; true when every course attempted in the last
  // pass was resolved.
  bool ResoudreEchecs(TSemaines semaines, std::uint32_t cours, std::int32_t maxPasses);
  // The places where the course could go by moving exactly
  // Options.NombreCoupsCherches courses; nothing stays moved. True when one
  // was found; the solutions are kept in Solutions.
  bool ChercherSolutionsCours(std::uint32_t cours, TSemaines semaines);
  // Place and arrange: puts the course at the place and week kind asked
  // (any place when the place is the places of the week) by moving the
  // courses in the way, which are placed again anywhere, searching one
  // level deeper attempt after attempt (depths 1 to 9). True when placed;
  // else nothing moved.
  bool PlacerEtAmenager(std::uint32_t cours, std::int32_t place, std::uint8_t periode,
                        TSemaines semaines);
  // Empties the failure genre 9 of the courses to resolve (of one course
  // when given), so that the next pass tries them again.
  void OublierAucuneSolution(std::uint32_t cours);

  // The search: places the last course of the list and, recursively, the
  // rest; on success the courses it moved are appended to the list; on
  // failure every course is back where it was.
  bool ResoudreListe(std::int32_t profondeur, std::vector<std::uint32_t>& liste, bool limitee,
                     TSemaines semaines, std::uint32_t& bloquant, std::uint32_t& cout,
                     std::vector<std::uint32_t>& echecs, bool& drapeau);

  // The optimisation: takes the quality references of the run to come
  // (the optimised kind and the other) and whether few courses are in
  // failure.
  void InitialiserOptimisation();
  // Passes over the placed courses, each lifted and placed again by the
  // search when the timetables of the kind optimised get better, deeper
  // while a pass gains too little; placed courses stay placed.
  void Optimiser(TSemaines semaines);
  // The quality of the teachers' and the classes' timetables now, the kind
  // optimised first.
  void MesurerQualite(TQualite& optimise, TQualite& autre);
  // The sort keys of every course from the timetables' statistics: for each
  // resource of the kind optimised (teachers when no optimisation runs), a
  // figure by the criterion of priority 1 and one by that of priority 2,
  // the larger the worse; a course's key is minus the worst figure of its
  // resources (a part of a class counts as its class), and 0 at most.
  void CalculerValeursTri();

  // The failure genre of the course over the weeks (written into
  // RaisonEchec); true, with the weeks kept, when no genre was found. A
  // course that may be split is analysed period by period of its calendar
  // and keeps the weeks of the first period without a genre.
  bool DeterminerGenreEchec(std::uint32_t cours, TSemaines& semaines);

  // A course the run may resolve: a teaching course in failure, not a child,
  // extracted.
  bool EstAResoudre(std::uint32_t cours) const;

  TOptionsResolution Options;
  std::uint8_t ModeResolution = ModeResolutionEchecs;
  TNiveauDeResolutionOptimisation Niveaux;
  TSauvegardePlacements Sauvegarde;
  // The failure genre of each course, by record number.
  std::vector<std::uint8_t> RaisonEchec;
  // The courses of the attempt, never moved twice; the failures of the pass.
  TListeCours CoursEnDeplacement;
  TListeCours EchecsDeLaPasse;
  bool LimiteAtteinte = false;
  bool OptimisationEnCours = false;
  bool PlacerEtAmenagerEnCours = false;
  std::int32_t NombreEchecsAResoudre = 0;
  // The optimisation: the kind optimised, whether the general window runs
  // it, the rules of acceptance and the references.
  bool OptimiserProfesseurs = true;
  bool OptimisationGeneraleEnCours = false;
  TReglesAmelioration ReglesAmelioration;
  TQualite QualiteInitiale, QualiteAutreInitiale, QualiteAvantCours;
  // The sort keys of the courses, by record number, as the last pass of the
  // optimisation (or CalculerValeursTri) left them.
  std::vector<std::int32_t> ValeurTri1, ValeurTri2;
  // Passes and courses improved by the last optimisation.
  std::int32_t PassesOptimisation = 0;
  std::int32_t CoursAmeliores = 0;
  // The courses extracted (as the run's).
  const std::vector<std::uint8_t>* Extrait = nullptr;
  // Whether an arrangement is kept, in the optimisation mode.
  std::function<bool()> Accepter;
  // The listing's solutions, by week kind (0: weeks A or every week, 1:
  // weeks B or every week) and start place: the courses moved (none when
  // empty).
  std::array<std::vector<std::vector<std::uint32_t>>, 2> Solutions;
  std::optional<TRecherchePlace> RecherchePlaceSolutions;
  TTravailResolution Travail;
  bool Interrompu = false;
  // The violations a course would cause at a place over the weeks with the
  // week kind, as the violation manager lists them (those its relaxations
  // excuse left out). The search draws from them the sets of courses whose
  // removal frees a place that soft rules forbid; none: a place is freed
  // only of the courses in the way of its resources.
  TComplicesCoursTenu::TViolationsALaPlace ViolationsALaPlace;
  // Saves the base with the placements reached so far, when the host says
  // the periodic save of a long run is due (installed by whoever owns the
  // tables; none: the request is dropped).
  std::function<void()> Enregistrer;

 private:
  struct TEtage;
  class TSeance;
  TEtage& Etage(std::int32_t profondeur);
  // The search must stop: the user asked, the time budget ran out, or the
  // attempt in hand spent its budget of work.
  bool Interrompre();
  // An attempt of the failure resolution or of place and arrange begins:
  // its budget of work starts now.
  void OuvrirBudget();
  // At a safe point: the periodic save, when due.
  void EnregistrerSiDemande();
  // The run's time budget starts now: the resolution's, or the
  // optimisation's.
  void OuvrirDelai(bool optimisation = false);
  // A course the search may not move for the weeks: locked, fixed, or
  // already failed or moved in the attempt.
  bool Refuse(std::uint32_t cours, TSemaines semaines) const;
  // The weeks of each period of the course's calendar (the full-year period
  // only when it has no other; none without a calendar).
  std::vector<TSemaines> PeriodesDuCalendrier(std::uint32_t cours) const;
  // The weeks of the periods of the course's calendar that the weeks meet
  // (of every calendar for a course without one), within the weeks
  // evaluated: the weeks over which the search moves the course.
  TSemaines SemainesModifiables(std::uint32_t cours, TSemaines semaines) const;
  // Moving the course over the weeks would move it on weeks of its
  // calendar's periods outside them.
  bool CoursFixe(std::uint32_t cours, TSemaines semaines) const;
  bool ChercherGenants(std::uint32_t cours, std::int32_t place, std::uint8_t semaine,
                       TSemaines semaines, std::size_t allocation, std::size_t dejaDansTentative,
                       TRecherchePlace& carte, std::vector<std::uint32_t>& genants);
  // A room of several occurrences over-booked at the place is freed by
  // adding to the courses to lift those of its occupants that cover most of
  // what must be freed, as long as no more than the limit are lifted in
  // all; false when it cannot be freed so.
  bool LibererSalle(const TAnalyseurSuperposition::TSalleSurchargee& salle, TSemaines semaines,
                    std::size_t limite, std::vector<std::uint32_t>& genants) const;
  // The first blocking set of the place, of at most taille courses, that
  // the search may lift (every course movable and, at analysis level 2,
  // none of the courses that failed to move deeper on the place's day); a
  // set refused excludes the place over the weeks of the course refused.
  // Only a place whose every reason over the weeks is one a move can cure
  // is analysed.
  bool ChoisirEnsembleGenant(std::uint32_t cours, std::int32_t place, std::uint8_t semaine,
                             TSemaines semaines, TSemaines semainesAppel, std::int32_t taille,
                             std::int32_t niveau, const std::vector<std::uint32_t>& echecsDuJour,
                             TRecherchePlace& carte, std::vector<std::uint32_t>& ensemble);
  std::int32_t LimiteDeSaut(std::uint32_t bloquant, std::int32_t place, std::int32_t profondeur);
  void ExclurePlaces(TRecherchePlace& carte, TSemaines semaines, std::int32_t de, std::int32_t a);
  std::uint8_t EtatDePlacement(std::uint32_t cours) const;
  TSemaines SemainesDeGenre(std::uint8_t genre) const;
  void Evaluer(std::uint32_t cours, int mode, TSemaines semaines);
  // The course evaluated at one place over the weeks: whether it may start
  // there once the courses in the way are lifted.
  void EvaluerALaPlace(std::uint32_t cours, std::int32_t place, TSemaines semaines);
  // The weeks of the set the course may take at the place with the week
  // kind, as the values say.
  TSemaines SemainesALaPlace(const TValeursPlaces& valeurs, std::uint32_t cours,
                             std::int32_t place, TSemaines semaines, std::uint8_t genre,
                             std::span<const TSemaines> periodes) const;
  bool Tenter(std::uint32_t cours, TSemaines semaines);
  // The cheap early test, made before a course in failure is searched: at
  // every start of the course over the weeks, its own map excludes it, or a
  // course in the way may not move (locked, or fixed by its calendar), or
  // has itself no other place (its map excludes all the others, or a course
  // that may not move is in the way at each). No course is evaluated: the
  // search would only try the same courses again and again. A place with
  // nothing in the way, or a room's occupants to share out, counts as open.
  bool SansIssue(std::uint32_t cours, TSemaines semaines);
  // Whether the placed course is held at its place as SansIssue says,
  // remembered until a course moves (the generation changes).
  bool Bloque(std::uint32_t cours);
  // The course may never be moved by the search: locked, or fixed.
  bool Immobile(std::uint32_t cours, TSemaines semaines) const;
  // The last step for a course in failure: a chain of moves ending on a
  // free place, searched deeper and deeper within its budget of work; true
  // when the course was placed, else nothing moved.
  bool ChercherChaine(std::uint32_t cours, TSemaines semaines);
  // Places the lifted course: at its best place when it has one, else at
  // a place it may take once at most CoursParPlaceChaine courses are
  // lifted, each of which is placed the same way one move deeper. A course
  // is tried at a place once per depth limit. False, everything below put
  // back, when no chain within the limit was found.
  bool Enchainer(std::uint32_t cours, TSemaines semaines, std::int32_t profondeur,
                 std::int32_t limite);
  bool PlacerEnAmenageant(std::uint32_t cours, std::vector<std::uint32_t> h,
                          std::int32_t profondeur, std::int32_t place, TSemaines semaines,
                          std::uint8_t periode);
  // One attempt on one course: a fresh backup store holding the course (its
  // saved state and weeks replaced when given), the course lifted over the
  // weeks and the search; point receives the checkpoint taken before the
  // course was lifted, for the caller to go back to.
  bool EssayerCours(std::uint32_t cours, TSemaines semaines, std::optional<std::uint8_t> etatSauve,
                    bool semainesSauvees, std::size_t& point);

  bool EstAOptimiser(std::uint32_t cours) const;

  TCalcul& Calcul_;
  // The timetables' statistics while an optimisation runs.
  TStatistiques* Statistiques_ = nullptr;
  const TModelePlacement& Modele_;
  THoteMoteur& Hote_;
  std::vector<std::unique_ptr<TEtage>> Etages_;
  std::size_t Appels_ = 0;
  TAnalyseurSuperposition Analyseur_;
  TCoursComplices Complices_;
  std::chrono::steady_clock::time_point Echeance_{};
  // The work done when the attempt in hand began, and whether it spent its
  // budget (the attempt then gives up; the run goes on).
  std::uint64_t TravailAuDebut_ = 0;
  bool BudgetEpuise_ = false;
  bool AvecBudget_ = false;
  std::int32_t DebutLimite_ = 0;
  std::int32_t FinLimite_ = 0;
  std::int32_t FinLimiteTrouvee_ = 0;
  std::int32_t NombreCoupsVises_ = 0;
  // The places a chain already tried for a course in the search at the
  // current depth limit: by course, week kind and place, the number of the
  // limit's round.
  std::vector<std::uint32_t> EssaisChaine_;
  std::uint32_t TourChaine_ = 0;
  std::size_t AllocationChaine_ = 1;
  // The verdicts of Bloque by course (bit 0: held, bit 1: known) with their
  // generation; the generation changes whenever a course moved.
  std::vector<std::uint8_t> Bloques_;
  std::vector<std::uint32_t> GenerationBloques_;
  std::uint32_t Generation_ = 1;
};

namespace WinOptim {
// Gives the run its failure resolution: a course that finds no place is
// resolved when the run's resolution depth is above 0, in that many passes.
// The resolution lives as long as the run keeps it; it is handed back for
// those who read its work.
std::shared_ptr<TResolution> InstallerResolution(TCalcul& calcul);
}  // namespace WinOptim

}  // namespace zem
