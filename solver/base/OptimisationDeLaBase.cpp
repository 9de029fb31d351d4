#include "solver/base/OptimisationDeLaBase.h"

#include "model/UniteTable.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/JournalCalcul.h"
#include "solver/base/FormesDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/Xi.h"

namespace zem {

TOptimisationDeLaBase::TOptimisationDeLaBase(const TParametresEvaluation& parametres,
                                             THoteMoteur& hote)
    : Parametres_(parametres), Hote_(hote) {
  Lire();
}

TOptimisationDeLaBase::~TOptimisationDeLaBase() = default;

void TOptimisationDeLaBase::Lire() {
  // The resolution and the run hold the model by reference: they go first.
  Resolution_.reset();
  Calcul_.reset();
  Modele_ = ModeleDeLaBase::ModelePartage();
  Calcul_ = std::make_unique<TCalcul>(Modele_, Parametres_, Hote_);
  Calcul_->Placement().CoursSemblables = &FormesDeLaBase::CoursSemblables;
  // An optimisation ends when its passes gain nothing more, at its deepest
  // level, when the user stops it or on its own time budget (the run's
  // default), never on the resolution's.
  Calcul_->Extrait = CalculDeLaBase::CoursExtraits(Modele_);
  Resolution_ = WinOptim::InstallerResolution(*Calcul_);
  // The passes take the courses in the order of their failure genres too.
  Resolution_->RaisonEchec = ModeleDeLaBase::LireGenresEchec(Modele_);
  Resolution_->Enregistrer = [this] { ModeleDeLaBase::EnregistrerEnCours(Modele_); };
}

void TOptimisationDeLaBase::Preparer(bool optimiserProfesseurs) {
  Resolution_->OptimiserProfesseurs = optimiserProfesseurs;
  Resolution_->InitialiserResolution(true);
}

TQualite TOptimisationDeLaBase::BilanCourant() {
  TQualite optimise, autre;
  Resolution_->MesurerQualite(optimise, autre);
  return optimise;
}

std::int32_t TOptimisationDeLaBase::NombreCoursAOptimiser() const {
  std::int32_t n = 0;
  for (std::uint32_t c = 1; c <= Modele_.NombreCours(); ++c)
    if (Modele_.EstCours(c) && Calcul_->Extrait[c] != 0 && Modele_.StatutCours[c] == 0 &&
        Modele_.Parente[c] != CoursFils)
      ++n;
  return n;
}

void TOptimisationDeLaBase::Lancer(const TReglesAmelioration& regles, bool methodeAvancee,
                                   TNiveauDeResolutionOptimisation& niveaux, bool generale) {
  TResolution& r = *Resolution_;
  const bool professeurs = r.OptimiserProfesseurs;
  Preparer(professeurs);
  const bool peuDEchecs = r.ReglesAmelioration.PeuDEchecs;
  r.ReglesAmelioration = regles;
  r.ReglesAmelioration.PeuDEchecs = peuDEchecs;
  r.Options.MethodeAvancee = methodeAvancee;
  r.OptimisationGeneraleEnCours = generale;
  r.Niveaux = niveaux;
  {
    // What the periodic saves write, the placements and the sort keys the
    // passes reckoned are one change.
    TJournalCalcul journal;
    Calcul_->Options.ReinitialiserFamilleDeplaces = ReinitialiserFamilleDeplaces;
    Calcul_->ArmerDemandeFamille();
    r.ResoudreEchec(Parametres_.SemainesEvaluees, 0, 0);
    Calcul_->ReprendreDemandeFamille();
    ReinitialiserFamilleDeplaces = Calcul_->Options.ReinitialiserFamilleDeplaces;
    niveaux = r.Niveaux;
    Ecrit_ = ModeleDeLaBase::EcrirePlacements(Modele_) &&
             ModeleDeLaBase::EcrireValeursTri(Modele_, r.ValeurTri1, r.ValeurTri2);
    if (!Ecrit_) journal.Annuler();
  }
  if (Ecrit_) {
    UniteTable::SignalerBaseModifiee();
    // Courses split or merged: the model numbers them as the tables now do.
    if (!Modele_.FormesCours.empty()) {
      Lire();
      Preparer(professeurs);
    }
  } else {
    // The model no longer matches the tables, which were left as they were
    // before the run (the base marked modified when a periodic save wrote
    // its file meanwhile).
    Lire();
    Preparer(professeurs);
  }
}

}  // namespace zem
