#pragma once
// What the engine asks of the program around it while it works: to show its
// progress (and the wait of a long piece of work done at a safe point) and
// to tell whether the user asked it to stop, and the user's answer to a
// confirmation given by its key: the one way the engine reaches the user. The engine calls it only at
// safe points (between two courses, never with a course half evaluated or
// placed); the calculation windows implement it and process the pending
// window messages inside its calls only. The base class is the null host of
// the tests and the benchmarks: it shows nothing and is never interrupted.

#include <cstdint>
#include <vector>

namespace zem {

// The counters of a run that its display shows.
struct TProgressionCalcul {
  // Extracted courses, and those still to place.
  std::int32_t NbExtraits = 0;
  std::int32_t NbResteAPlacer = 0;
  // Extracted courses in failure, placed courses moved off a place since
  // the start, turns of the loop.
  std::int32_t NbEchecs = 0;
  std::uint64_t NbDeplaces = 0;
  std::int64_t Tours = 0;
};

// The passes of a run, which its display labels.
enum class TPasseCalcul : std::uint8_t { Placement, Replacement, Optimisation, Resolution };

// Answers to a confirmation.
enum : int { ReponseOui = 6, ReponseNon = 7, ReponseAnnuler = 2 };

class THoteMoteur {
 public:
  virtual ~THoteMoteur() = default;

  // A drain of the courses to re-evaluate begins (its label is lit), shows
  // the courses left, and ends with the courses it left (its label back to
  // normal).
  virtual void CommencerReclassement() {}
  virtual void AfficherAReclasser(int /*restants*/) {}
  virtual void TerminerReclassement(int /*restants*/) {}
  // A long piece of work done at a safe point (the violations found again
  // from every placed course) shows a wait: the key of its text and the
  // count to go, then the count left as it goes down, then its end (also
  // when the work throws).
  virtual void CommencerAttente(const char* /*cle*/, int /*maximum*/) {}
  virtual void AvancerAttente(int /*restants*/) {}
  virtual void TerminerAttente() {}
  // Whether the user asked to stop since the last call (the request is then
  // cleared).
  virtual bool InterruptionDemandee() { return false; }
  // The user's answer to the confirmation of the key.
  virtual int Confirmer(const char* /*cle*/) { return ReponseNon; }

  // A run shows its counters after each turn, and the pass it enters.
  virtual void AfficherProgression(const TProgressionCalcul& /*progression*/) {}
  virtual void CommencerPasse(TPasseCalcul /*passe*/) {}
  // A run ended on its budget of turns (a chain of courses moving one
  // another off their places that does not settle) or of time.
  virtual void SignalerBorneAtteinte(bool /*parLeTemps*/) {}
  // Whether the host's screens follow the courses as they move during a
  // run; when so, it is given at each safe point the courses whose state,
  // place, week kind or weeks changed since the last one, after a run on a
  // base wrote them into its tables.
  virtual bool SuitLesCoursDeplaces() { return false; }
  virtual void CoursDeplaces(const std::vector<std::uint32_t>& /*cours*/) {}

  // The resolution of every course in failure shows, before each course it
  // tries and once at its end, the failures it started from, those left,
  // the courses of the pass and those already tried, and those given up;
  // and the number of each pass it enters.
  virtual void AfficherCompteursResolution(std::int32_t /*initial*/, std::int32_t /*actuels*/,
                                           std::int32_t /*maximum*/, std::int32_t /*valeur*/,
                                           std::int32_t /*sansSolution*/) {}
  virtual void AfficherPasseResolution(std::int32_t /*passe*/) {}
  // The optimisation of placed courses enters its pass (numbered from 1),
  // then has handled so many of the pass's courses: a safe point between
  // two moves, where the timetables' quality may be read.
  virtual void AvancerOptimisation(std::int32_t /*passe*/, std::int32_t /*traites*/) {}
  // Whether the periodic save of a long run (the resolution, the
  // optimisation) is due: asked at their safe points, after the course in
  // hand; each request is answered once.
  virtual bool SauvegardeDemandee() { return false; }
};

}  // namespace zem
