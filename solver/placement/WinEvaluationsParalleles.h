#pragma once
// The evaluations of the courses a run re-sorts (or its optimisation
// sweeps), worked out ahead on several cores. A re-sort evaluates each of
// its courses in turn, most of them over a model that only their own
// evaluation reads; each evaluator here has its own rule set, values,
// settings and days of the resources, over the one model, which none of
// them writes, and the run's evaluation takes what each found as a kept
// result. The run then re-sorts as it always does: a kept result is given
// back only while nothing its course's evaluation reads has moved since it
// was found, so that a course an earlier one moved is evaluated again, and
// the run finds what it would have found alone.
//
// The model, the placement's occupancy and the evaluated weeks' index must
// not change while Preparer works, and the calling thread waits for it.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

class TEvaluation;
class TOccupationRessources;

class TEvaluationsParalleles {
 public:
  // nombre evaluators (the calling thread works as the first), over the
  // model (which they only read), the placement's occupancy and the
  // evaluated weeks of a run. Fewer when the system gives fewer threads.
  TEvaluationsParalleles(TModelePlacement& modele, const TOccupationRessources& occupation,
                         const TIndexSemaines& index, std::size_t nombre);
  ~TEvaluationsParalleles();
  TEvaluationsParalleles(const TEvaluationsParalleles&) = delete;
  TEvaluationsParalleles& operator=(const TEvaluationsParalleles&) = delete;

  // The evaluators asked for (those at work may be fewer).
  std::size_t Demande() const { return Demande_; }

  // Each course evaluated ahead as principale would evaluate it in mode 0
  // over the year (its settings, its relaxed reasons, its rule set's
  // subject rule settings and the teachers' occupations it holds, copied
  // first), and what each found handed to principale as a kept result. A
  // course whose evaluation failed is left to principale. The days each
  // evaluator kept of a resource are given up first: courses moved since,
  // and the placements between two drains are too many to follow one by
  // one on every evaluator.
  void Preparer(std::span<const std::uint32_t> cours, TEvaluation& principale,
                const std::vector<std::int32_t>& occupations);
  // Every kept result and day of the evaluators forgotten (a run starting
  // anew).
  void Oublier();

  // The default count of evaluators: the machine's cores, at most eight
  // (past them a re-sort's share of the run gains little).
  static std::size_t NombreParDefaut();

 private:
  struct TEvaluateur;
  void Travailler(std::size_t evaluateur);
  void Boucle(std::size_t evaluateur);

  std::size_t Demande_ = 0;
  std::vector<std::unique_ptr<TEvaluateur>> Evaluateurs_;
  std::vector<std::thread> Fils_;
  // The work in hand: the courses, and by course the evaluator that found
  // a kept result of it (Aucun for none).
  static constexpr std::uint8_t Aucun = 0xff;
  std::span<const std::uint32_t> Cours_;
  std::vector<std::uint8_t> Par_;
  // An evaluator keeps what it read of the courses and resources it
  // evaluated (their masks, their resources' pictures): each course goes
  // first to the evaluator of its run of numbers, which courses of one
  // class share, drain after drain, so that each holds a share of them.
  // An evaluator takes its own courses from the front of its queue, one at
  // a time, and once done with them the others' left from the back of
  // theirs: the drain ends within about one evaluation of its last
  // evaluator, whatever the courses cost, and each owner keeps to its own
  // run of numbers until its queue meets the thieves.
  static constexpr std::uint32_t CoursParSuite = 16;
  struct alignas(64) TFile {
    // Ranks in Cours_.
    std::vector<std::uint32_t> Rangs;
    // The front (low half) and the end past the back (high half) of the
    // ranks left, moved together.
    std::atomic<std::uint64_t> Bornes{0};
  };
  std::vector<std::unique_ptr<TFile>> Files_;
  // One course of file taken and evaluated, from its front for its owner,
  // from its back for another; false once the file is empty.
  bool Prendre(TFile& file, bool proprietaire, TEvaluation& evaluation, std::size_t evaluateur);
  // Guards the work in hand, its generation and the count of threads at work.
  std::mutex Verrou_;
  std::condition_variable Depart_;
  std::condition_variable Fin_;
  std::uint64_t Generation_ = 0;
  std::size_t Actifs_ = 0;
  bool Arret_ = false;
};

namespace WinEvaluationsParalleles {

// Before a course is evaluated: the occupation of its teachers (and its
// children's) of several occurrences, which weighs their free days, from
// the placement's occupancy.
void ActualiserOccupations(const TModelePlacement& modele, const TOccupationRessources& occupation,
                           TSemaines semaines, std::uint32_t cours,
                           std::vector<std::int32_t>& occupations);

}  // namespace WinEvaluationsParalleles

}  // namespace zem
