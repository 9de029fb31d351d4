#pragma once
// What the engine asks of the program around it while it works: to show its
// progress and to tell whether the user asked it to stop, and the user's
// answer to a confirmation given by its key. The engine calls it only at
// safe points (between two courses, never with a course half evaluated or
// placed); the calculation windows implement it and process the pending
// window messages inside its calls only. The base class is the null host of
// the tests and the benchmarks: it shows nothing and is never interrupted.

namespace zem {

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
  // Whether the user asked to stop since the last call (the request is then
  // cleared).
  virtual bool InterruptionDemandee() { return false; }
  // The user's answer to the confirmation of the key.
  virtual int Confirmer(const char* /*cle*/) { return ReponseNon; }
};

}  // namespace zem
