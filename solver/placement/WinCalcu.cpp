#include "solver/placement/WinCalcu.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "framework/Assertion.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinEvaluationsParalleles.h"
#include "solver/placement/constraints/WinContraintesDemiPension.h"
#include "solver/placement/constraints/WinDefContraintesCours.h"
#include "solver/placement/violations/WinGestionViolationBase.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

namespace zem {

namespace {

// Times a piece of work when asked.
template <class F>
void Mesurer(bool mesurer, std::chrono::nanoseconds& total, F&& f) {
  if (!mesurer) {
    f();
    return;
  }
  const auto debut = std::chrono::steady_clock::now();
  f();
  total += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                                debut);
}

// a × b / c rounded to the nearest, halves away from zero (c > 0).
std::int64_t MulDivArrondi(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t p = a * b;
  return p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
}

}  // namespace

std::vector<std::int32_t> WinCalcu::OccupationsProfesseurs(const TModelePlacement& m,
                                                          const TOccupationRessources& occupation,
                                                          TSemaines semaines) {
  std::size_t n = m.OccurrencesProfesseur.size();
  for (std::size_t l = 1; l < m.LienRessource.size(); ++l)
    if (m.LienGenre[l] == GenreProfesseur) n = std::max<std::size_t>(n, m.LienRessource[l] + 1);
  std::vector<std::int64_t> secondes(n, 0);
  // The school weeks: holiday weeks weigh nothing.
  const TSemaines ouvrees = m.SemainesFrequences[0];
  const std::int64_t d2 = Hebdo::Nombre(semaines & ouvrees);
  const std::int32_t pph = m.Geometrie.PlacesParHeure;
  for (std::size_t l = 1; l < m.LienRessource.size() && d2 > 0 && pph > 0; ++l) {
    const std::uint32_t c = m.LienCours[l];
    if (m.LienGenre[l] != GenreProfesseur || !m.EstCours(c) || m.Parente[c] == CoursParent ||
        m.StatutCours[c] != 0)
      continue;
    const std::int64_t d1 = Hebdo::Nombre(m.DomainePotentiel[c] & ouvrees);
    if (d1 == 0) continue;
    const std::int64_t a = m.Periode[c] == SemaineAB ? d1 : (d1 + 1) / 2;
    const std::int64_t k = Hebdo::Nombre(semaines & ouvrees & m.LienSemaines[l]);
    const std::int64_t duree = std::int64_t{m.Duree[c]} * 3600 / pph;
    secondes[m.LienRessource[l]] += MulDivArrondi(MulDivArrondi(duree, a, d1), k, d2);
  }
  std::vector<std::int32_t> minutes(n, 0);
  for (std::uint32_t r = 1; r < n; ++r)
    minutes[r] = m.NombreDOccurences(GenreProfesseur, r) > 1
                     ? occupation.Occupation(m, GenreProfesseur, r, semaines)
                     : static_cast<std::int32_t>(std::min<std::int64_t>(
                           (secondes[r] + 30) / 60, std::numeric_limits<std::int32_t>::max()));
  return minutes;
}

TCalcul::TCalcul(TModelePlacement& modele, TParametresEvaluation& parametres, THoteMoteur& hote,
                 TGestionViolationsBase* violations)
    : Modele_(modele),
      Parametres_(parametres),
      Hote_(hote),
      Index_(parametres.IndexSemainesEvaluees()) {
  if (violations != nullptr && (violations->EstActive() || violations->Forcee))
    Valeurs_ = std::make_unique<TValeursPlacesAssouplies>(modele.Geometrie, Index_, Reserve_,
                                                          violations->Jeu(), *violations);
  else
    Valeurs_ = std::make_unique<TValeursPlaces>(modele.Geometrie, Index_, Reserve_);
  Jeu_ = WinDefContraintesCours::CreerJeuDeContraintesCours(modele.Geometrie, modele, Index_);
  if (auto* assouplies = dynamic_cast<TValeursPlacesAssouplies*>(Valeurs_.get()))
    // A placed course is evaluated at its own place, over its own evaluated
    // weeks, nothing relaxed by reason.
    Violations_ = std::make_unique<TSuiviViolations>(
        *violations,
        [this, assouplies](std::uint32_t cours) -> const TListeViolationsPotentielles& {
          Jeu_->EvaluerCours(cours, Modele_.DomaineCours[cours] & Index_.Semaines(), ModeNormal,
                             *assouplies, 0, nullptr);
          return assouplies->ViolationsPotentielles(Modele_.Place[cours]);
        });
  Evaluation_ = std::make_unique<TEvaluation>(modele, *Jeu_, *Valeurs_, parametres);
  Placement_ = std::make_unique<TPlacement>(modele, Index_);
  Placement_->Options.Evaluation = &Parametres_;
  Ressources_ = std::make_unique<TEvaluationRessource>(modele, parametres, Index_.Semaines());
  Ressources_->OccupationsProfesseurs =
      WinCalcu::OccupationsProfesseurs(modele, Placement_->Occupation(), Index_.Semaines());
  Evaluation_->Ensemble = &Ensemble_;
  Evaluation_->Placement = Placement_.get();
  Placement_->Ensemble = &Ensemble_;
  // The full evaluations weigh the days of the courses' teachers and classes.
  Jeu_->EvaluationRessource = Ressources_.get();
  Jeu_->OccupationClasses = &Placement_->Occupation().Classes();
  Evaluation_->PreparerRessources = [this](std::uint32_t cours) { PreparerRessources(cours); };
  // A day kept without the course no longer holds once a course of the
  // resource moved, whether by a placement or by going back on the trail.
  Placement_->InvaliderJoursRessource = [this](std::uint8_t genre, std::uint32_t ressource) {
    Ressources_->InvaliderJours(genre, ressource);
  };
  // A course left with no weeks to go in goes back to no place.
  Evaluation_->RetirerCoursSansSemaines = [this](std::uint32_t cours) {
    Placement_->PlacerCours(cours, Modele_.Etat[cours], Modele_.Geometrie.PlacesParSemaine,
                            Modele_.Periode[cours], Hebdo::Annee);
  };
  Extrait.assign(modele.Duree.size(), 1);
  // The order of the courses to place follows every change of a course's
  // state or urgency; the moves are noted for the safe points.
  Placement_->CoursModifie = [this](std::uint32_t cours) {
    Suivants_.Marquer(cours);
    Deplaces_.Marquer(cours);
  };
  Evaluation_->UrgenceModifiee = [this](std::uint32_t cours) { Suivants_.Marquer(cours); };
  Suivants_.Rangs = &Rang;
  // A course moved out of the way stays extracted, even one placed outside
  // the extraction: else the run would leave it off the grid unseen.
  Placement_->CoursDeloge = [this](std::uint32_t cours) {
    Extrait[cours] = 1;
    CompterLeves(1);
  };
  // The part of a course split off is extracted as the course was when it
  // meets the period displayed (the run takes only such courses), and
  // evaluated before it is placed; a part merged into another passes its
  // extraction on.
  Placement_->CoursCree = [this](std::uint32_t copie, std::uint32_t source) {
    const TModelePlacement& m = Modele_;
    if (Extrait.size() < m.Duree.size()) Extrait.resize(m.Duree.size(), 0);
    const TSemaines affichees = m.SemainesCourantesCours[copie];
    Extrait[copie] =
        affichees == 0 || (m.DomainePotentiel[copie] & affichees) != 0 ? Extrait[source] : 0;
    // The part keeps the rank of the course it was split from.
    if (source < Rang.size()) {
      if (Rang.size() <= copie) Rang.resize(copie + 1, 0);
      Rang[copie] = Rang[source];
    }
    WinCousi::AjouterCoursAReclasser(Ensemble_, Modele_, copie);
  };
  Placement_->CoursFusionnes = [this](std::uint32_t garde, std::uint32_t absorbe) {
    if (Extrait[absorbe] != 0) Extrait[garde] = 1;
  };
}

TCalcul::~TCalcul() = default;

std::uint64_t TCalcul::Travail() const { return Evaluation_->NombreEvaluations; }

TEtapeCalcul TCalcul::ChangerEtape(TEtapeCalcul etape) {
  const std::uint64_t travail = Travail();
  const std::uint64_t aLaPlace = Evaluation_->NombreEvaluationsPlace;
  TTravailEtape& e = Bilan.Etapes[static_cast<std::size_t>(Etape_)];
  e.Evaluations += travail - TravailEtape_;
  e.EvaluationsALaPlace += aLaPlace - ALaPlaceEtape_;
  TravailEtape_ = travail;
  ALaPlaceEtape_ = aLaPlace;
  const TEtapeCalcul avant = Etape_;
  Etape_ = etape;
  return avant;
}

bool TCalcul::BudgetEpuise() {
  if (!BudgetActif_ || Options.BudgetEvaluations == 0) return false;
  if (Bilan.Epuise) return true;
  const std::uint64_t limite =
      Options.BudgetEvaluations > Retenu_ ? Options.BudgetEvaluations - Retenu_ : 0;
  if (Travail() - TravailDepart_ < limite) return false;
  Bilan.Epuise = true;
  return true;
}

bool TCalcul::EstCandidat(std::uint32_t c) const {
  const TModelePlacement& m = Modele_;
  return m.EstCours(c) && m.StatutCours[c] == 0 && Extrait[c] != 0 && m.Parente[c] != CoursFils &&
         m.Duree[c] > 0;
}

std::uint32_t TCalcul::CoursSuivant() {
  const auto retenu = [this](std::uint32_t c) {
    return EstCandidat(c) && Modele_.Etat[c] == NonPlace;
  };
  if (EnCours_)
    Suivants_.Actualiser(Modele_, retenu);
  else
    Suivants_.Construire(Modele_, retenu);
  ZEM_ASSERT_MSG(Suivants_.Premier() == CoursSuivantParcours(),
                 "the order of the courses to place missed a change");
  return Suivants_.Premier();
}

std::uint32_t TCalcul::CoursSuivantParcours() const {
  const TModelePlacement& m = Modele_;
  std::uint32_t suivant = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!EstCandidat(c) || m.Etat[c] != NonPlace) continue;
    const auto cle = [&](std::uint32_t x) {
      return std::tuple{m.NonUrgence[x], m.Parente[x], TFileCoursAPlacer::Rang(&Rang, x)};
    };
    if (suivant == 0 || cle(c) < cle(suivant)) suivant = c;
  }
  return suivant;
}

void TCalcul::CalculerLongueurPasse() {
  ArretApresTour_ = false;
  LongueurPasse = 10;
  const std::uint32_t suivant = CoursSuivant();
  if (suivant == 0 || Modele_.NonUrgence[suivant] >= 0) return;
  // The urgent courses come first in the order.
  Suivants_.Parcourir([&](std::uint32_t c) {
    if (LongueurPasse >= 50 || Modele_.NonUrgence[c] > 0) return false;
    ++LongueurPasse;
    return true;
  });
}

void TCalcul::CompterPlacements(bool initialiser) {
  const TModelePlacement& m = Modele_;
  NbCoursParEtat.fill(0);
  NbExtraitsParEtat.fill(0);
  // Every turn of the run counts again: the fields are read straight from
  // their arrays (a record number past those of the courses that exist
  // names none).
  const std::size_t fin =
      std::min<std::size_t>(std::size_t{m.NombreCours()} + 1, m.CoursExiste.size());
  ZEM_ASSERT(m.StatutCours.size() >= fin && m.Parente.size() >= fin && m.Etat.size() >= fin &&
             Extrait.size() >= fin);
  const std::uint8_t* const existe = m.CoursExiste.data();
  const std::uint8_t* const statut = m.StatutCours.data();
  const std::uint8_t* const parente = m.Parente.data();
  const std::uint8_t* const etats = m.Etat.data();
  const std::uint8_t* const extrait = Extrait.data();
  for (std::size_t c = 1; c < fin; ++c) {
    if (existe[c] == 0 || statut[c] != 0 || parente[c] == CoursFils) continue;
    const std::size_t etat = std::min<std::size_t>(etats[c], 4);
    ++NbCoursParEtat[etat];
    NbExtraitsParEtat[etat] += extrait[c] != 0 ? 1 : 0;
  }
  NbExtraits = 0;
  for (const std::int32_t n : NbExtraitsParEtat) NbExtraits += n;
  NbResteAPlacer = NbExtraitsParEtat[NonPlace];
  if (initialiser) {
    Seuil1 = std::max(NbResteAPlacer / 2, 50);
    Seuil2 = std::max(NbResteAPlacer / 4, 50);
    if (Seuil2 == Seuil1) Seuil2 = 0;
    SeuilFranchi = false;
  } else if (NbResteAPlacer < Seuil1) {
    SeuilFranchi = true;
    Seuil1 = 0;
  } else if (NbResteAPlacer < Seuil2) {
    SeuilFranchi = true;
    Seuil2 = 0;
  }
}

void TCalcul::Evaluer(std::uint32_t cours, int mode) {
  if (Violations_ != nullptr) Violations_->Synchroniser();
  Mesurer(Options.Mesurer, TempsEvaluation,
          [&] { Evaluation_->EvaluerCours(cours, mode, Hebdo::Annee); });
}

void TCalcul::EvaluerPourResultat(std::uint32_t cours) {
  struct TRemise {
    TEvaluation& Evaluation;
    ~TRemise() { Evaluation.GarderResultats = false; }
  } remise{*Evaluation_};
  Evaluation_->GarderResultats = GarderResultats_;
  Evaluer(cours, EvaluationChoix);
}

void TCalcul::PreparerRessources(std::uint32_t cours) {
  WinEvaluationsParalleles::ActualiserOccupations(Modele_, Placement_->Occupation(),
                                                  Index_.Semaines(), cours,
                                                  Ressources_->OccupationsProfesseurs);
  Jeu_->TempsRessources = Options.Mesurer ? &TempsEvaluationRessources : nullptr;
}

void TCalcul::Placer(std::uint32_t cours, std::uint8_t etat, std::int32_t place,
                     std::uint8_t semaine, TSemaines semaines) {
  // A parent with volatile children takes the arrangement its evaluation
  // kept for the place; one evaluated before it, or marked since, is
  // evaluated again first.
  if (EstEtatPlace(etat) && Placement_->PlaceValide(place) &&
      WinCoursVolatils::EstParentVolatil(Modele_, cours)) {
    TArrangementsVolatils& a = Evaluation_->ArrangementsVolatils;
    if (a.CoursEvalue() != cours ||
        std::binary_search(Ensemble_.Liste.begin(), Ensemble_.Liste.end(), cours))
      Evaluation_->EvaluerCoursCourant(cours, semaines);
    WinCoursVolatils::AppliquerArrangement(*Placement_, cours,
                                           a.Code(semaine == SemaineB ? 1 : 0, place));
  }
  Mesurer(Options.Mesurer, TempsPlacement,
          [&] { Placement_->PlacerCours(cours, etat, place, semaine, semaines); });
}

void TCalcul::ArmerDemandeFamille() {
  Placement_->ReinitialisationFamilleDemandee = Options.ReinitialiserFamilleDeplaces;
}

void TCalcul::ReprendreDemandeFamille() {
  // A request no placement took waits for the next one.
  Options.ReinitialiserFamilleDeplaces = Placement_->ReinitialisationFamilleDemandee;
  Placement_->ReinitialisationFamilleDemandee = false;
}

void TCalcul::LibererPlace(std::uint32_t cours, std::int32_t place, std::uint8_t semaine,
                           TSemaines semaines) {
  TModelePlacement& m = Modele_;
  // A parent whose children are arranged anew at each place frees the place
  // for the arrangement its evaluation kept there, off the grid first: the
  // courses in the way are those of that arrangement, not of the one its
  // children stand in.
  if (Placement_->PlaceValide(place) && WinCoursVolatils::EstParentVolatil(m, cours)) {
    if (EstEtatPlace(m.Etat[cours]))
      Placement_->PlacerCours(cours, NonPlace, m.Geometrie.PlacesParSemaine, semaine, semaines);
    const TArrangementsVolatils& a = Evaluation_->ArrangementsVolatils;
    if (a.CoursEvalue() == cours)
      WinCoursVolatils::AppliquerArrangement(*Placement_, cours,
                                             a.Code(semaine == SemaineB ? 1 : 0, place));
  }
  Placement_->LibererPlace(false, cours, place, m.Duree[cours], semaine, semaines);
}

void TCalcul::MarquerTousCoursAReclasser() {
  for (std::uint32_t c = 1; c <= Modele_.NombreCours(); ++c)
    WinCousi::AjouterCoursAReclasser(Ensemble_, Modele_, c);
}

void TCalcul::PreparerReclassement() {
  const TModelePlacement& m = Modele_;
  if (Ensemble_.Liste.size() < EvaluationsParalleles) return;
  // The courses the drain evaluates through the run's action.
  APreparer_.clear();
  for (const std::uint32_t n : Ensemble_.Liste) {
    const std::uint32_t c = WinCousi::CoursReclasse(m, n);
    if (WinCousi::ReevalueePendantCalcul(m, c, Extrait[c] != 0)) APreparer_.push_back(c);
  }
  PreparerEvaluations();
}

void TCalcul::PreparerEvaluations() {
  const TModelePlacement& m = Modele_;
  const std::size_t nombre = Options.Evaluateurs != 0 ? Options.Evaluateurs
                                                      : TEvaluationsParalleles::NombreParDefaut();
  if (!GarderResultats_ || ArretDemande_ || nombre < 2) return;
  // Each once, but for those the run would find kept anyway and the parents
  // arranging their children, evaluated in each arrangement (a drain turns
  // their flag off for the time of their own evaluation).
  std::erase_if(APreparer_, [&](std::uint32_t c) {
    return WinCoursVolatils::EstParentVolatil(m, c) || Evaluation_->ResultatGardeCourant(c);
  });
  std::sort(APreparer_.begin(), APreparer_.end());
  APreparer_.erase(std::unique(APreparer_.begin(), APreparer_.end()), APreparer_.end());
  if (APreparer_.size() < EvaluationsParalleles) return;
  if (!Paralleles_ || Paralleles_->Demande() != nombre)
    Paralleles_ = std::make_unique<TEvaluationsParalleles>(Modele_, Placement_->Occupation(),
                                                           Index_, nombre);
  Paralleles_->Preparer(APreparer_, *Evaluation_, Ressources_->OccupationsProfesseurs);
}

void TCalcul::Reclasser() {
  const TEtapeCalcul avant = ChangerEtape(TEtapeCalcul::Reevaluation);
  PreparerReclassement();
  WinCousi::ReclasserCours(Ensemble_, Modele_, &Hote_, true, ArretDemande_);
  ChangerEtape(avant);
}

bool TCalcul::Interrompu(const char* cle) {
  return Hote_.InterruptionDemandee() && Hote_.Confirmer(cle) == ReponseOui;
}

void TCalcul::Progression() {
  TProgressionCalcul p;
  p.NbExtraits = NbExtraits;
  p.NbResteAPlacer = NbResteAPlacer;
  p.NbEchecs = NbExtraitsParEtat[EnEchec];
  p.NbDeplaces = Placement_->NombreDeplaces;
  p.Tours = Tours;
  Hote_.AfficherProgression(p);
}

void TCalcul::PointSur() {
  if (Deplaces_.Vide() || !Hote_.SuitLesCoursDeplaces()) return;
  const std::vector<std::uint32_t> cours = Deplaces_.Prendre();
  if (EcrireCoursDeplaces) EcrireCoursDeplaces(cours);
  Hote_.CoursDeplaces(cours);
}

TFinCalcul TCalcul::Terminer(TFinCalcul fin) {
  if (Violations_ != nullptr) Violations_->Synchroniser();
  PointSur();
  EnCours_ = false;
  Evaluation_->CoursADeplacer.clear();
  Evaluation_->ValeursGardables = false;
  Parametres_.PeriodesEntieres = false;
  Parametres_.NoterCoursADeplacer = false;
  Placement_->Options.EnCalcul = false;
  ReprendreDemandeFamille();
  Ensemble_.Action = nullptr;
  if (fin == TFinCalcul::BorneTours || fin == TFinCalcul::Delai || fin == TFinCalcul::Budget)
    Hote_.SignalerBorneAtteinte(fin == TFinCalcul::Delai);
  return fin;
}

std::int32_t TCalcul::EchecsExtraits() const {
  const TModelePlacement& m = Modele_;
  std::int32_t n = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (EstCandidat(c) && m.Etat[c] == EnEchec) ++n;
  return n;
}

void TCalcul::PrioriserProfesseursDesEchecs() {
  const TModelePlacement& m = Modele_;
  // Every course but those of the teachers put first goes after.
  if (Rang.size() < m.Duree.size()) Rang.resize(m.Duree.size(), 1);
  std::vector<std::uint32_t> professeurs;
  auto noter = [&](std::uint32_t c) {
    for (const std::uint32_t l : m.LiensDuCours(c))
      if (m.LienGenre[l] == GenreProfesseur) professeurs.push_back(m.LienRessource[l]);
  };
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!EstCandidat(c) || m.Etat[c] != EnEchec) continue;
    Rang[c] = 0;
    noter(c);
    for (const std::uint32_t f : m.Enfants(c)) noter(f);
  }
  std::sort(professeurs.begin(), professeurs.end());
  professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
  // A child's course is placed with its parent.
  for (const std::uint32_t p : professeurs)
    for (const std::uint32_t l : m.LiensDeRessource(GenreProfesseur, p)) {
      std::uint32_t c = m.LienCours[l];
      if (!m.EstCours(c)) continue;
      if (m.Parente[c] == CoursFils) c = m.CoursPere[c];
      if (c < Rang.size()) Rang[c] = 0;
    }
}

TFinCalcul TCalcul::BouclePlacement() {
  // The budget of work is the run's: every step below draws on it.
  Bilan = TBilanBudget{};
  Bilan.Budget = Options.BudgetEvaluations;
  TravailDepart_ = Travail();
  TravailEtape_ = TravailDepart_;
  ALaPlaceEtape_ = Evaluation_->NombreEvaluationsPlace;
  Etape_ = TEtapeCalcul::Placement;
  Retenu_ = 0;
  BudgetActif_ = true;
  const TFinCalcul fin = DeroulerTours();
  ChangerEtape(TEtapeCalcul::Placement);
  BudgetActif_ = false;
  Retenu_ = 0;
  Bilan.Depense = Travail() - TravailDepart_;
  Bilan.Tours = static_cast<std::int32_t>(EchecsParTour.size());
  return fin;
}

TFinCalcul TCalcul::DeroulerTours() {
  TModelePlacement& m = Modele_;
  Echeance_ = Options.Delai.count() > 0 ? std::chrono::steady_clock::now() + Options.Delai
                                        : std::chrono::steady_clock::time_point{};
  Rang.clear();
  EchecsParTour.clear();
  if (Extrait.size() < m.Duree.size()) Extrait.resize(m.Duree.size(), 1);
  const bool reprendre = Options.Reprises > 0 && !Options.ArretPremierEchec && !Options.MultiCalcul;
  // Where the run started, to start again from there: the trail of the
  // placements, and what the run changes outside it.
  const std::size_t depart = Placement_->PointDeReprise();
  const std::vector<std::uint8_t> extraits = reprendre ? Extrait : std::vector<std::uint8_t>{};
  const std::vector<std::int32_t> urgences =
      reprendre ? m.NonUrgence : std::vector<std::int32_t>{};
  const auto revenir = [&] {
    Placement_->RevenirA(depart);
    // A reset of the family that the return undid is asked again.
    ReprendreDemandeFamille();
    Extrait = extraits;
    std::copy_n(urgences.begin(), std::min(urgences.size(), m.NonUrgence.size()),
                m.NonUrgence.begin());
  };
  // The work of each round: a round played again from the same start in
  // the same order makes the same evaluations.
  std::vector<std::uint64_t> travailParTour;
  auto derouler = [&] {
    const std::uint64_t debut = Travail();
    const TFinCalcul f = Derouler();
    travailParTour.push_back(Travail() - debut);
    if (travailParTour.size() > 1) Bilan.EvaluationsReprises += travailParTour.back();
    EchecsParTour.push_back(EchecsExtraits());
    return f;
  };
  TFinCalcul fin = derouler();
  if (!reprendre) return fin;
  std::size_t meilleur = 0;
  std::vector<std::uint8_t> rangMeilleur;
  const std::uint64_t evaluations = Evaluation_->NombreEvaluations;
  // A restart starts only when the budget left covers more than the best
  // round played again, which it keeps back.
  const auto budgetPourReprendre = [&] {
    if (Options.BudgetEvaluations == 0) return true;
    const std::uint64_t depense = Travail() - TravailDepart_;
    return depense < Options.BudgetEvaluations &&
           Options.BudgetEvaluations - depense > travailParTour[meilleur];
  };
  while (fin == TFinCalcul::ToutPlace && EchecsParTour.back() > 0 &&
         std::cmp_less_equal(EchecsParTour.size(), Options.Reprises) &&
         Evaluation_->NombreEvaluations - evaluations < Options.EvaluationsReprises &&
         budgetPourReprendre()) {
    PrioriserProfesseursDesEchecs();
    revenir();
    // The replay of the best round keeps its work back from this one.
    Retenu_ = travailParTour[meilleur];
    fin = derouler();
    Retenu_ = 0;
    const bool mieux = EchecsParTour.back() < EchecsParTour[meilleur];
    if (mieux) {
      meilleur = EchecsParTour.size() - 1;
      rangMeilleur = Rang;
    }
    // A round that does no better than the best ends the restarts: the
    // failures left are likely out of reach of any order.
    if (fin != TFinCalcul::ToutPlace || !mieux) break;
  }
  // A later round that did no better, or that its budget cut short, gives
  // way to the best one (the first of equals), played again.
  if ((fin == TFinCalcul::ToutPlace || fin == TFinCalcul::Budget) &&
      meilleur + 1 != EchecsParTour.size()) {
    Rang = rangMeilleur;
    revenir();
    // The replay has the work the restart kept back for it.
    const bool epuise = Bilan.Epuise;
    Bilan.Epuise = false;
    fin = derouler();
    Bilan.Epuise = Bilan.Epuise || epuise;
  }
  return fin;
}

TFinCalcul TCalcul::Derouler() {
  TModelePlacement& m = Modele_;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  if (Extrait.size() < m.Duree.size()) Extrait.resize(m.Duree.size(), 1);
  ArretDemande_ = false;
  ArretApresTour_ = false;
  Parametres_.PeriodesEntieres = true;
  Placement_->Options.EnCalcul = true;
  Evaluation_->CoursADeplacer.clear();
  // Nobody moved anybody yet; the courses in failure are tried again unless
  // the run stops at the first failure.
  Deplaces_.Prendre();
  ArmerDemandeFamille();
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c)) continue;
    m.CoursDeposePar[c] = 0;
    if (!Options.ArretPremierEchec && m.Etat[c] == EnEchec) {
      m.DefinirEtat(c, NonPlace);
      Deplaces_.Marquer(c);
    }
  }
  // The courses may have changed since the run object was made.
  Ressources_->OccupationsProfesseurs =
      WinCalcu::OccupationsProfesseurs(m, Placement_->Occupation(), Index_.Semaines());
  Ressources_->InvaliderCache();
  if (Paralleles_) Paralleles_->Oublier();
  MarquerTousCoursAReclasser();
  Tours = 0;
  std::int32_t tour = 0;
  if (InitialiserResolution) InitialiserResolution();
  EnCours_ = false;
  CoursSuivant();
  EnCours_ = true;
  CompterPlacements(true);
  // Every extracted course may have to be placed again once moved off its
  // place, the failures' resolution moving many: the budget is counted on
  // them all, not only on those left to place at the start.
  const std::int64_t borne =
      std::int64_t{Options.ToursParCours} * std::int64_t{std::max(NbExtraits, NbResteAPlacer)} +
      100;
  Progression();
  Evaluation_->OublierResultatsGardes();
  GarderResultats_ =
      Violations_ == nullptr && !WinContraintesDemiPension::ServicesComptes(m.Parametres);
  Evaluation_->ValeursGardables = GarderResultats_;
  // Re-sorting the courses reads only what each evaluation finds.
  Ensemble_.Action = [this](std::uint32_t c) {
    WinCousi::ReclasserPendantCalcul(Modele_, c, Extrait[c] != 0,
                                     [this](std::uint32_t x) { EvaluerPourResultat(x); });
  };
  Hote_.CommencerPasse(TPasseCalcul::Placement);
  Reclasser();
  CalculerLongueurPasse();

  for (;;) {
    if (Interrompu(CleInterrompreCalcul)) ArretDemande_ = true;
    if (ArretDemande_) return Terminer(TFinCalcul::Arret);
    if (ArretApresTour_) return Terminer(TFinCalcul::PremierEchec);
    if (Tours >= borne) {
      Arreter();
      return Terminer(TFinCalcul::BorneTours);
    }
    if (BudgetEpuise()) {
      Arreter();
      return Terminer(TFinCalcul::Budget);
    }
    if (Echeance_ != std::chrono::steady_clock::time_point{} &&
        std::chrono::steady_clock::now() >= Echeance_) {
      Arreter();
      return Terminer(TFinCalcul::Delai);
    }
    ++Tours;
    if (tour == LongueurPasse) {
      PointSur();
      Reclasser();
      CalculerLongueurPasse();
      tour = 0;
    } else {
      ++tour;
    }
    if (SeuilFranchi) {
      Evaluation_->CoursADeplacer.clear();
      MarquerTousCoursAReclasser();
      Parametres_.NoterCoursADeplacer = true;
      Reclasser();
      Parametres_.NoterCoursADeplacer = false;
      if (!Evaluation_->CoursADeplacer.empty() && !ArretDemande_) ReplacerCours();
      SeuilFranchi = false;
    }
    if (ArretDemande_) return Terminer(TFinCalcul::Arret);
    if (ArretApresTour_) return Terminer(TFinCalcul::PremierEchec);

    const std::uint32_t c = CoursSuivant();
    if (c == 0) {
      Optimiser();
      CompterPlacements(false);
      Progression();
      return Terminer(TFinCalcul::ToutPlace);
    }
    const TResultatEvaluation& r = Evaluation_->Resultat(c);
    auto placerAuMieux = [&] {
      Placer(c, Pose, r.MeilleurePlace, r.MeilleureSemaine, r.DomaineMeilleurePlace);
      if (m.Etat[c] == EnEchec || m.Etat[c] == NonPlace)
        Placer(c, EnEchec, aucune, m.Periode[c], r.DomaineMeilleurePlace);
      else
        CompterPlaces(1);
    };
    // Nothing reads the values of this one: a course without a place goes
    // on to be evaluated above its urgency.
    EvaluerPourResultat(c);
    bool echec = false;
    if (Evaluation_->PlaceValide(r.MeilleurePlace)) {
      placerAuMieux();
    } else {
      // A place held by courses that may move off it.
      Evaluer(c, EvaluationChoixAuDessus);
      if (Evaluation_->PlaceValide(r.MeilleurePlace)) {
        Mesurer(Options.Mesurer, TempsPlacement, [&] {
          LibererPlace(c, r.MeilleurePlace, r.MeilleureSemaine, r.DomaineMeilleurePlace);
        });
        Evaluer(c, EvaluationChoix);
        if (Evaluation_->PlaceValide(r.MeilleurePlace))
          placerAuMieux();
        else
          echec = true;
      } else {
        echec = true;
      }
      if (echec) {
        Placer(c, EnEchec, aucune, m.Periode[c], r.DomaineMeilleurePlace);
        if (Options.ArretPremierEchec && !Options.MultiCalcul) ArretApresTour_ = true;
      }
    }
    if (echec && Options.ProfondeurResolution > 0 && ResoudreEchec && !BudgetEpuise()) {
      Hote_.CommencerPasse(TPasseCalcul::Resolution);
      ChangerEtape(TEtapeCalcul::Resolution);
      const bool resolu = ResoudreEchec(r.DomaineMeilleurePlace, c, Options.ProfondeurResolution);
      ChangerEtape(TEtapeCalcul::Placement);
      // A stop asked for the resolution alone ends only the resolution.
      if (!Hote_.InterruptionDemandee()) ArretDemande_ = false;
      if (ArretApresTour_ && resolu) ArretApresTour_ = false;
      Hote_.CommencerPasse(TPasseCalcul::Placement);
      MarquerTousCoursAReclasser();
      PointSur();
    }
    CompterPlacements(false);
    Progression();
  }
}

void TCalcul::Arreter() {
  TModelePlacement& m = Modele_;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  // Each course is taken once: a place found free moves nobody.
  for (std::uint32_t n = 0; n <= m.NombreCours(); ++n) {
    const std::uint32_t c = CoursSuivant();
    if (c == 0) break;
    EvaluerPourResultat(c);
    const TResultatEvaluation& r = Evaluation_->Resultat(c);
    if (Evaluation_->PlaceValide(r.MeilleurePlace))
      Placer(c, Pose, r.MeilleurePlace, r.MeilleureSemaine, r.DomaineMeilleurePlace);
    if (m.Etat[c] == NonPlace || m.Etat[c] == EnEchec)
      Placer(c, EnEchec, aucune, m.Periode[c], r.DomaineMeilleurePlace);
    else
      CompterPlaces(1);
  }
  CompterPlacements(false);
  Progression();
}

void TCalcul::ReplacerCours() {
  TModelePlacement& m = Modele_;
  Hote_.CommencerPasse(TPasseCalcul::Replacement);
  const TEtapeCalcul etape = ChangerEtape(TEtapeCalcul::Reevaluation);
  ++NombreReplacements;
  // Each sweep moves courses towards later places; the sweeps are bounded
  // all the same, as the courses move one another.
  std::uint32_t balayages = 0;
  std::vector<std::uint32_t> liste;
  while (!Evaluation_->CoursADeplacer.empty() && balayages++ <= m.NombreCours() &&
         !BudgetEpuise()) {
    if (Interrompu(CleInterrompreCalcul)) {
      ArretDemande_ = true;
      break;
    }
    liste = Evaluation_->CoursADeplacer;
    for (const std::uint32_t c : liste) {
      if (BudgetEpuise()) break;
      EvaluerPourResultat(c);
      const TResultatEvaluation& r = Evaluation_->Resultat(c);
      // Only to a place that exists: a course with no best place stays.
      if (Evaluation_->PlaceValide(r.MeilleurePlace) && m.Place[c] < r.MeilleurePlace) {
        Placer(c, m.Etat[c], r.MeilleurePlace, r.MeilleureSemaine, r.DomaineMeilleurePlace);
        CompterPlaces(1);
      }
    }
    Evaluation_->CoursADeplacer.clear();
    PointSur();
    Parametres_.NoterCoursADeplacer = true;
    Reclasser();
    Parametres_.NoterCoursADeplacer = false;
  }
  ChangerEtape(etape);
  Hote_.CommencerPasse(TPasseCalcul::Placement);
}

void TCalcul::Optimiser() {
  TModelePlacement& m = Modele_;
  MarquerTousCoursAReclasser();
  Hote_.CommencerPasse(TPasseCalcul::Optimisation);
  const TEtapeCalcul etape = ChangerEtape(TEtapeCalcul::Optimisation);
  std::int32_t deplacements = 0;
  bool interrompre = false;
  bool deplace = false;
  const auto considere = [&](std::uint32_t c) {
    return m.EstCours(c) &&
           ((Options.OptimiserCoursPlaces && EstEtatPlace(m.Etat[c])) || Extrait[c] != 0) &&
           m.StatutCours[c] == 0 && m.Parente[c] != CoursFils &&
           (m.Etat[c] == EnEchec || (m.Etat[c] != Impose && deplacements < 50)) &&
           std::binary_search(Ensemble_.Liste.begin(), Ensemble_.Liste.end(), c);
  };
  do {
    ++NombreBalayages;
    deplace = false;
    // The sweep's evaluations worked out ahead: a course moved on the way
    // has those of its neighbours made again in their turn. None for a
    // sweep the budget stops at once.
    APreparer_.clear();
    if (!BudgetEpuise())
      for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
        if (considere(c)) APreparer_.push_back(c);
    PreparerEvaluations();
    for (std::uint32_t c = 1; c <= m.NombreCours() && !interrompre; ++c) {
      // A run that spent its budget keeps its courses where they stand.
      if (BudgetEpuise()) {
        interrompre = true;
        break;
      }
      if (considere(c)) {
        EvaluerPourResultat(c);
        const TResultatEvaluation& r = Evaluation_->Resultat(c);
        if (Evaluation_->PlaceValide(r.MeilleurePlace) &&
            (r.MeilleurePlace != m.Place[c] || r.MeilleureSemaine != m.Periode[c])) {
          // Every move of a course that was not in failure calls for
          // another sweep, not only the last one.
          if (m.Etat[c] != EnEchec) deplace = true;
          const std::uint8_t etat =
              m.Etat[c] == EnEchec || m.Etat[c] == NonPlace ? std::uint8_t{Pose} : m.Etat[c];
          Placer(c, etat, r.MeilleurePlace, r.MeilleureSemaine, r.DomaineMeilleurePlace);
          if (EstEtatPlace(m.Etat[c])) CompterPlaces(1);
          ++deplacements;
        }
      }
      if (c % 10 == 0 && c < m.NombreCours()) {
        PointSur();
        if (Interrompu(CleInterrompreOptimisation)) interrompre = true;
      }
    }
  } while (deplace && !interrompre);
  ChangerEtape(etape);
  Hote_.CommencerPasse(TPasseCalcul::Placement);
}

}  // namespace zem
