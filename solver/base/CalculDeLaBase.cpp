#include "solver/base/CalculDeLaBase.h"

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/control/WinOptim.h"
#include "store/Xi.h"

namespace zem {

namespace CalculDeLaBase {

std::vector<std::uint8_t> CoursExtraits(const TModelePlacement& m) {
  std::vector<std::uint8_t> extraits(m.Duree.size(), 0);
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && WinCours::Unite().Valeur(c, &TCours::EstExtrait) &&
        WinCours::Unite().Valeur(c, &TCours::DansDomaine))
      extraits[c] = 1;
  return extraits;
}

}  // namespace CalculDeLaBase

TCalculDeLaBase::TCalculDeLaBase(const TParametresEvaluation& parametres, THoteMoteur& hote)
    : Parametres_(parametres), Hote_(hote) {
  Lire();
}

TCalculDeLaBase::~TCalculDeLaBase() = default;

void TCalculDeLaBase::Lire() {
  // The run object holds the model by reference: it goes first.
  if (Calcul_) Options_ = Calcul_->Options;
  Resolution_.reset();
  Calcul_.reset();
  Violations_.reset();
  Modele_ = ModeleDeLaBase::LireModele();
  Violations_ = std::make_unique<TGestionViolationsBase>(
      Modele_, AssouplissementsDeLaBase::AssouplissementsCourants());
  ViolationsDeLaBase::LireViolations(*Violations_);
  if (ReconstruireViolations_ || Violations_->ReconstructionDemandee())
    Violations_->PreparerReconstruction();
  ReconstruireViolations_ = false;
  Calcul_ = std::make_unique<TCalcul>(Modele_, Parametres_, Hote_, Violations_.get());
  Calcul_->Options = Options_;
  Calcul_->Extrait = CalculDeLaBase::CoursExtraits(Modele_);
  Resolution_ = WinOptim::InstallerResolution(*Calcul_);
  Calcul_->CompterPlacements(false);
}

void TCalculDeLaBase::PreparerCalcul() {
  for (std::uint32_t c = 1; c <= Modele_.NombreCours(); ++c)
    if (Modele_.EstCours(c) && Calcul_->Extrait[c] != 0 && Modele_.Etat[c] == EnEchec)
      Modele_.Etat[c] = NonPlace;
  Calcul_->CompterPlacements(false);
}

TFinCalcul TCalculDeLaBase::Lancer() {
  const TFinCalcul fin = Calcul_->LancerCalcul();
  Ecrire();
  return fin;
}

bool TCalculDeLaBase::Resoudre(TSemaines semaines) {
  const bool resolu = Resolution_->ResoudreEchec(semaines, 0, 0);
  Ecrire();
  return resolu;
}

void TCalculDeLaBase::ActiverViolations(bool active) {
  if (active == Violations_->EstActive()) return;
  if (!active) {
    Violations_->Desactiver();
    ViolationsDeLaBase::EcrireViolations(*Violations_);
  }
  ReconstruireViolations_ = active;
  Lire();
}

void TCalculDeLaBase::Ecrire() {
  {
    // The placements and the violations they leave are one change.
    Xi::TJournal journal;
    Ecrit_ = ModeleDeLaBase::EcrirePlacements(Modele_) &&
             ViolationsDeLaBase::EcrireViolations(*Violations_);
    if (!Ecrit_) journal.Annuler();
  }
  if (Ecrit_) {
    if (UniteTable::SignalerBaseModifiee) UniteTable::SignalerBaseModifiee();
    Calcul_->CompterPlacements(false);
  } else {
    // The model no longer matches the tables, which were left as they were.
    Lire();
  }
}

}  // namespace zem
