#pragma once
// A placement run on the current base, as the calculation window drives it:
// the engine's model and the extracted courses taken from the tables when
// the window opens, the run, and its placements written back into the
// tables as one change at the end. The window talks to the engine through
// its host alone; this unit only owns the model and the run object while
// the window is open, so that a second launch goes on from where the first
// one left the courses.

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/violations/WinGestionViolationBase.h"

namespace zem {

class TResolution;

class TCalculDeLaBase {
 public:
  // The model of the current base and its extracted courses (those of the
  // displayed period) read, and the courses counted by state.
  TCalculDeLaBase(const TParametresEvaluation& parametres, THoteMoteur& hote);
  ~TCalculDeLaBase();

  TCalcul& Calcul() { return *Calcul_; }
  const TModelePlacement& Modele() const { return Modele_; }

  // The extracted courses in failure put back among those to place (done
  // once before a run that stops at the first failure; a run that goes on
  // after failures does it itself).
  void PreparerCalcul();
  // One run, then its placements written into the tables under one journal
  // and the base marked modified. How the run ended; Ecrit() tells whether
  // the tables took the placements (when not, the base is as before the
  // run and the model is read again from it).
  TFinCalcul Lancer();
  bool Ecrit() const { return Ecrit_; }

  // The violations of the base on the model, read with it: on when the base
  // keeps them, the run then evaluating with the base's relaxations; they
  // reach the tables with the placements.
  TGestionViolationsBase& Violations() { return *Violations_; }
  // Switching the base's violations on (found again from every placed
  // course by the next run) or off (the tables emptied); the model is read
  // again.
  void ActiverViolations(bool active);

  // The run's failure resolution (a new one after the model is read again).
  TResolution& Resolution() { return *Resolution_; }
  // The resolution of every extracted course in failure over the weeks,
  // written back as a run is; its result (every course tried resolved).
  bool Resoudre(TSemaines semaines);

 private:
  void Lire();
  void Ecrire();

  TParametresEvaluation Parametres_;
  THoteMoteur& Hote_;
  TModelePlacement Modele_;
  std::unique_ptr<TGestionViolationsBase> Violations_;
  bool ReconstruireViolations_ = false;
  std::unique_ptr<TCalcul> Calcul_;
  std::shared_ptr<TResolution> Resolution_;
  TOptionsCalcul Options_;
  bool Ecrit_ = true;
};

namespace CalculDeLaBase {
// By course record number (element 0 unused): 1 for the courses that are
// extracted and meet the displayed period.
std::vector<std::uint8_t> CoursExtraits(const TModelePlacement& modele);
}  // namespace CalculDeLaBase

}  // namespace zem
