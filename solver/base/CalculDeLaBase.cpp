#include "solver/base/CalculDeLaBase.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/FormesDeLaBase.h"
#include "solver/base/JournalCalcul.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/control/WinComplicesCoursTenu.h"
#include "solver/control/WinDiagnoBase.h"
#include "solver/control/WinOptim.h"
#include "solver/placement/constraints/WinContraintesDisponibilites.h"
#include "store/NetBase.h"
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

std::vector<std::uint32_t> CoursSurDemiJourneeFermee(const TModelePlacement& m,
                                                     const std::vector<std::uint8_t>& extraits) {
  std::vector<std::uint32_t> cours;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && c < extraits.size() && extraits[c] != 0 && m.Etat[c] == Pose &&
        m.Parente[c] != CoursFils &&
        WinContraintesDisponibilites::CouvreDemiJourneeNonTravaillee(m.Geometrie, m.Parametres,
                                                                    m.Place[c], m.Duree[c]))
      cours.push_back(c);
  return cours;
}

std::vector<TCauseEchecs> CausesDesEchecs(const TModelePlacement& m, TSemaines semaines) {
  TAssistantCalcul assistant(m, semaines);
  for (const std::uint8_t genre : {GenreClasse, GenreProfesseur, GenreSalle}) {
    std::vector<std::uint32_t> ressources;
    for (std::size_t l = 1; l < m.LienRessource.size(); ++l)
      if (m.LienGenre[l] == genre && m.EstCours(m.LienCours[l]))
        ressources.push_back(m.LienRessource[l]);
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    assistant.ControlerOccupation(genre, ressources);
  }
  // One cause per resource, from the reasons of every problem it has: the
  // week too small first, then the unavailabilities.
  std::vector<std::pair<TCauseEchecs, TRaisons>> trouvees;
  for (const TProblemeDiagno& p : assistant.Problemes().DansLOrdre()) {
    if (p.TypeProbleme != ProblemeOccupation) continue;
    const auto deja = std::find_if(trouvees.begin(), trouvees.end(), [&](const auto& c) {
      return c.first.Genre == p.Genre && c.first.Numero == p.Numero;
    });
    if (deja != trouvees.end())
      deja->second |= p.Raisons;
    else
      trouvees.push_back({{p.Genre, p.Numero, TNatureCause::Autres}, p.Raisons});
  }
  std::vector<TCauseEchecs> causes;
  for (auto& [cause, raisons] : trouvees) {
    if ((raisons & RaisonSeule(RaisonsDiagno::CapaciteSemaine)) != 0)
      cause.Nature = TNatureCause::Capacite;
    else if ((raisons & RaisonSeule(RaisonsDiagno::Indisponibilites)) != 0)
      cause.Nature = TNatureCause::Indisponibilites;
    causes.push_back(cause);
  }
  return causes;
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
  // Read before the model, so that a change made meanwhile is not taken as
  // seen.
  Compteur_ = NetBase::Modification(NetBase::BaseCourante);
  Modele_ = ModeleDeLaBase::ModelePartage();
  // The subjects the user ticked class by class are the only ones whose
  // subject rules a relaxation may lift.
  Violations_ = std::make_unique<TGestionViolationsBase>(
      Modele_, AssouplissementsDeLaBase::AssouplissementsCourants(),
      &ViolationsDeLaBase::MatiereAssouplie);
  ViolationsDeLaBase::LireViolations(*Violations_);
  // A rebuild at a safe point shows its wait through the run's host.
  Violations_->Hote = &Hote_;
  if (ReconstruireViolations_ || Violations_->ReconstructionDemandee())
    Violations_->PreparerReconstruction();
  ReconstruireViolations_ = false;
  Calcul_ = std::make_unique<TCalcul>(Modele_, Parametres_, Hote_, Violations_.get());
  Calcul_->Options = Options_;
  Calcul_->Extrait = CalculDeLaBase::CoursExtraits(Modele_);
  Resolution_ = WinOptim::InstallerResolution(*Calcul_);
  // The search lifts the courses that make a soft rule forbid a place: the
  // violation manager says which they are.
  Resolution_->ViolationsALaPlace = [this, jeu = std::make_shared<TQuestionsViolations>()](
                                         const TModelePlacement&, std::uint32_t cours,
                                         TSemaines semaines, std::int32_t place,
                                         std::uint8_t genreSemaine) {
    return ViolationsDuCoursALaPlace(*Violations_, Parametres_.IndexSemainesEvaluees(), cours,
                                     semaines, place, genreSemaine, jeu.get());
  };
  Calcul_->Placement().CoursSemblables = &FormesDeLaBase::CoursSemblables;
  Calcul_->EcrireCoursDeplaces = [this](const std::vector<std::uint32_t>& cours) {
    if (!EcritureRefusee_ &&
        !ModeleDeLaBase::EcrirePlacements(Modele_, cours, {}, Calcul_->Extrait))
      EcritureRefusee_ = true;
  };
  // The failure genres found by earlier runs stay until a run looks again.
  Resolution_->RaisonEchec = ModeleDeLaBase::LireGenresEchec(Modele_);
  Resolution_->Enregistrer = [this] {
    ModeleDeLaBase::EnregistrerEnCours(Modele_, Resolution_->RaisonEchec);
  };
  Calcul_->CompterPlacements(false);
}

bool TCalculDeLaBase::ModeleAJour() const {
  return Compteur_ == NetBase::Modification(NetBase::BaseCourante);
}

void TCalculDeLaBase::Actualiser() {
  if (!ModeleAJour()) Lire();
}

void TCalculDeLaBase::PreparerCalcul() {
  Actualiser();
  for (std::uint32_t c = 1; c <= Modele_.NombreCours(); ++c)
    if (Modele_.EstCours(c) && Calcul_->Extrait[c] != 0 && Modele_.Etat[c] == EnEchec)
      Modele_.DefinirEtat(c, NonPlace);
  Calcul_->CompterPlacements(false);
}

TFinCalcul TCalculDeLaBase::Lancer() {
  // What the safe points and the periodic saves write and the end of the
  // run are one change.
  TJournalCalcul journal;
  Actualiser();
  // A course left on a half-day the school does not work (by an older
  // timetable, or a change of the half-days since) is never kept there:
  // taken off, it is placed again with the others.
  const std::vector<std::uint32_t> horsOuverture =
      CalculDeLaBase::CoursSurDemiJourneeFermee(Modele_, Calcul_->Extrait);
  for (const std::uint32_t c : horsOuverture)
    if (WinCours::AllerAuCours(c)) {
      const TCours k = *WinCours::Unite().Tampon();
      WinCours::PlacerCoursCourant(NonPlace, k.EstExtrait, k.DomainePotentiel, k.Periode,
                                   WinCours::PlaceNonPlace());
    }
  if (!horsOuverture.empty()) Actualiser();
  EcritureRefusee_ = false;
  const TFinCalcul fin = Calcul_->LancerCalcul();
  const auto debut = std::chrono::steady_clock::now();
  Ecrire(journal);
  SecondesEcriture_ =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  return fin;
}

bool TCalculDeLaBase::Resoudre(TSemaines semaines) {
  Actualiser();
  TJournalCalcul journal;
  EcritureRefusee_ = false;
  Calcul_->ArmerDemandeFamille();
  const bool resolu = Resolution_->ResoudreEchec(semaines, 0, 0);
  Calcul_->ReprendreDemandeFamille();
  Ecrire(journal);
  return resolu;
}

bool TCalculDeLaBase::PlacerEtAmenager(std::uint32_t cours, std::int32_t place,
                                       std::uint8_t periode, TSemaines semaines) {
  Actualiser();
  // A course never runs past the end of its day: the search would put it
  // at the place asked even where it cannot fit.
  const TGeometrie& g = Modele_.Geometrie;
  if (!Modele_.EstCours(cours) || g.PlacesParJour <= 0) return false;
  if (place >= 0 && place < g.PlacesParSemaine &&
      place % g.PlacesParJour + Modele_.Duree[cours] > g.PlacesParJour)
    return false;
  TJournalCalcul journal;
  EcritureRefusee_ = false;
  Calcul_->ArmerDemandeFamille();
  const bool reussi = Resolution_->PlacerEtAmenager(cours, place, periode, semaines);
  Calcul_->ReprendreDemandeFamille();
  if (reussi) Ecrire(journal);
  return reussi && Ecrit_;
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

void TCalculDeLaBase::Ecrire(TJournalCalcul& journal) {
  // The placements and the violations they leave are one change, with what
  // the safe points wrote.
  Ecrit_ = !EcritureRefusee_ &&
           ModeleDeLaBase::EcrirePlacements(Modele_, Resolution_->RaisonEchec, Calcul_->Extrait) &&
           ViolationsDeLaBase::EcrireViolations(*Violations_);
  if (Ecrit_) {
    UniteTable::SignalerBaseModifiee();
    // The tables now hold the model: the base is the model's again. The
    // parts of courses split off have records of their own now, and the
    // merged ones none: the model numbers its courses as the tables do once
    // read again.
    Compteur_ = NetBase::Modification(NetBase::BaseCourante);
    if (!Modele_.FormesCours.empty())
      Lire();
    else
      Calcul_->CompterPlacements(false);
  } else {
    // The model no longer matches the tables, which are put back as they
    // were before the run, safe points included (the base marked modified
    // when a periodic save wrote its file meanwhile).
    journal.Annuler();
    Lire();
  }
}

}  // namespace zem
