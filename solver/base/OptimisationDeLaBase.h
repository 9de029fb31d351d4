#pragma once
// An optimisation of the placed timetables of the current base, as the
// optimisation window drives it: the engine's model and the extracted
// courses taken from the tables, the quality references measured, the
// passes of the optimisation, and the courses it moved written back into
// the tables as one change at the end. The window follows the run through
// the engine's host alone.

#include <cstdint>
#include <memory>

#include "solver/control/WinOptim.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinParametresEvaluation.h"

namespace zem {

class TOptimisationDeLaBase {
 public:
  // The model of the current base and its extracted courses read.
  TOptimisationDeLaBase(const TParametresEvaluation& parametres, THoteMoteur& hote);
  ~TOptimisationDeLaBase();

  // The quality of the kind optimised (teachers or classes) taken as the
  // run's reference, and the other kind's.
  void Preparer(bool optimiserProfesseurs);
  const TQualite& BilanInitial() const { return Resolution_->QualiteInitiale; }
  // The quality of the kind optimised now (at a safe point of a run, or
  // between runs).
  TQualite BilanCourant();
  // The extracted teaching courses the passes go over (simple and parent
  // courses of the domain).
  std::int32_t NombreCoursAOptimiser() const;

  // One run with the rules and the method given, from the search levels
  // given (kept there for a later resume); then the courses moved written
  // into the tables, with the courses' sort keys the passes reckoned, under
  // one journal and the base marked modified. Ecrit()
  // tells whether the tables took them (when not, the base is as before).
  // A run over one resource's courses (not general) takes the search levels
  // kept for that use.
  void Lancer(const TReglesAmelioration& regles, bool methodeAvancee,
              TNiveauDeResolutionOptimisation& niveaux, bool generale = true);
  bool Ecrit() const { return Ecrit_; }
  bool Interrompu() const { return Resolution_->Interrompu; }
  std::int32_t CoursAmeliores() const { return Resolution_->CoursAmeliores; }
  const TResolution& Resolution() const { return *Resolution_; }
  // The search's options the window sets before a run.
  TOptionsResolution& OptionsResolution() { return Resolution_->Options; }
  // A window's request that the run's first placement reset the family of
  // the courses moved; cleared when a placement took it.
  bool ReinitialiserFamilleDeplaces = false;

 private:
  void Lire();

  TParametresEvaluation Parametres_;
  THoteMoteur& Hote_;
  TModelePlacement Modele_;
  std::unique_ptr<TCalcul> Calcul_;
  std::shared_ptr<TResolution> Resolution_;
  bool Ecrit_ = true;
};

}  // namespace zem
