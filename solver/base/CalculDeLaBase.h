#pragma once
// A placement run on the current base, as the calculation window drives it:
// the engine's model and the extracted courses taken from the tables when
// the window opens, the run, and its placements written back into the
// tables as one change: at the end, and at the run's safe points when the
// window's screens follow the courses as they move. The window talks to the
// engine through its host alone; this unit only owns the model and the run
// object while the window is open, so that a second launch goes on from
// where the first one left the courses. The model is read again before a
// launch only when the base changed since it was read (its change counter
// moved): a second launch on an unchanged base keeps the run's state.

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
class TJournalCalcul;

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
  // The model is that of the base as it stands (the base did not change
  // since the model was read or written back); Actualiser reads it again
  // when not. Every launch does it first.
  bool ModeleAJour() const;
  void Actualiser();
  // One run, then its placements written into the tables under one journal
  // and the base marked modified. How the run ended; Ecrit() tells whether
  // the tables took the placements (when not, the base is as before the
  // run and the model is read again from it).
  TFinCalcul Lancer();
  bool Ecrit() const { return Ecrit_; }
  // How long the last launch spent writing its placements into the tables
  // (the rest of it is the run).
  double SecondesEcriture() const { return SecondesEcriture_; }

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
  // The course put at the place and week kind over the weeks by moving the
  // courses in the way (place and arrange), written back as a run is when
  // it was placed; whether it was (when not, nothing moved). A place where
  // the course would run past the end of the day is refused.
  bool PlacerEtAmenager(std::uint32_t cours, std::int32_t place, std::uint8_t periode,
                        TSemaines semaines);

 private:
  void Lire();
  void Ecrire(TJournalCalcul& journal);

  TParametresEvaluation Parametres_;
  THoteMoteur& Hote_;
  TModelePlacement Modele_;
  std::unique_ptr<TGestionViolationsBase> Violations_;
  bool ReconstruireViolations_ = false;
  std::unique_ptr<TCalcul> Calcul_;
  std::shared_ptr<TResolution> Resolution_;
  TOptionsCalcul Options_;
  bool Ecrit_ = true;
  double SecondesEcriture_ = 0;
  // The base's change counter when the model was last the base's; a write
  // at a safe point that the tables refused.
  std::uint64_t Compteur_ = 0;
  bool EcritureRefusee_ = false;
};

namespace CalculDeLaBase {
// By course record number (element 0 unused): 1 for the courses that are
// extracted and meet the displayed period.
std::vector<std::uint8_t> CoursExtraits(const TModelePlacement& modele);
// The courses of a run (marked in `extraits`) placed and free to move (not
// locked, not always placed, not a child) that cover a place of a half-day
// the school does not work, where none of their resources can be: a run
// takes them off first and places them again.
std::vector<std::uint32_t> CoursSurDemiJourneeFermee(const TModelePlacement& modele,
                                                     const std::vector<std::uint8_t>& extraits);

// A teacher, class or room whose courses cannot all fit in its week over
// the weeks given, as the calculation assistant's test of occupation finds
// it, with what keeps them out: more course hours than places in the week,
// than its unavailabilities leave, or than its other rules (maxima, free
// days or half-days, pedagogical weights) allow; in the assistant's order.
enum class TNatureCause : std::uint8_t { Capacite, Indisponibilites, Autres };
struct TCauseEchecs {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  TNatureCause Nature = TNatureCause::Autres;
};
std::vector<TCauseEchecs> CausesDesEchecs(const TModelePlacement& modele, TSemaines semaines);
}  // namespace CalculDeLaBase

}  // namespace zem
