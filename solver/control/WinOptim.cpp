/*
 * Puts courses in failure into the timetable and improves those already placed, by trying a place,
 * lifting the courses in its way and finding them other places in turn. InitialiserResolution must
 * run first: it fixes whether ResoudreEchec resolves or optimises, and counts the work. Both ways
 * start attempts through EssayerCours and recurse in ResoudreListe; ChercherChaine is a last
 * resort and PlacerEtAmenager serves a place asked for. Trials change the real model and are
 * undone by going back to a resume point of the placement. Sauvegarde keeps where each moved
 * course came from, CoursEnDeplacement those in motion, Niveaux the depth allowed, Interrompre the
 * stops.
 */
#include "solver/control/WinOptim.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "framework/Assertion.h"
#include "framework/Times.h"
#include "solver/control/WinGenreEchec.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinStati.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

// Levels.

std::int32_t TNiveauDeResolutionOptimisation::Choisir(std::uint8_t niveau, bool decrementer,
                                                      THorloge::time_point maintenant) {
  // An unknown level falls back to level 0, so NiveauCourant can index the arrays of this class.
  if (niveau >= NombreNiveaux) niveau = 0;
  NiveauCourant = niveau;
  // A level deepened within the last week keeps its counter and has its date renewed, so the week
  // runs from the latest use. Otherwise the counter goes back to its initial value and the date is
  // dropped.
  if (AugmentationRecente(niveau, maintenant))
    DatesAugmentation[niveau] = maintenant;
  else
    Reinitialiser(niveau);
  // The surplus is read before the counter drops. With an initial value of 2 and a counter of 5
  // the call returns 3 and leaves 4; the caller's first Augmenter brings it back to 5, so the next
  // run starts again at the depth where the last one ended.
  const std::int32_t surplus = Surplus(niveau);
  // The counters are unsigned: taking one off zero would wrap to a huge depth.
  if (decrementer && Compteurs[niveau] != 0) --Compteurs[niveau];
  return surplus;
}

// How far the counter stands above its initial value, never negative. A decrement may leave the
// counter below the initial value, and the unsigned difference would then wrap, hence the
// comparison first.
std::int32_t TNiveauDeResolutionOptimisation::Surplus(std::uint8_t niveau) const {
  if (niveau >= NombreNiveaux) return 0;
  const std::uint32_t c = Compteurs[niveau];
  const std::uint32_t i = ValeursInitiales[niveau];
  return c > i ? static_cast<std::int32_t>(c - i) : 0;
}

void TNiveauDeResolutionOptimisation::Reinitialiser(std::uint8_t niveau) {
  if (niveau >= NombreNiveaux) return;
  Compteurs[niveau] = ValeursInitiales[niveau];
  DatesAugmentation[niveau].reset();
}

// Tells whether the depth reached earlier is still worth keeping. Levels 1 to 3 alone may keep it,
// and only when the counter is above its initial value and carries a date.
bool TNiveauDeResolutionOptimisation::AugmentationRecente(std::uint8_t niveau,
                                                          THorloge::time_point maintenant) const {
  if (niveau < 1 || niveau > 3 || Compteurs[niveau] <= ValeursInitiales[niveau] ||
      !DatesAugmentation[niveau])
    return false;
  // Strictly less than seven days: an increase exactly a week old has expired.
  return maintenant - *DatesAugmentation[niveau] < std::chrono::hours(24 * 7);
}

// Allows one level more for the current level and dates it, which is what AugmentationRecente
// relies on at the next choice. Choisir has to come before, since it sets the level concerned.
void TNiveauDeResolutionOptimisation::Augmenter(THorloge::time_point maintenant) {
  ++Compteurs[NiveauCourant];
  DatesAugmentation[NiveauCourant] = maintenant;
}

void TNiveauDeResolutionOptimisation::ReinitialiserTout() {
  for (std::uint8_t n = 0; n < NombreNiveaux; ++n) Reinitialiser(n);
}

// Backup store.

void TSauvegardePlacements::Vider() { Ramener(0); }

// Records where a course stands before it is moved. The first record wins: a second call changes
// nothing and returns false, which tells the caller that the record belongs to an outer step and
// is not its own to remove.
bool TSauvegardePlacements::Sauver(const TModelePlacement& m, std::uint32_t cours) {
  if (Trouver(cours) != nullptr) return false;
  TPlacementSauve s;
  s.Cours = cours;
  s.Place = m.Place[cours];
  s.Etat = m.Etat[cours];
  s.Periode = m.Periode[cours];
  // A placed course keeps the weeks it occupies; one without a place has none, so the weeks it
  // could take are kept instead.
  s.Semaines = EstEtatPlace(s.Etat) ? m.DomaineCours[cours] : m.DomainePotentiel[cours];
  Enregistrements_.push_back(s);
  if (Rangs_.size() <= cours) Rangs_.resize(static_cast<std::size_t>(cours) + 1, 0);
  // The rank is the index plus one, zero meaning that the course has no record: the third record,
  // at index 2, has rank 3.
  Rangs_[cours] = static_cast<std::uint32_t>(Enregistrements_.size());
  return true;
}

// The pointer goes into the vector of records, so it holds only until the next Sauver, Retirer or
// Ramener. Callers copy what they need before searching further.
TPlacementSauve* TSauvegardePlacements::Trouver(std::uint32_t cours) {
  const std::uint32_t rang = cours < Rangs_.size() ? Rangs_[cours] : 0;
  return rang != 0 ? &Enregistrements_[rang - 1] : nullptr;
}

const TPlacementSauve* TSauvegardePlacements::Trouver(std::uint32_t cours) const {
  return const_cast<TSauvegardePlacements*>(this)->Trouver(cours);
}

// Drops one record wherever it stands; a course without a record is ignored.
void TSauvegardePlacements::Retirer(std::uint32_t cours) {
  const std::uint32_t rang = cours < Rangs_.size() ? Rangs_[cours] : 0;
  if (rang == 0) return;
  Rangs_[cours] = 0;
  Enregistrements_.erase(Enregistrements_.begin() + (rang - 1));
  // The records after it move one rank down, in their order.
  for (std::size_t i = rang - 1; i < Enregistrements_.size(); ++i)
    Rangs_[Enregistrements_[i].Cours] = static_cast<std::uint32_t>(i + 1);
}

// Keeps the first n records and forgets the later ones, which undoes the saves made since Nombre()
// returned n. An n at or past the end changes nothing.
void TSauvegardePlacements::Ramener(std::size_t n) {
  if (n >= Enregistrements_.size()) return;
  // The ranks are cleared first, because the course numbers are read from the records about to go.
  for (std::size_t i = n; i < Enregistrements_.size(); ++i) Rangs_[Enregistrements_[i].Cours] = 0;
  Enregistrements_.resize(n);
}

// Lists of courses.

void TListeCours::push_back(std::uint32_t cours) {
  // The count of each course follows the list, so that a course present twice still counts as
  // present after one of its entries is cut off.
  Cours_.push_back(cours);
  if (Comptes_.size() <= cours) Comptes_.resize(static_cast<std::size_t>(cours) + 1, 0);
  ++Comptes_[cours];
}

// Only shortens: a larger n is ignored. Enchainer uses it to return to the length it noted before
// lifting courses.
void TListeCours::resize(std::size_t n) {
  if (n >= Cours_.size()) return;
  for (std::size_t i = n; i < Cours_.size(); ++i) --Comptes_[Cours_[i]];
  Cours_.resize(n);
}

// Takes out every entry of the course, not just the last, which is why its count goes straight to
// zero.
void TListeCours::Retirer(std::uint32_t cours) {
  if (!Contient(cours)) return;
  std::erase(Cours_, cours);
  Comptes_[cours] = 0;
}

// Quality.

bool Amelioration(const TQualite& q, const TQualite& a, const TQualite& q0, const TQualite& a0,
                  const TReglesAmelioration& regles) {
  // Decides whether a move is an improvement: q against q0 for the kind being optimised, a against
  // a0 for the other kind. The other kind may lose only up to the tolerance, and then the first
  // kind must gain by the order of the priorities.
  const std::int64_t t = regles.PerteQualiteToleree;
  auto perte = [&](std::int32_t maintenant, std::int32_t avant) {
    // The tolerance is a percentage of the earlier value. With t at 10 and 50 before, 55 passes
    // (5500 is not above 5500) and 56 does not. From zero, any rise is a loss. The products are
    // taken in 64 bits.
    return std::int64_t{maintenant} * 100 > std::int64_t{avant} * (t + 100);
  };
  // The other kind's holes are counted by their length, their number and
  // the long ones: splitting a hole in two is a loss too.
  if (perte(a.Isoles, a0.Isoles) || perte(a.Trous, a0.Trous) ||
      perte(a.NombreTrous, a0.NombreTrous) || perte(a.GrandsTrous, a0.GrandsTrous))
    return false;
  // Free half-days are good, so here the loss is a fall. With t at 10 and 20 before, 18 passes
  // (1800 + 200 equals 2000) and 17 does not. When courses are to be spread out, losing free
  // half-days is the aim and the test is left out.
  if (!regles.EtalerCours &&
      std::int64_t{a.DemiJourneesLibres} * 100 + std::int64_t{a0.DemiJourneesLibres} * t <
          std::int64_t{a0.DemiJourneesLibres} * 100)
    return false;
  // One signed figure for each criterion: positive for a gain, negative for a loss, zero for no
  // change.
  std::array<std::int64_t, 3> critere{};
  critere[CritereDemiJournees] = std::int64_t{q.DemiJourneesLibres} - q0.DemiJourneesLibres;
  // Spreading courses turns the criterion round: fewer free half-days become the gain.
  if (regles.EtalerCours) critere[CritereDemiJournees] = -critere[CritereDemiJournees];
  // The holes get worse when there are more of them, or more long ones,
  // even at the same length.
  const bool plusDeTrous = q.NombreTrous > q0.NombreTrous || q.GrandsTrous > q0.GrandsTrous;
  // Fewer holes, or fewer long ones, count as a gain of their own when the lengths are equal.
  const bool moinsDeTrous = q.NombreTrous < q0.NombreTrous || q.GrandsTrous < q0.GrandsTrous;
  // With few failures the total length decides, otherwise each of its two parts must hold. If
  // TrousHeures goes from 5 to 3 and TrousReste from 2 to 3, with no more holes, the first rule
  // sees 7 fall to 6 and gives 1; the second sees TrousReste grow and gives -1.
  if (regles.PeuDEchecs)
    critere[CritereTrous] = plusDeTrous          ? -1
                            : q.Trous == q0.Trous ? (moinsDeTrous ? 1 : 0)
                                                  : std::int64_t{q0.Trous} - q.Trous;
  else if (q.TrousReste > q0.TrousReste || q.TrousHeures > q0.TrousHeures || plusDeTrous)
    critere[CritereTrous] = -1;
  else
    critere[CritereTrous] =
        q.TrousReste == q0.TrousReste && q.TrousHeures == q0.TrousHeures && !moinsDeTrous ? 0 : 1;
  critere[CritereIsoles] = std::int64_t{q0.Isoles} - q.Isoles;
  // Reads a criterion by its rank in the priorities; the modulo keeps the index within the three
  // figures.
  auto de = [&](int rang) { return critere[regles.Priorites[static_cast<std::size_t>(rang)] % 3]; };
  // A loss on either of the first two priorities refuses the move, while the third may get worse
  // if one of the others gains: (0, 1, -5) is accepted, (1, -1, 0) is refused, and (0, 0, 0) is
  // refused because nothing improved.
  if (de(0) < 0 || de(1) < 0) return false;
  return de(0) > 0 || de(1) > 0 || de(2) > 0;
}

// The search.

// The working values of one call of the search, kept from call to call at
// the same nesting (a call and the one it makes for the rest of its list run
// at the same depth, so the nesting, not the depth, tells them apart).
struct TResolution::TEtage {
  // A copy of the values of the course's evaluation. The calls nested in this one evaluate other
  // courses and overwrite the evaluation's own values, while this call still has places to go
  // through.
  std::unique_ptr<TValeursPlaces> Valeurs;
  std::optional<TRecherchePlace> Carte;
  // The courses to lift for the place being tried.
  std::vector<std::uint32_t> Genants;
  // The lifted courses, then those that their own placement moved in turn; it serves as the list
  // of the deeper call.
  std::vector<std::uint32_t> Deplaces;
  // Courses that could not be placed again since the start of the day being swept; at analysis
  // level 2 they are not chosen for lifting.
  std::vector<std::uint32_t> EchecsDuJour;
  std::vector<std::uint32_t> EchecsPlus;
  // The records made for the current place alone: they are the ones to remove when it is given up,
  // those of outer calls staying.
  std::vector<std::uint32_t> NouveauxSauves;
  std::vector<std::uint32_t> Ensemble;
  std::vector<TSemaines> Periodes;
};

// One run of the search (a resolution, a place and arrange, a listing, an
// optimisation): its time is counted, its attempts spend a budget of work
// when asked, and its trials mark no course for re-evaluation: at its end,
// the courses it moved mark theirs, as their placement would have.
class TResolution::TSeance {
 public:
  // Copies the state, place, period and weeks of the courses so that the destructor can compare
  // them with the result. When the marking is already off, nothing is copied and the destructor
  // leaves the option as it found it.
  TSeance(TResolution& r, bool budget)
      : R_(r), Debut_(std::chrono::steady_clock::now()), Budget_(r.AvecBudget_) {
    r.AvecBudget_ = budget;
    TPlacement& p = r.Calcul_.Placement();
    Marquer_ = p.Options.MarquerCousins;
    if (!Marquer_) return;
    p.Options.MarquerCousins = false;
    const TModelePlacement& m = r.Modele_;
    Etat_ = m.Etat;
    Place_ = m.Place;
    Periode_ = m.Periode;
    Semaines_ = m.DomaineCours;
  }
  // Runs on every way out of the run, early returns included, so the budget flag, the duration and
  // the marking option are put right without the callers' help.
  ~TSeance() {
    R_.AvecBudget_ = Budget_;
    R_.Travail.Duree += std::chrono::steady_clock::now() - Debut_;
    if (!Marquer_) return;
    TPlacement& p = R_.Calcul_.Placement();
    p.Options.MarquerCousins = true;
    const TModelePlacement& m = R_.Modele_;
    for (std::uint32_t c = 1; c < Etat_.size() && c <= m.NombreCours(); ++c) {
      // A course that a trial moved and that came back to the same place, period and weeks has
      // changed nothing for its neighbours.
      if (m.Etat[c] == Etat_[c] && m.Place[c] == Place_[c] && m.Periode[c] == Periode_[c] &&
          m.DomaineCours[c] == Semaines_[c])
        continue;
      // Both the weeks left and the weeks taken matter to the linked courses. When the course held
      // none before or after, its potential weeks stand in for them.
      TSemaines w = m.DomaineCours[c] | Semaines_[c];
      if (w == 0) w = m.DomainePotentiel[c];
      p.MarquerCoursLies(c, w);
    }
  }
  TSeance(const TSeance&) = delete;
  TSeance& operator=(const TSeance&) = delete;

 private:
  TResolution& R_;
  std::chrono::steady_clock::time_point Debut_;
  // The flag as it was before the run, given back at its end.
  bool Budget_;
  bool Marquer_ = false;
  std::vector<std::uint8_t> Etat_, Periode_;
  std::vector<std::int32_t> Place_;
  std::vector<TSemaines> Semaines_;
};

TResolution::TResolution(TCalcul& calcul, THoteMoteur& hote)
    : Calcul_(calcul),
      Modele_(calcul.Modele()),
      Hote_(hote),
      Analyseur_(calcul.Modele()),
      Complices_(calcul.Modele()) {
  // One entry for each course number, sized like Duree; entry 0 is not a course, the loops
  // starting at 1.
  RaisonEchec.assign(Modele_.Duree.size(), 0);
}

TResolution::~TResolution() = default;

// The working values belong to the number of calls open, not to the depth passed. The entries are
// held through pointers, so a reference to one stays valid when a nested call makes the vector
// grow.
TResolution::TEtage& TResolution::Etage(std::int32_t) {
  while (Etages_.size() <= Appels_) Etages_.push_back(std::make_unique<TEtage>());
  return *Etages_[Appels_];
}

// Which courses a resolution takes on: in failure, with status 0, not the child of another course,
// and in the extract. Without an extract all are in; a course past the end of the extract is out.
bool TResolution::EstAResoudre(std::uint32_t c) const {
  const TModelePlacement& m = Modele_;
  return m.EstCours(c) && m.StatutCours[c] == 0 && m.Parente[c] != CoursFils &&
         (Extrait == nullptr || (c < Extrait->size() && (*Extrait)[c] != 0)) &&
         m.Etat[c] == EnEchec;
}

// Prepares one run and keeps its kind for ResoudreEchec. For an optimisation it measures the
// starting quality instead of counting failures.
void TResolution::InitialiserResolution(bool optimisation) {
  OptimisationEnCours = optimisation;
  if (optimisation) {
    InitialiserOptimisation();
    return;
  }
  // Every course to resolve is counted and tried again; the genres of the
  // others stay as the last run that looked at them left them.
  RaisonEchec.resize(Modele_.Duree.size(), 0);
  NombreEchecsAResoudre = 0;
  for (std::uint32_t c = 1; c <= Modele_.NombreCours(); ++c)
    if (EstAResoudre(c)) {
      // ResoudreEchecs starts its first pass from this count, and tries only courses whose genre
      // is zero, hence the reset below.
      ++NombreEchecsAResoudre;
      RaisonEchec[c] = GenreEchecIndetermine;
    }
  EchecsDeLaPasse.clear();
  CoursEnDeplacement.clear();
}

// The kind set by InitialiserResolution decides. An optimisation pays no heed to the course or the
// number of passes and reports true.
bool TResolution::ResoudreEchec(TSemaines semaines, std::uint32_t cours, std::int32_t maxPasses) {
  if (OptimisationEnCours) {
    Optimiser(semaines);
    return true;
  }
  return ResoudreEchecs(semaines, cours, maxPasses);
}

// Clears the genre of the courses to resolve, whatever it is, so that they are tried again. Course
// 0 stands for all of them.
void TResolution::OublierAucuneSolution(std::uint32_t cours) {
  RaisonEchec.resize(Modele_.Duree.size(), 0);
  for (std::uint32_t c = 1; c <= Modele_.NombreCours(); ++c)
    if ((cours == 0 || c == cours) && EstAResoudre(c)) RaisonEchec[c] = 0;
}

// The single test for stopping, called before each costly step. Interrompu ends the whole run,
// BudgetEpuise_ only the current attempt; once one is set, later calls answer true without asking
// again.
bool TResolution::Interrompre() {
  if (Interrompu || BudgetEpuise_) return true;
  // The run's budget of work is spent: the search stops as the run does.
  if (Calcul_.BudgetEpuise()) {
    Interrompu = true;
    return true;
  }
  // The default time point means that there is no deadline.
  if (Echeance_ != std::chrono::steady_clock::time_point{} &&
      std::chrono::steady_clock::now() >= Echeance_) {
    Interrompu = true;
    ++Travail.DelaisAtteints;
  } else if (Hote_.InterruptionDemandee()) {
    Interrompu = true;
  } else if (AvecBudget_ && Options.EvaluationsParTentative != 0 &&
             Travail.Evaluations + Travail.EvaluationsALaPlace - TravailAuDebut_ >=
                 Options.EvaluationsParTentative) {
    // The attempt has spent its share, counted from the total noted by OuvrirBudget: with 500
    // allowed and 1200 evaluations at the start, it ends at 1700. A limit of zero means none.
    BudgetEpuise_ = true;
    ++Travail.TentativesArretees;
  }
  return Interrompu || BudgetEpuise_;
}

// Opens the budget of one attempt. The counters of Travail run on for the whole run, so the
// attempt's share is a difference from here.
void TResolution::OuvrirBudget() {
  TravailAuDebut_ = Travail.Evaluations + Travail.EvaluationsALaPlace;
  BudgetEpuise_ = false;
}

void TResolution::EnregistrerSiDemande() {
  if (Hote_.SauvegardeDemandee() && Enregistrer) Enregistrer();
}

void TResolution::OuvrirDelai(bool optimisation) {
  const auto delai =
      optimisation ? Calcul_.Options.DelaiOptimisation : Calcul_.Options.DelaiResolution;
  // A delay of zero or less gives no deadline.
  Echeance_ = delai.count() > 0 ? std::chrono::steady_clock::now() + delai
                                : std::chrono::steady_clock::time_point{};
}

std::vector<TSemaines> TResolution::PeriodesDuCalendrier(std::uint32_t c) const {
  std::vector<TSemaines> periodes;
  Modele_.PeriodesDuCalendrier(Modele_.EstCours(c) ? Modele_.CalendrierCours[c] : 0, Hebdo::Annee,
                               periodes);
  return periodes;
}

// The weeks a course may be moved over: the whole periods of its calendar that the given weeks
// meet, cut to the weeks evaluated. An empty result means that the course cannot be moved, and the
// searches give up on it.
TSemaines TResolution::SemainesModifiables(std::uint32_t c, TSemaines semaines) const {
  const TModelePlacement& m = Modele_;
  const TSemaines evaluees = Calcul_.Evaluation().Parametres().SemainesEvaluees & Hebdo::Annee;
  // A model without any period stands for a base whose only period is the
  // whole year.
  if (m.Periodes.empty()) return evaluees;
  return evaluees &
         m.SemainesDesPeriodesRencontrees(semaines, m.EstCours(c) ? m.CalendrierCours[c] : 0);
}

// Tells whether moving the course would touch weeks outside those the search may change. A course
// that may be split is never fixed, as it can move in some periods and stay in others, nor is any
// when the option allows moving them.
bool TResolution::CoursFixe(std::uint32_t b, TSemaines semaines) const {
  const TModelePlacement& m = Modele_;
  if (Options.AutoriserCoursFixes || m.Fractionnable[b] != 0) return false;
  // The weeks a course may move in are among those evaluated, whatever its
  // own weeks: weeks given that meet every period evaluated leave none of
  // its out, which they most often do.
  const TSemaines modifiables = SemainesModifiables(b, semaines);
  const TSemaines evaluees = Calcul_.Evaluation().Parametres().SemainesEvaluees & Hebdo::Annee;
  if ((evaluees & ~modifiables) == 0) {
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG((SemainesModifiables(b, m.DomaineCours[b]) & ~evaluees) == 0,
                   "the weeks a course may move in are among those evaluated");
#endif
    return false;
  }
  // For a course held in two periods when the given weeks meet only the first, the second period
  // remains after the subtraction, and the course is fixed.
  return (SemainesModifiables(b, m.DomaineCours[b]) & ~modifiables) != 0;
}

// The rule shared by the searches for courses that must stay where they are. A locked course gives
// way only while a place is being arranged, and not even then if the option forbids it.
bool TResolution::Refuse(std::uint32_t b, TSemaines semaines) const {
  const TModelePlacement& m = Modele_;
  if (m.Etat[b] == Impose && (!PlacerEtAmenagerEnCours || Options.NePasDepositionnerCoursVerrouilles))
    return true;
  if (CoursFixe(b, semaines)) return true;
  // Courses that failed in this optimisation pass stay put, and a course already in motion is not
  // lifted a second time, which keeps the search from going round in circles.
  return EchecsDeLaPasse.Contient(b) || CoursEnDeplacement.Contient(b);
}

TSemaines TResolution::SemainesDeGenre(std::uint8_t genre) const {
  return Modele_.DomaineDeSemaine(genre);
}

// The state a course takes when it is put back: the one it had if it was placed, so that lifting a
// course does not lose it, and Pose for a course that had no place.
std::uint8_t TResolution::EtatDePlacement(std::uint32_t cours) const {
  const TPlacementSauve* s = Sauvegarde.Trouver(cours);
  return s != nullptr && EstEtatPlace(s->Etat) ? s->Etat : std::uint8_t{Pose};
}

void TResolution::Evaluer(std::uint32_t cours, int mode, TSemaines semaines) {
  ++Travail.Evaluations;
  // The search places on what its window allows: the reasons it ignores.
  const TRaisonsIgnoreesEvaluation raisons(Calcul_.Evaluation(), Options.RaisonsIgnorees);
  // The search comes back to the same states of a course's neighbours as it
  // lifts courses and puts them back: their values are kept.
  struct TGarde {
    // Switches the keeping of values off again on every exit from the call.
    TEvaluation& Evaluation;
    ~TGarde() { Evaluation.GarderValeurs = false; }
  } garde{Calcul_.Evaluation()};
  Calcul_.Evaluation().GarderValeurs = true;
  Calcul_.Evaluation().EvaluerCours(cours, mode, semaines);
}

// Evaluates a single place, much less than the sweep of Evaluer. It counts apart but spends the
// same budget. The answer is read from the evaluation's values, and so must be used before another
// evaluation replaces it.
void TResolution::EvaluerALaPlace(std::uint32_t cours, std::int32_t place, TSemaines semaines) {
  ++Travail.EvaluationsALaPlace;
  const TRaisonsIgnoreesEvaluation raisons(Calcul_.Evaluation(), Options.RaisonsIgnorees);
  Calcul_.Evaluation().EvaluerPlace(cours, place, semaines);
}

// The weeks the course would hold at the place. The callers take an empty set to mean that the
// place is of no use.
TSemaines TResolution::SemainesALaPlace(const TValeursPlaces& valeurs, std::uint32_t cours,
                                        std::int32_t place, TSemaines semaines,
                                        std::uint8_t genre,
                                        std::span<const TSemaines> periodes) const {
  // A course that may be split, or a fixed course the search may move, goes
  // over the whole periods of its calendar that suit the place.
  return WinEvaluation::SemainesPossiblesPlace(
      valeurs, Modele_, place, semaines, genre != SemaineAB, periodes,
      Modele_.Fractionnable[cours] != 0 || Options.AutoriserCoursFixes);
}

// Excludes the places from de to a, both included, cut at the end of the week. With 10 places a
// day, 23 to 25 are positions 3 to 5 of day 2.
void TResolution::ExclurePlaces(TRecherchePlace& carte, TSemaines semaines, std::int32_t de,
                                std::int32_t a) {
  const std::int32_t ppj = Modele_.Geometrie.PlacesParJour;
  for (std::int32_t q = de; q <= a && q < Modele_.Geometrie.PlacesParSemaine; ++q)
    carte.Marquer(semaines, q / ppj, true, q % ppj);
}

namespace {

// The sweeps of the places of a course open for as long as it lives: the
// search's own analyses, and the placement's.
class TBalayagePlaces {
 public:
  TBalayagePlaces(TAnalyseurSuperposition& analyseur, TPlacement& placement, std::uint32_t cours)
      : Analyseur_(analyseur), Placement_(placement) {
    Analyseur_.OuvrirBalayage(cours);
    Placement_.OuvrirBalayage(cours);
  }
  // Closed in the reverse order of opening. Being an object, the sweep also ends on the early
  // returns of the search.
  ~TBalayagePlaces() {
    Placement_.FermerBalayage();
    Analyseur_.FermerBalayage();
  }
  TBalayagePlaces(const TBalayagePlaces&) = delete;
  TBalayagePlaces& operator=(const TBalayagePlaces&) = delete;

 private:
  TAnalyseurSuperposition& Analyseur_;
  TPlacement& Placement_;
};

// The courses of an attempt are kept by number: a course joins its list in
// order, once, so that the search places the one of highest number first.
void AjouterParNumero(std::vector<std::uint32_t>& liste, std::uint32_t cours) {
  // The list must already be sorted. Adding 5 to {3, 8} gives {3, 5, 8}, and adding it again
  // changes nothing; the search then takes 8 first, from the end.
  const auto it = std::lower_bound(liste.begin(), liste.end(), cours);
  if (it == liste.end() || *it != cours) liste.insert(it, cours);
}

}  // namespace

// Finds which courses to lift so that the course can go to a place. True with the list, which may
// be empty, when all of them may move and they are few enough; false when the place cannot be
// freed this way. The list is then incomplete and not to be used.
bool TResolution::ChercherGenants(std::uint32_t cours, std::int32_t place, std::uint8_t semaine,
                                  TSemaines semaines, std::size_t allocation,
                                  std::size_t dejaDansTentative, TRecherchePlace& carte,
                                  std::vector<std::uint32_t>& genants) {
  const TModelePlacement& m = Modele_;
  genants.clear();
  const std::uint8_t genres =
      Analyseur_.Analyser(cours, {place, m.Duree[cours], semaine, semaines}, 0);
  for (std::uint32_t b : Analyseur_.CoursGenants()) {
    // A child course moves with its parent, so the parent is the one lifted. Two children of one
    // parent then give the same number, which the next test drops.
    if (m.Parente[b] == CoursFils) b = m.CoursPere[b];
    if (std::find(genants.begin(), genants.end(), b) != genants.end()) continue;
    if (Refuse(b, semaines)) {
      if (EstEtatPlace(m.Etat[b])) {
        // A start at any place held by a course that stays would meet it again, so all of them are
        // excluded at once over its weeks. Starts before it that run into it are not marked here;
        // they meet it in their own analysis.
        const std::int32_t pb = m.PlaceCours(b);
        ExclurePlaces(carte, m.DomaineCours[b], pb, pb + m.Duree[b] - 1);
      }
      return false;
    }
    AjouterParNumero(genants, b);
    // A listing limits the moves of the whole attempt, any other search those of this place. With
    // 3 moves aimed at and 1 already in the attempt, 2 courses pass (3 < 3 is false) and a third
    // is refused (3 < 4).
    const bool tropNombreux =
        ModeResolution == ModeListePlaces
            ? static_cast<std::size_t>(std::max(NombreCoupsVises_, 0)) <
                  genants.size() + dejaDansTentative
            : allocation < genants.size();
    if (tropNombreux) return false;
  }
  // Without an overloaded resource, lifting the courses found is enough.
  if ((genres & SuperpositionSurcharge) == 0) return true;
  const std::size_t limite =
      ModeResolution == ModeListePlaces
          ? static_cast<std::size_t>(std::max<std::int64_t>(
                std::int64_t{NombreCoupsVises_} - static_cast<std::int64_t>(dejaDansTentative), 0))
          : allocation;
  // The list grows from room to room, so a course lifted for one room also counts as gone in the
  // next.
  for (const TAnalyseurSuperposition::TSalleSurchargee& salle : Analyseur_.SallesSurchargees())
    if (!LibererSalle(salle, semaines, limite, genants)) return false;
  return true;
}

// Chooses occupants to lift until the room holds no more than its occurrences at every place and
// week of the placement. It adds them to the courses already to be lifted, and fails when the
// candidates or the limit run out.
bool TResolution::LibererSalle(const TAnalyseurSuperposition::TSalleSurchargee& salle,
                               TSemaines semaines, std::size_t limite,
                               std::vector<std::uint32_t>& genants) const {
  const TModelePlacement& m = Modele_;
  auto dansG = [&](std::uint32_t x) {
    return std::find(genants.begin(), genants.end(), x) != genants.end();
  };
  // The occurrences to free at each place of the placement and each week:
  // what the courses that stay take beyond the room's occurrences.
  std::size_t duree = 0;
  for (const auto& o : salle.Occupants) duree = std::max(duree, o.Occurrences.ParPlace.size());
  std::vector<std::array<std::int32_t, 53>> besoin(duree);
  // Starting from minus the capacity, the use of the courses that stay is added, so a positive
  // figure is what is missing: a room of 2 occurrences with three courses of one each gives -2 + 3
  // = 1 to free.
  for (auto& b : besoin) b.fill(-salle.NombreDOccurences);
  std::vector<const TAnalyseurSuperposition::TOccupantSalle*> candidats;
  for (const auto& o : salle.Occupants) {
    // A course that is lifted anyway frees its occurrences already.
    if (dansG(o.Cours)) continue;
    for (std::size_t d = 0; d < o.Occurrences.ParPlace.size(); ++d)
      for (std::size_t w = 0; w < 53; ++w) besoin[d][w] += o.Occurrences.ParPlace[d][w];
    // Occupants that cannot move are not candidates, but their use has been counted above: it
    // takes room all the same.
    if (!o.Fixe && m.EstCours(o.Cours) && !Refuse(o.Cours, semaines)) candidats.push_back(&o);
  }
  // How much of the need a candidate covers.
  auto couverture = [&](const TAnalyseurSuperposition::TOccupantSalle& o) {
    // Only what serves is counted: an occupant taking 3 occurrences where 1 is missing covers 1,
    // and places without need give nothing.
    std::int64_t n = 0;
    for (std::size_t d = 0; d < o.Occurrences.ParPlace.size(); ++d)
      for (std::size_t w = 0; w < 53; ++w)
        if (besoin[d][w] > 0) n += std::min(besoin[d][w], o.Occurrences.ParPlace[d][w]);
    return n;
  };
  auto reste = [&] {
    for (const auto& b : besoin)
      for (const std::int32_t x : b)
        if (x > 0) return true;
    return false;
  };
  // The candidates taken one by one, the one covering most first (the less
  // urgent on a tie, then the first by number), while the place allows.
  while (reste()) {
    const TAnalyseurSuperposition::TOccupantSalle* meilleur = nullptr;
    std::int64_t meilleure = 0;
    for (const auto* o : candidats) {
      const std::int64_t n = couverture(*o);
      // A candidate that covers nothing is never taken, as the best starts at zero and a tie needs
      // a positive cover.
      if (n > meilleure ||
          (n == meilleure && n > 0 && meilleur != nullptr &&
           (m.NonUrgence[o->Cours] > m.NonUrgence[meilleur->Cours] ||
            (m.NonUrgence[o->Cours] == m.NonUrgence[meilleur->Cours] &&
             o->Cours < meilleur->Cours)))) {
        meilleur = o;
        meilleure = n;
      }
    }
    // Each turn takes one candidate out or ends here, so the loop cannot run on.
    if (meilleur == nullptr || genants.size() >= limite) return false;
    AjouterParNumero(genants, meilleur->Cours);
    // The whole use is taken off, which may bring a figure below zero: that is spare room and no
    // longer counts as need.
    for (std::size_t d = 0; d < meilleur->Occurrences.ParPlace.size(); ++d)
      for (std::size_t w = 0; w < 53; ++w) besoin[d][w] -= meilleur->Occurrences.ParPlace[d][w];
    std::erase(candidats, meilleur);
  }
  return true;
}

namespace {

// The reasons of the ranges of numbers, both ends included.
TRaisons RaisonsDesIntervalles(std::initializer_list<std::pair<int, int>> intervalles) {
  TRaisons r = 0;
  for (const auto& [debut, fin] : intervalles)
    for (int n = debut; n <= fin; ++n) r |= RaisonSeule(n);
  return r;
}

// The reasons of a place that lifting other courses may cure: the soft
// rules of subjects, days and hours, and the lunch service.
TRaisons RaisonsDesEnsemblesGenants() {
  return RaisonsDesIntervalles({{4, 19}, {21, 28}, {33, 38}, {40, 40}});
}

// The reasons the listing of a course's places ignores: the soft rules.
TRaisons RaisonsIgnoreesListe() {
  return RaisonsDesIntervalles({{1, 28}, {33, 39}, {45, 46}, {50, 51}});
}

}  // namespace

bool TResolution::ChoisirEnsembleGenant(std::uint32_t c, std::int32_t place, std::uint8_t semaine,
                                        TSemaines semaines, TSemaines semainesAppel,
                                        std::int32_t taille, std::int32_t niveau,
                                        const std::vector<std::uint32_t>& echecsDuJour,
                                        TRecherchePlace& carte,
                                        std::vector<std::uint32_t>& ensemble) {
  // Chooses courses to lift because of the soft rules that still forbid a place once the courses
  // in its way are gone. It reads the evaluation's current values, so EvaluerALaPlace for the same
  // course, place and weeks has to come just before.
  const TModelePlacement& m = Modele_;
  ensemble.clear();
  if (!ViolationsALaPlace || taille <= 0) return false;
  const TRaisons raisons = Calcul_.Evaluation().Valeurs().Raisons(place, semaines);
  // One reason outside those that lifting courses can cure is enough to give up, and with no
  // reason at all there is nothing to cure.
  if (raisons == 0 || (raisons & ~RaisonsDesEnsemblesGenants()) != 0) return false;
  const std::vector<TViolationPlace> violations =
      ViolationsALaPlace(m, c, semaines, place, semaine);
  if (!Complices_.Analyser(c, semaines, violations) || Complices_.CalculerEnsembles(taille) == 0)
    return false;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  for (std::int32_t i = 0; i < Complices_.NombreEnsembles(); ++i) {
    const std::vector<std::uint32_t>& e = Complices_.Ensemble(i);
    // One member that cannot be lifted spoils the whole set: something that is no course, the
    // course being placed, a refused course or, at level 2, one that already failed to find a
    // place this day.
    const auto refuse = std::find_if(e.begin(), e.end(), [&](std::uint32_t x) {
      return !m.EstCours(x) || x == c || Refuse(x, semaines) ||
             (niveau == 2 &&
              std::find(echecsDuJour.begin(), echecsDuJour.end(), x) != echecsDuJour.end());
    });
    // The first set that may move is taken, in the order the analysis gives them; later sets are
    // not compared with it.
    if (refuse == e.end()) {
      ensemble = e;
      return true;
    }
    // The member that cannot move keeps the violation alive, so the place is excluded over the
    // weeks it shares with the call.
    if (m.EstCours(*refuse))
      carte.Marquer(semainesAppel & m.DomaineCours[*refuse], place / ppj, true, place % ppj);
  }
  return false;
}

// After course b could not be placed again, tells up to which place the search may jump, since the
// places between would fail over the same course. Without a record of b there is no jump.
std::int32_t TResolution::LimiteDeSaut(std::uint32_t b, std::int32_t place,
                                       std::int32_t profondeur) {
  const TModelePlacement& m = Modele_;
  const TPlacementSauve* s = Sauvegarde.Trouver(b);
  if (s == nullptr) return place;
  const std::int32_t pb = s->Place;
  const std::int32_t duree = m.Duree[b];
  if (Options.MethodeAvancee && place < pb) {
    const std::int32_t ppj = m.Geometrie.PlacesParJour;
    // The window and its result are members, read by the limited search below. They are kept here
    // and given back afterwards, so that a call already under way finds its own.
    const std::int32_t debut = DebutLimite_, fin = FinLimite_, trouvee = FinLimiteTrouvee_;
    // The window begins early enough for b to end at the place tried, but not before its day: with
    // 10 places a day and a length of 3, place 25 gives 23, while place 21 gives 20, the start of
    // the day.
    DebutLimite_ = place % ppj < duree - 1 ? m.Geometrie.DebutJour(place) : place - duree + 1;
    FinLimite_ = pb - 1;
    FinLimiteTrouvee_ = place;
    std::vector<std::uint32_t> liste{b};
    std::vector<std::uint32_t> echecs;
    std::uint32_t bloquant = 0, cout = 0;
    bool drapeau = false;
    // A limited search leaves the placement as it was, even when it succeeds: only the end of the
    // place found for b matters here. A failure gives the place itself, hence no jump.
    const std::int32_t resultat =
        ResoudreListe(profondeur + 1, liste, true, s->Semaines, bloquant, cout, echecs, drapeau)
            ? FinLimiteTrouvee_
            : place;
    DebutLimite_ = debut;
    FinLimite_ = fin;
    FinLimiteTrouvee_ = trouvee;
    return resultat;
  }
  // The last place b held: until there, the course would still stand in its way. A course of
  // length 4 saved at place 12 gives 15.
  return pb + duree - 1;
}

bool TResolution::ResoudreListe(std::int32_t profondeur, std::vector<std::uint32_t>& liste,
                                bool limitee, TSemaines semaines, std::uint32_t& bloquant,
                                std::uint32_t& cout, std::vector<std::uint32_t>& echecs,
                                bool& drapeau) {
  // Places every course of the list, the last one first. The course tried may take a free place,
  // or one whose occupants are lifted and placed again at the next depth; the rest of the list
  // follows at the same depth. The outputs are the course that blocked and the number of courses
  // lifted. On return the list holds the course again, followed on a displacement success by those
  // moved for it.
  bloquant = 0;
  cout = 0;
  drapeau = false;
  // Tested before the list is touched, so that an interrupted call gives it back whole.
  if (Interrompre()) return false;
  if (liste.empty()) return true;
  const TModelePlacement& m = Modele_;
  TPlacement& placement = Calcul_.Placement();
  TEvaluation& evaluation = Calcul_.Evaluation();
  const TGeometrie& g = m.Geometrie;
  const std::int32_t aucune = g.PlacesParSemaine;
  const std::int32_t ppj = g.PlacesParJour;

  const std::uint32_t c = liste.back();
  liste.pop_back();
  TEtage& etage = Etage(profondeur);
  // Calls opened from here take other working values. The count has to come down again on each way
  // out, by terminer or by hand.
  ++Appels_;
  ++Travail.Appels;
  Travail.ProfondeurAtteinte = std::max(Travail.ProfondeurAtteinte, profondeur);
  // C goes back at the end of the list whatever the result; on success the
  // courses moved for it follow.
  auto terminer = [&](bool resultat, const std::vector<std::uint32_t>* deplaces) {
    --Appels_;
    liste.push_back(c);
    if (deplaces != nullptr) liste.insert(liste.end(), deplaces->begin(), deplaces->end());
    return resultat;
  };
  // The depth allowed has been reached, so a deeper pass might find what this one does not. Tenter
  // then gives no final verdict, and the outer loops know that going on has a point.
  if (Niveaux.Valeur() == static_cast<std::uint32_t>(profondeur)) LimiteAtteinte = true;
  const TPlacementSauve* sauve = Sauvegarde.Trouver(c);
  // The number of places in the week stands for no place, since the valid ones stop just below it.
  const std::int32_t placeSauvee = sauve != nullptr ? sauve->Place : aucune;
  const std::uint8_t periodeSauvee = sauve != nullptr ? sauve->Periode : std::uint8_t{SemaineAB};
  auto estPlaceSauvee = [&](std::int32_t j, std::uint8_t k) {
    return j == placeSauvee && (k == SemaineAB || k == periodeSauvee);
  };

  // The course moves over whole periods of its calendar: a course lifted
  // for the weeks of another goes back over all the weeks it held.
  const TSemaines w = SemainesModifiables(c, semaines);
  if (w == 0) return terminer(false, nullptr);
  // Indexed by week kind, in the order that k takes in the loops below.
  const std::array<TSemaines, 3> sk{w & SemainesDeGenre(SemaineA), w & SemainesDeGenre(SemaineB),
                                    w & SemainesDeGenre(SemaineAB)};
  m.PeriodesDuCalendrier(m.CalendrierCours[c], evaluation.Parametres().SemainesEvaluees,
                         etage.Periodes);
  const bool hebdo = m.Periode[c] == SemaineAB;
  // A weekly course is swept once, over all its weeks; a fortnight course once for each of the two
  // week kinds.
  const std::uint8_t premierGenre = hebdo ? SemaineAB : SemaineA;
  const std::uint8_t dernierGenre = hebdo ? SemaineAB : SemaineB;
  // A limited call stays within the window set by LimiteDeSaut, cut to the week.
  const std::int32_t debut = limitee ? std::max(DebutLimite_, 0) : 0;
  const std::int32_t fin = limitee ? std::min(FinLimite_, aucune - 1) : aucune - 1;
  const bool liste3 = ModeResolution == ModeListePlaces;
  const bool modeListe = liste3 && profondeur == 1;
  const std::int32_t duree = m.Duree[c];
  // The course has to end within its day: with 10 places a day and a length of 3, position 7 fits
  // (7 + 3 = 10) and position 8 does not.
  auto debutValide = [&](std::int32_t j) { return j % ppj + duree <= ppj; };
  // Placer reports nothing back, so the model is read to learn whether the course really holds the
  // place.
  auto place = [&](std::uint32_t x, std::int32_t j) {
    return EstEtatPlace(m.Etat[x]) && m.Place[x] == j;
  };
  const std::uint8_t etatPlace = EtatDePlacement(c);

  // Direct phase: the places where C fits as things are.
  Evaluer(c, EvaluationChoix, w);
  // A copy, because the calls made for the rest of the list evaluate other courses before these
  // fields are used for the last time.
  const TResultatEvaluation r = evaluation.Resultat(c);
  const bool avecValeurs = evaluation.PlaceValide(r.MeilleurePlace);
  if (avecValeurs) {
    if (!etage.Valeurs)
      etage.Valeurs = TValeursPlaces::CreerDepuis(evaluation.Valeurs());
    etage.Valeurs->Copier(evaluation.Valeurs());
    const TValeursPlaces& v = *etage.Valeurs;
    // The best place comes first, before the sweep. A listing wants every place and a limited call
    // the first one of its window, so neither takes this short way.
    if (!liste3 && !limitee) {
      const std::size_t point = placement.PointDeReprise();
      Calcul_.Placer(c, etatPlace, r.MeilleurePlace, r.MeilleureSemaine, r.DomaineMeilleurePlace);
      // An optimisation also asks whether the quality gained with the course in its new place,
      // before the rest of the list is placed around it.
      if (place(c, r.MeilleurePlace) &&
          (ModeResolution != ModeOptimisation || !Accepter || Accepter())) {
        std::uint32_t b = 0, cst = 0;
        bool d = false;
        if (ResoudreListe(profondeur, liste, false, w, b, cst, echecs, d)) {
          cout = cst;
          return terminer(true, nullptr);
        }
        bloquant = b;
      }
      // The rest of the list did not go in, or the place was refused: the course comes off before
      // the sweep.
      placement.RevenirA(point);
    }
    bool trouve = false;
    std::int32_t placeTrouvee = 0;
    for (std::uint8_t k = premierGenre; k <= dernierGenre && !trouve; ++k)
      for (std::int32_t j = debut; j <= fin; ++j) {
        if (!debutValide(j) || !v.EstPossible(sk[k], j)) continue;
        if (!limitee && !liste3 && j == r.MeilleurePlace &&
            (k == SemaineAB || k == r.MeilleureSemaine))
          continue;
        // Putting a course back where it was lifted from would only bring back the conflict it was
        // lifted for.
        if (estPlaceSauvee(j, k)) continue;
        if (Interrompre()) return terminer(false, nullptr);
        ++Travail.PlacesEssayees;
        const TSemaines wj = SemainesALaPlace(v, c, j, sk[k], k, etage.Periodes);
        if (wj == 0) continue;
        const std::size_t point = placement.PointDeReprise();
        Calcul_.Placer(c, etatPlace, j, k, wj);
        std::uint32_t b = 0, cst = 0;
        bool d = false;
        if (place(c, j) && (ModeResolution != ModeOptimisation || !Accepter || Accepter()) &&
            ResoudreListe(profondeur, liste, false, w, b, cst, echecs, d)) {
          cout = cst;
          drapeau = d;
          std::erase(echecs, c);
          trouve = true;
          placeTrouvee = j;
          // A limited call and a listing only ask whether it can be done, so the placement is
          // undone even after a success.
          if (limitee || liste3) placement.RevenirA(point);
          // A listing goes on after a success in order to see the other places. Below the first
          // depth it stops at one that cost no move, as none can be cheaper.
          if (!liste3 || !(profondeur < 2 || cst != 0)) break;
          trouve = false;
          continue;
        }
        bloquant = b;
        placement.RevenirA(point);
      }
    if (trouve) {
      // The last place the course would cover, which LimiteDeSaut returns as the end of its jump.
      if (limitee) FinLimiteTrouvee_ = duree + placeTrouvee - 1;
      return terminer(true, nullptr);
    }
  }

  // At the deepest depth allowed only direct placements are tried.
  if (!liste3 && Niveaux.Valeur() == static_cast<std::uint32_t>(profondeur)) {
    // Noted once, so that the caller can avoid lifting the course again the same day. A listing
    // does not stop here, being bounded by the number of moves it aims at.
    if (std::find(echecs.begin(), echecs.end(), c) == echecs.end()) echecs.push_back(c);
    return terminer(false, nullptr);
  }

  // Displacement phase: the courses in the way of a place are lifted, C put
  // there and the lifted courses placed again one level deeper.
  const std::size_t allocation =
      Options.MethodeAvancee ? (profondeur == 1 ? 3 : 2) : (profondeur == 1 ? 2 : 1);
  // The map belongs to this call, starts from the course's own weeks and fills up as places prove
  // hopeless, so that later places and week kinds skip them.
  etage.Carte.emplace(m, c, w, Options.RaisonsIgnorees);
  TRecherchePlace& carte = *etage.Carte;
  if (modeListe)
    for (auto& t : Solutions) t.assign(static_cast<std::size_t>(aucune), {});
  // Starts at the largest value so that the first solution found lowers it.
  cout = std::numeric_limits<std::uint32_t>::max();
  drapeau = true;
  bool trouve = false;
  bool resultat = false;
  std::int32_t placeTrouvee = 0;
  std::vector<std::uint32_t>& genants = etage.Genants;
  std::vector<std::uint32_t>& echecsDuJour = etage.EchecsDuJour;
  echecsDuJour.clear();
  // What the attempt already has in hand when a listing counts its moves. EssayerCours starts
  // CoursEnDeplacement with the course itself, which is not a move, hence the one taken off: at
  // the first depth with nothing else listed, 1 - 1 gives 0.
  const std::size_t dejaDansTentative = liste.size() + CoursEnDeplacement.size() - 1;
  // Every place tried is put back before the next one (a place that works
  // ends the phase): the analyses of the places one after another find the
  // model as the phase found it, and the placement of C at a place finds it
  // so but for the courses lifted for it.
  const TBalayagePlaces balayage(Analyseur_, placement, c);
  for (std::uint8_t k = premierGenre; k <= dernierGenre && !(trouve && !liste3); ++k)
    for (std::int32_t j = debut; j <= fin; ++j) {
      const int jour = j / ppj;
      const std::int32_t position = j % ppj;
      // The failures noted hold for one day only.
      if (position == 0) echecsDuJour.clear();
      if (carte.Exclue(sk[k], jour, position)) continue;
      // Free as things are, so the direct phase has dealt with it, and lifting courses would add
      // nothing.
      if (avecValeurs && etage.Valeurs->EstPossible(sk[k], j) && debutValide(j)) {
        carte.Marquer(sk[k], jour, true, position);
        continue;
      }
      if (estPlaceSauvee(j, k)) continue;
      if (Interrompre()) {
        resultat = false;
        trouve = false;
        goto fini;
      }
      ++Travail.PlacesEssayees;
      // A place is worth at most three lifted courses at the first depth and two below with the
      // advanced method, otherwise two and one; a listing goes by its total of moves instead.
      if (!ChercherGenants(c, j, k, sk[k], allocation, dejaDansTentative, carte, genants)) {
        carte.Marquer(sk[k], jour, true, position);
        continue;
      }
      {
        const std::size_t point = placement.PointDeReprise();
        std::vector<std::uint32_t>& nouveaux = etage.NouveauxSauves;
        nouveaux.clear();
        // The courses moved for this place: the lifted ones, then those
        // their own placement moved, all part of the attempt until the
        // place is given up.
        std::vector<std::uint32_t>& deplaces = etage.Deplaces;
        deplaces = genants;
        for (const std::uint32_t x : genants) {
          // Only the records made here are noted: a course saved by an outer call must keep its
          // record when this place is given up.
          if (Sauvegarde.Sauver(m, x)) nouveaux.push_back(x);
          Calcul_.Placer(x, NonPlace, aucune, m.Periode[x], Hebdo::Annee);
          // From here Refuse protects the course: deeper calls place it, but cannot choose it to
          // be lifted.
          CoursEnDeplacement.push_back(x);
        }
        // The values have to be reckoned once the courses are off, since the test below asks
        // whether the place is free without them.
        EvaluerALaPlace(c, j, sk[k]);
        // Soft rules may still forbid the place: a set of the courses that
        // take part in their violations is lifted too, within what is left
        // of the courses this place may move.
        const std::int32_t limite =
            liste3 ? NombreCoupsVises_ - static_cast<std::int32_t>(dejaDansTentative)
                   : static_cast<std::int32_t>(allocation);
        const auto nombreGenants = static_cast<std::int32_t>(genants.size());
        // Level 0 switches the analysis of the soft rules off when the place has used up its
        // courses.
        const std::int32_t niveauAnalyse =
            limite > nombreGenants ? Options.NiveauMethodeAvancee : 0;
        if (niveauAnalyse != 0 && debutValide(j) && !evaluation.Valeurs().EstPossible(sk[k], j) &&
            ChoisirEnsembleGenant(c, j, k, sk[k], w, limite - nombreGenants, niveauAnalyse,
                                  echecsDuJour, carte, etage.Ensemble)) {
          for (const std::uint32_t x : etage.Ensemble) {
            if (Sauvegarde.Sauver(m, x)) nouveaux.push_back(x);
            Calcul_.Placer(x, NonPlace, aucune, m.Periode[x], Hebdo::Annee);
            CoursEnDeplacement.push_back(x);
            AjouterParNumero(genants, x);
            AjouterParNumero(deplaces, x);
          }
          // More courses have gone, so the earlier values of the place no longer hold.
          EvaluerALaPlace(c, j, sk[k]);
        }
        // A second resume point, with the courses lifted and the course itself not yet placed: the
        // state in which LimiteDeSaut must look for another place for the course that blocked.
        const std::size_t pointSansGenants = placement.PointDeReprise();
        bool trouveIci = false;
        bool arreter = false;
        std::uint32_t echecReplacement = 0;
        const TValeursPlaces& vj = evaluation.Valeurs();
        if (debutValide(j) && vj.EstPossible(sk[k], j)) {
          // Reckoned before the nested calls, as vj refers to values that they overwrite.
          const TSemaines wj = SemainesALaPlace(vj, c, j, sk[k], k, etage.Periodes);
          if (wj != 0) Calcul_.Placer(c, etatPlace, j, k, wj);
          if (wj != 0 && place(c, j)) {
            std::vector<std::uint32_t>& t = etage.EchecsPlus;
            t.clear();
            std::uint32_t b1 = 0, c1 = 0, b2 = 0, c2 = 0;
            bool d1 = false, d2 = false;
            // The moved courses first, one level deeper, then the rest of the list at this level.
            // On success the inner call has added to deplaces the courses it moved itself, so the
            // list covers all that this place cost.
            if (ResoudreListe(profondeur + 1, deplaces, false, wj, b1, c1, t, d1)) {
              if (ResoudreListe(profondeur, liste, false, w, b2, c2, echecs, d2)) {
                trouveIci = true;
                // What the moved courses cost, what the rest of the list cost, and the courses
                // lifted here: 1 + 0 + 2 makes 3 moves.
                const std::uint32_t total = c1 + c2 + static_cast<std::uint32_t>(genants.size());
                cout = std::min(cout, total);
                if (!modeListe) {
                  resultat = true;
                } else if (static_cast<std::int64_t>(total) == NombreCoupsVises_) {
                  // A solution moves its own courses and those their
                  // placement moved, one level deeper after another.
                  resultat = true;
                  for (std::size_t s = 0; s < 2; ++s)
                    if (k == SemaineAB || k == s)
                      Solutions[s][static_cast<std::size_t>(j)].assign(
                          genants.begin(), genants.begin() + std::min<std::size_t>(genants.size(), 20));
                }
                // An ordinary search stops at the first success and leaves the model as it stands.
                // It returns without terminer, so the count of calls and the list are put right by
                // hand.
                if (!liste3 && !limitee) {
                  arreter = true;
                  placeTrouvee = j;
                  trouve = true;
                  // The list is back with the rest; what was moved follows C.
                  std::erase(echecs, c);
                  --Appels_;
                  liste.push_back(c);
                  liste.insert(liste.end(), deplaces.begin(), deplaces.end());
                  return true;
                }
              } else {
                bloquant = b2;
              }
            } else {
              // Courses that could not go back are remembered for the day, and the one that
              // blocked decides how far the sweep may jump.
              echecsDuJour.insert(echecsDuJour.end(), t.begin(), t.end());
              echecReplacement = b1;
            }
          }
          if (!arreter && std::find(echecs.begin(), echecs.end(), c) == echecs.end())
            echecs.push_back(c);
        }
        // Back to the lifted courses off their places, C not placed.
        placement.RevenirA(pointSansGenants);
        std::int32_t finSaut = j;
        TSemaines semainesSaut = sk[k];
        // A jump needs a course that failed to go back. The first level of a listing has to look
        // at every place, and a limited call does not start another limited search.
        if (!modeListe && !limitee && echecReplacement != 0 && !Interrompu) {
          finSaut = std::max(j, LimiteDeSaut(echecReplacement, j, profondeur));
          // The jump covers the week kind the blocking course was saved with; any other period
          // value counts as every week.
          if (const TPlacementSauve* sb = Sauvegarde.Trouver(echecReplacement))
            semainesSaut = w & SemainesDeGenre(sb->Periode == SemaineAB || sb->Periode > SemaineB
                                                   ? std::uint8_t{SemaineAB}
                                                   : sb->Periode);
        }
        // Back to before anything was lifted. This and the removal of the records come after
        // LimiteDeSaut, which needs the courses off their places and the record of the one that
        // blocked.
        placement.RevenirA(point);
        for (const std::uint32_t x : deplaces) CoursEnDeplacement.Retirer(x);
        for (const std::uint32_t x : nouveaux) Sauvegarde.Retirer(x);
        // Only a place that failed is excluded, together with those up to the end of the jump.
        if (!trouveIci) ExclurePlaces(carte, semainesSaut, j, finSaut);
        if (trouveIci) {
          trouve = true;
          placeTrouvee = j;
          // A listing looks at all places, except below the first depth once a solution costs
          // nothing.
          if (!liste3 || (profondeur >= 2 && cout == 0)) break;
        }
      }
    }
fini:
  if (trouve && !modeListe) {
    if (limitee) FinLimiteTrouvee_ = duree + placeTrouvee - 1;
  } else if (bloquant == 0) {
    bloquant = c;
  }
  // The caller of the listing reads the places still open from this copy, since the map goes back
  // to use at the next call.
  if (modeListe) RecherchePlaceSolutions = carte;
  // At the first level of a listing the result already tells whether a solution with the exact
  // number of moves was found, so it is not replaced.
  if (!modeListe) resultat = trouve;
  return terminer(resultat, nullptr);
}

// Looks for a cause that no move of other courses could cure, and records it in RaisonEchec. True
// means that the course is worth searching, over the weeks left in semaines, which may be fewer
// than those given.
bool TResolution::DeterminerGenreEchec(std::uint32_t c, TSemaines& semaines) {
  // Without weeks nothing can be said, and the genre already recorded stays.
  if (semaines == 0) return false;
  const WinGenreEchec::TContexteGenre contexte{
      .Modele = Modele_,
      .Occupation = &Calcul_.Placement().Occupation(),
      .SemainesEvaluees = Calcul_.Evaluation().Parametres().SemainesEvaluees,
      .RaisonsIgnorees = Options.RaisonsIgnorees,
      .Assouplissements = WinGenreEchec::AssouplissementsEnVigueur(
          Calcul_.Evaluation().Valeurs(), ModeResolution == ModeListePlaces)};
  std::uint8_t genre = GenreEchecIndetermine;
  // A course that may be split is searched over the first period of its
  // calendar where nothing stops it; its genre is that of the last period
  // analysed when every one has a cause.
  if (Modele_.Fractionnable[c] != 0) {
    bool analyse = false;
    for (const TSemaines p : PeriodesDuCalendrier(c)) {
      TSemaines w = p & semaines;
      // Periods that do not meet the weeks given are passed over. If that is true of all of them,
      // the general analysis below decides.
      if (w == 0) continue;
      analyse = true;
      if (WinGenreEchec::AnalyserSemaines(contexte, c, w, genre)) {
        RaisonEchec[c] = genre;
        semaines = w;
        return true;
      }
    }
    if (analyse) {
      RaisonEchec[c] = genre;
      return false;
    }
  }
  const bool sansGenre = WinGenreEchec::AnalyserSemaines(contexte, c, semaines, genre);
  RaisonEchec[c] = genre;
  return sansGenre;
}

bool TResolution::EssayerCours(std::uint32_t c, TSemaines semaines,
                               std::optional<std::uint8_t> etatSauve, bool semainesSauvees,
                               std::size_t& point) {
  const TModelePlacement& m = Modele_;
  // Starts an attempt from a clean state: the course alone in motion, its record first, the resume
  // point, then the course lifted. On failure the caller has to go back to the point, and in both
  // cases empty the records.
  CoursEnDeplacement.Commencer(c);
  Sauvegarde.Vider();
  Sauvegarde.Sauver(m, c);
  TPlacementSauve& s = *Sauvegarde.Trouver(c);
  // The state the course will take at its new place. An optimisation gives none, so the course
  // keeps its own.
  if (etatSauve) s.Etat = *etatSauve;
  if (semainesSauvees) s.Semaines = semaines;
  // Taken before the course is lifted, so that going back restores its old place too.
  point = Calcul_.Placement().PointDeReprise();
  Calcul_.Placer(c, NonPlace, m.Geometrie.PlacesParSemaine, m.Periode[c], semaines);
  std::vector<std::uint32_t> liste{c};
  std::vector<std::uint32_t> echecs;
  std::uint32_t bloquant = 0, cout = 0;
  bool drapeau = false;
  // Empty weeks fail only after the course was lifted, so the caller must go back to the point in
  // that case as well.
  return semaines != 0 &&
         ResoudreListe(1, liste, false, semaines, bloquant, cout, echecs, drapeau);
}

// Makes one budgeted attempt to place a course in failure. A success leaves the new placement in
// the model; a failure puts everything back, and the course is declared without solution only if
// the search was neither cut short nor stopped by the depth.
bool TResolution::Tenter(std::uint32_t c, TSemaines semaines) {
  ++Travail.Tentatives;
  std::size_t point = 0;
  OuvrirBudget();
  const bool reussi = EssayerCours(c, semaines, Pose, false, point);
  if (reussi) {
    // The courses the attempt saved are the course and those it moved.
    Calcul_.CompterLeves(Sauvegarde.Nombre() > 0 ? Sauvegarde.Nombre() - 1 : 0);
    Calcul_.CompterPlaces(1);
  } else {
    Calcul_.Placement().RevenirA(point);
    // A search cut short by its budgets could still succeed another time.
    if (!LimiteAtteinte && !Interrompu && !BudgetEpuise_)
      RaisonEchec[c] = GenreEchecAucuneSolution;
  }
  BudgetEpuise_ = false;
  Sauvegarde.Vider();
  CoursEnDeplacement.clear();
  return reussi;
}

// Narrower than Refuse: it looks only at what holds for the whole resolution, not at the courses
// in motion, because its answers feed results kept by generation.
bool TResolution::Immobile(std::uint32_t b, TSemaines semaines) const {
  const TModelePlacement& m = Modele_;
  return m.Etat[b] == Impose || CoursFixe(b, semaines);
}

// Tells whether a placed course has nowhere else to go, each of its other places being excluded or
// held by a course that cannot move. The answer is kept until Generation_ changes, which
// ResoudreEchecs sees to whenever a course gets placed.
bool TResolution::Bloque(std::uint32_t b) {
  const TModelePlacement& m = Modele_;
  if (Bloques_.size() < m.Duree.size()) {
    Bloques_.resize(m.Duree.size(), 0);
    GenerationBloques_.resize(m.Duree.size(), 0);
  }
  if (GenerationBloques_[b] == Generation_) return (Bloques_[b] & 1u) != 0;
  // A course without a place holds nothing and so blocks nobody.
  bool bloque = EstEtatPlace(m.Etat[b]);
  if (bloque) {
    // Lifted, the course may go anywhere over its weeks, in either week
    // kind of a fortnight course.
    const TSemaines w = SemainesModifiables(b, m.DomainePotentiel[b]);
    const std::int32_t ppj = m.Geometrie.PlacesParJour;
    const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
    const std::int32_t duree = m.Duree[b];
    const TRecherchePlace carte(m, b, w, Options.RaisonsIgnorees);
    const bool hebdo = m.Periode[b] == SemaineAB;
    for (std::uint8_t k = hebdo ? SemaineAB : SemaineA; k <= (hebdo ? SemaineAB : SemaineB) && bloque;
         ++k) {
      const TSemaines sk = w & SemainesDeGenre(k);
      if (sk == 0) continue;
      for (std::int32_t j = 0; j < aucune && bloque; ++j) {
        if (j % ppj + duree > ppj || carte.Exclue(sk, j / ppj, j % ppj)) continue;
        // Its present place is no way out.
        if (j == m.Place[b] && (hebdo || k == m.Periode[b])) continue;
        const std::uint8_t genres = Analyseur_.Analyser(b, {j, duree, k, sk}, 0);
        // An overloaded room may be relieved by one occupant or another, which is not examined
        // here. The place counts as a way out, so that no course is called blocked on a doubt.
        if ((genres & SuperpositionSurcharge) != 0) {
          bloque = false;
          break;
        }
        bool tenue = false;
        for (std::uint32_t x : Analyseur_.CoursGenants()) {
          if (m.Parente[x] == CoursFils) x = m.CoursPere[x];
          // One immovable course in the way is enough to close the place.
          if (x != b && m.EstCours(x) && Immobile(x, sk)) {
            tenue = true;
            break;
          }
        }
        if (!tenue) bloque = false;
      }
    }
  }
  // Stored with the generation, so that one increment makes all the answers out of date without
  // clearing the tables.
  GenerationBloques_[b] = Generation_;
  Bloques_[b] = bloque ? 1 : 0;
  return bloque;
}

// A quick test before the costly search: true when each place the course could take is held by a
// course that is locked, fixed or, by Bloque, unable to go anywhere else. True as well when the
// map leaves no place at all.
bool TResolution::SansIssue(std::uint32_t c, TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  const TSemaines w = SemainesModifiables(c, semaines);
  // No weeks to look at gives no proof, so the answer is false.
  if (w == 0 || !m.EstCours(c)) return false;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  const std::int32_t duree = m.Duree[c];
  const TRecherchePlace carte(m, c, w, Options.RaisonsIgnorees);
  const bool hebdo = m.Periode[c] == SemaineAB;
  for (std::uint8_t k = hebdo ? SemaineAB : SemaineA; k <= (hebdo ? SemaineAB : SemaineB); ++k) {
    const TSemaines sk = w & SemainesDeGenre(k);
    if (sk == 0) continue;
    for (std::int32_t j = 0; j < aucune; ++j) {
      if (j % ppj + duree > ppj || carte.Exclue(sk, j / ppj, j % ppj)) continue;
      const std::uint8_t genres = Analyseur_.Analyser(c, {j, duree, k, sk}, 0);
      if ((genres & SuperpositionSurcharge) != 0) return false;
      // The courses in the way, each a parent rather than its child.
      std::vector<std::uint32_t> genants = Analyseur_.CoursGenants();
      // The list is a copy, because Bloque runs the same analyser below and would replace the list
      // being read.
      for (std::uint32_t& x : genants)
        if (m.Parente[x] == CoursFils) x = m.CoursPere[x];
      const bool tenue = std::any_of(genants.begin(), genants.end(), [&](std::uint32_t x) {
        return x != c && m.EstCours(x) && (Immobile(x, sk) || Bloque(x));
      });
      // A single place that might be freed is enough for the search to be worth its time.
      if (!tenue) return false;
    }
  }
  return true;
}

// Tries to place a course by a longer chain of moves, each lifted course taking the place of
// others in turn. On failure the model is put back; the verdict in RaisonEchec is left to the
// caller.
bool TResolution::ChercherChaine(std::uint32_t c, TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  if (semaines == 0 || !m.EstCours(c)) return false;
  ++Travail.Chaines;
  const TEtapeCalcul etape = Calcul_.ChangerEtape(TEtapeCalcul::Chaines);
  const std::uint64_t budget = Options.EvaluationsParTentative;
  // Interrompre reads this option, so the chain's own budget takes its place for the call and the
  // former one is put back at the end.
  Options.EvaluationsParTentative = Options.EvaluationsParChaine;
  OuvrirBudget();
  CoursEnDeplacement.Commencer(c);
  Sauvegarde.Vider();
  Sauvegarde.Sauver(m, c);
  Sauvegarde.Trouver(c)->Etat = Pose;
  TPlacement& placement = Calcul_.Placement();
  const std::size_t point = placement.PointDeReprise();
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  Calcul_.Placer(c, NonPlace, aucune, m.Periode[c], semaines);
  // One entry for each course, week kind and place. The table is kept between calls and made again
  // only when its size changes.
  const std::size_t taille = m.Duree.size() * 3 * static_cast<std::size_t>(std::max(aucune, 0));
  if (EssaisChaine_.size() != taille) {
    EssaisChaine_.assign(taille, 0);
    TourChaine_ = 0;
  }
  // Moves lifting one course first, then moves lifting more; for each,
  // short chains first, each round doubling the depth allowed. A round may
  // try every place of every course again.
  bool reussi = false;
  const std::size_t allocationMax = std::max<std::size_t>(Options.CoursParPlaceChaine, 1);
  const std::int32_t profondeurMax = std::max(Options.ProfondeurChaine, 1);
  // The depth doubles up to its maximum: with a maximum of 10 the rounds allow 2, 4, 8 and then
  // 10. All depths are tried with one course lifted for each move before two are allowed.
  for (AllocationChaine_ = 1; AllocationChaine_ <= allocationMax && !reussi; ++AllocationChaine_)
    for (std::int32_t limite = std::min(2, profondeurMax); !reussi && !Interrompre();
         limite = std::min(limite * 2, profondeurMax)) {
      // The round number shares its entry with 8 bits of moves left, so it has 24 bits. Before it
      // would overflow the table is cleared and the count starts again at 1, zero meaning never
      // tried.
      if (++TourChaine_ >= (1u << 24)) {
        std::fill(EssaisChaine_.begin(), EssaisChaine_.end(), 0);
        TourChaine_ = 1;
      }
      reussi = Enchainer(c, semaines, 1, limite);
      if (limite >= profondeurMax) break;
    }
  if (reussi) {
    ++Travail.ChainesReussies;
    Calcul_.CompterLeves(Sauvegarde.Nombre() > 0 ? Sauvegarde.Nombre() - 1 : 0);
    Calcul_.CompterPlaces(1);
  } else {
    placement.RevenirA(point);
  }
  Calcul_.ChangerEtape(etape);
  Options.EvaluationsParTentative = budget;
  BudgetEpuise_ = false;
  Sauvegarde.Vider();
  CoursEnDeplacement.clear();
  return reussi;
}

// Places one course of the chain, and then each course it had to lift. True leaves them all
// placed. On false the placement is as the call found it, so the caller can go on to another
// place.
bool TResolution::Enchainer(std::uint32_t x, TSemaines semaines, std::int32_t profondeur,
                            std::int32_t limite) {
  if (Interrompre()) return false;
  const TModelePlacement& m = Modele_;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  TPlacement& placement = Calcul_.Placement();
  TEvaluation& evaluation = Calcul_.Evaluation();
  const TSemaines w = SemainesModifiables(x, semaines);
  if (w == 0) return false;
  ++Travail.Appels;
  Travail.ProfondeurAtteinte = std::max(Travail.ProfondeurAtteinte, profondeur);
  const std::uint8_t etat = EtatDePlacement(x);
  auto place = [&](std::int32_t j) { return EstEtatPlace(m.Etat[x]) && m.Place[x] == j; };

  // The chain ends on a place free as things are.
  Evaluer(x, EvaluationChoix, w);
  const TResultatEvaluation r = evaluation.Resultat(x);
  if (evaluation.PlaceValide(r.MeilleurePlace)) {
    const std::size_t point = placement.PointDeReprise();
    Calcul_.Placer(x, etat, r.MeilleurePlace, r.MeilleureSemaine, r.DomaineMeilleurePlace);
    if (place(r.MeilleurePlace)) return true;
    placement.RevenirA(point);
  }
  // The last move of a chain has to end on a free place, so nothing is lifted at the limit.
  if (profondeur >= limite) return false;

  const std::array<TSemaines, 3> sk{w & SemainesDeGenre(SemaineA), w & SemainesDeGenre(SemaineB),
                                    w & SemainesDeGenre(SemaineAB)};
  std::vector<TSemaines> periodes;
  m.PeriodesDuCalendrier(m.CalendrierCours[x], evaluation.Parametres().SemainesEvaluees, periodes);
  const bool hebdo = m.Periode[x] == SemaineAB;
  const std::uint8_t premierGenre = hebdo ? SemaineAB : SemaineA;
  const std::uint8_t dernierGenre = hebdo ? SemaineAB : SemaineB;
  const std::int32_t duree = m.Duree[x];
  const TPlacementSauve* sauve = Sauvegarde.Trouver(x);
  const std::int32_t placeSauvee = sauve != nullptr ? sauve->Place : aucune;
  const std::uint8_t periodeSauvee = sauve != nullptr ? sauve->Periode : std::uint8_t{SemaineAB};
  TRecherchePlace carte(m, x, w, Options.RaisonsIgnorees);
  std::vector<std::uint32_t> genants, ensemble;
  const std::vector<std::uint32_t> aucunEchec;
  const std::size_t allocation = AllocationChaine_;
  for (std::uint8_t k = premierGenre; k <= dernierGenre; ++k)
    for (std::int32_t j = 0; j < aucune; ++j) {
      const int jour = j / ppj;
      const std::int32_t position = j % ppj;
      if (position + duree > ppj || carte.Exclue(sk[k], jour, position)) continue;
      // Not back where it comes from.
      if (j == placeSauvee && (k == SemaineAB || k == periodeSauvee)) continue;
      // The entry of this course, week kind and place: with 50 places a week, course 4, kind 2 and
      // place 7 give (4 * 3 + 2) * 50 + 7 = 707.
      std::uint32_t& essai =
          EssaisChaine_[(static_cast<std::size_t>(x) * 3 + k) * static_cast<std::size_t>(aucune) +
                        static_cast<std::size_t>(j)];
      // Tried already in this round with as many moves left.
      const auto restant = static_cast<std::uint32_t>(std::min(limite - profondeur, 255));
      // The high bits hold the round and the low 8 the moves left: round 5 with 3 left is 5 * 256
      // + 3 = 1283. Coming back with 3 left or fewer is skipped, while 4 left may reach further
      // and is tried.
      if ((essai >> 8) == TourChaine_ && (essai & 0xffu) >= restant) continue;
      essai = (TourChaine_ << 8) | restant;
      if (Interrompre()) return false;
      ++Travail.PlacesEssayees;
      // Nothing is counted as already in the attempt: the allowance holds for each move, the
      // length of the chain being held by the depth.
      if (!ChercherGenants(x, j, k, sk[k], allocation, 0, carte, genants)) continue;
      const std::size_t point = placement.PointDeReprise();
      // The three marks go together: placement, courses in motion and records must all come back
      // to the same moment when the place is given up.
      const std::size_t enDeplacement = CoursEnDeplacement.size();
      const std::size_t sauves = Sauvegarde.Nombre();
      auto lever = [&](std::uint32_t y) {
        Sauvegarde.Sauver(m, y);
        Calcul_.Placer(y, NonPlace, aucune, m.Periode[y], Hebdo::Annee);
        // The course stays in motion even after it has found its new place, so a chain moves each
        // course once at most.
        CoursEnDeplacement.push_back(y);
      };
      for (const std::uint32_t y : genants) lever(y);
      EvaluerALaPlace(x, j, sk[k]);
      // A soft rule may still forbid the place: the courses taking part in
      // it are lifted too, within the courses a move may lift.
      if (!evaluation.Valeurs().EstPossible(sk[k], j) && genants.size() < allocation &&
          ChoisirEnsembleGenant(x, j, k, sk[k], w,
                                static_cast<std::int32_t>(allocation - genants.size()), 1,
                                aucunEchec, carte, ensemble)) {
        for (const std::uint32_t y : ensemble) {
          lever(y);
          AjouterParNumero(genants, y);
        }
        EvaluerALaPlace(x, j, sk[k]);
      }
      const TValeursPlaces& v = evaluation.Valeurs();
      if (v.EstPossible(sk[k], j)) {
        const TSemaines wj = SemainesALaPlace(v, x, j, sk[k], k, periodes);
        if (wj != 0) Calcul_.Placer(x, etat, j, k, wj);
        if (wj != 0 && place(j)) {
          // The lifted courses go back the highest number first, as the
          // search's list places them.
          bool tous = true;
          for (auto y = genants.rbegin(); y != genants.rend() && tous; ++y)
            tous = Enchainer(*y, wj, profondeur + 1, limite);
          // Every lifted course found a place, with the courses placed before it still where they
          // were put.
          if (tous) return true;
        }
      }
      placement.RevenirA(point);
      CoursEnDeplacement.resize(enDeplacement);
      Sauvegarde.Ramener(sauves);
      // Tested after everything has been put back, so a stop leaves nothing half moved.
      if (Interrompu || BudgetEpuise_) return false;
    }
  return false;
}

// Resolves one course, or every failure for course 0, in passes that each allow one level more. A
// course is dropped when it is placed or has a genre. What is left at the end goes to the chains.
// For one course the result tells whether it holds a place; for all, whether none was left behind.
bool TResolution::ResoudreEchecs(TSemaines semaines, std::uint32_t cours, std::int32_t maxPasses) {
  const TModelePlacement& m = Modele_;
  RaisonEchec.resize(m.Duree.size(), 0);
  OublierAucuneSolution(cours);
  ModeResolution = ModeResolutionEchecs;
  Interrompu = false;
  const TSeance seance(*this, true);
  OuvrirDelai();
  // The number counted by InitialiserResolution, or by the end of the previous resolution.
  std::int32_t restants = cours != 0 ? 1 : NombreEchecsAResoudre;
  // The passes count from the depth kept by earlier runs: with a surplus of 2 and maxPasses at 5,
  // three passes are left.
  std::int32_t passe = Niveaux.Choisir(cours != 0 ? TNiveauDeResolutionOptimisation::ResolutionCalcul
                                                  : TNiveauDeResolutionOptimisation::ResolutionFenetre,
                                       true);
  bool resultat = true;
  // The resolution of every failure shows its counters to the host: the
  // failures it started from, those left now, the courses of the pass and
  // those already tried, and those given up.
  const std::int32_t initial = NombreEchecsAResoudre;
  auto afficher = [&](std::int32_t maximum, std::int32_t valeur) {
    if (cours != 0) return;
    std::int32_t actuels = 0, sansSolution = 0;
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
      if (EstAResoudre(c)) {
        ++actuels;
        if (RaisonEchec[c] != 0) ++sansSolution;
      }
    Hote_.AfficherCompteursResolution(initial, actuels, maximum, valeur, sansSolution);
  };
  std::int32_t maximum = 0, valeur = 0;
  // The courses the early test gave up on: no chain is searched for them.
  std::vector<std::uint32_t> sansIssue;
  // Whatever moved since the last resolution may have freed a course.
  ++Generation_;
  while (restants > 0 && !Interrompu) {
    if (maxPasses > 0 && maxPasses <= passe) break;
    Niveaux.Augmenter();
    ++passe;
    if (cours == 0) Hote_.AfficherPasseResolution(passe);
    // Cleared for each pass: it is set again as soon as a search meets the depth allowed, which is
    // what keeps its courses from being given up.
    LimiteAtteinte = false;
    resultat = true;
    bool tente = false;
    maximum = restants;
    valeur = 0;
    for (std::uint32_t c = 1; c <= m.NombreCours() && !Interrompu; ++c) {
      // A course that already has a genre has been judged in this resolution and is not tried
      // again by a deeper pass.
      if ((cours != 0 && c != cours) || !EstAResoudre(c) || RaisonEchec[c] != 0) continue;
      afficher(maximum, valeur++);
      tente = true;
      TSemaines w = m.DomainePotentiel[c] & semaines;
      // A course whose failure no move can cure is not searched, nor one
      // whose every place is held by courses that cannot go elsewhere.
      bool reussi = false;
      // Also narrows w, for a course that may be split, to the period where it can be searched.
      if (DeterminerGenreEchec(c, w)) {
        if (SansIssue(c, w)) {
          RaisonEchec[c] = GenreEchecAucuneSolution;
          sansIssue.push_back(c);
          ++Travail.SansIssue;
        } else {
          reussi = Tenter(c, w);
          // A course has moved, so what Bloque has kept no longer holds.
          if (reussi) ++Generation_;
        }
      }
      if (!reussi) resultat = false;
      if (cours != 0) restants = reussi ? 0 : 1;
      if (cours == 0) EnregistrerSiDemande();
    }
    if (cours == 0) {
      // Counted again from the model, since the attempts both place courses and give some up.
      restants = 0;
      for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
        if (EstAResoudre(c) && RaisonEchec[c] == 0) ++restants;
    }
    // Nothing left that a deeper pass could try.
    if (!tente) break;
  }
  // The last step: a course the passes could not place, though nothing
  // structural stops it, may still go in by a chain of moves deeper than
  // the passes search.
  if (Options.EvaluationsParChaine != 0 && !Interrompu) {
    bool tousPlaces = true;
    bool cherche = false;
    for (std::uint32_t c = 1; c <= m.NombreCours() && !Interrompu; ++c) {
      if ((cours != 0 && c != cours) || !EstAResoudre(c)) continue;
      // A course with a structural cause, or one that the early test gave up on, would spend a
      // chain's budget for nothing.
      if ((RaisonEchec[c] != GenreEchecIndetermine && RaisonEchec[c] != GenreEchecAucuneSolution) ||
          std::find(sansIssue.begin(), sansIssue.end(), c) != sansIssue.end()) {
        tousPlaces = false;
        continue;
      }
      cherche = true;
      // A course the passes found without solution keeps that verdict when
      // no chain places it either.
      const std::uint8_t verdict = RaisonEchec[c];
      TSemaines w = m.DomainePotentiel[c] & semaines;
      // The genre is worked out again because the courses moved since may have changed the cause.
      // A positive answer also resets it to zero, which is why the earlier verdict is put back
      // below.
      if (DeterminerGenreEchec(c, w) && ChercherChaine(c, w)) {
        ++Generation_;
        RaisonEchec[c] = GenreEchecIndetermine;
      } else {
        tousPlaces = false;
        if (RaisonEchec[c] == GenreEchecIndetermine) RaisonEchec[c] = verdict;
      }
      if (cours == 0) EnregistrerSiDemande();
    }
    // The chains make up for failed passes only if they placed every course still in failure; with
    // none searched, the result of the passes stands.
    if (cherche && tousPlaces) resultat = true;
  }
  // Ready for a next call that does not go through InitialiserResolution.
  NombreEchecsAResoudre = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (EstAResoudre(c)) ++NombreEchecsAResoudre;
  afficher(maximum, valeur);
  Niveaux.RevenirAuNiveauZero();
  // One course counts as resolved only when it holds a place.
  if (cours != 0) return m.EstCours(cours) && EstEtatPlace(m.Etat[cours]);
  return resultat;
}

// Lists the places a course could take with a given number of moves. The answer is in Solutions
// and RecherchePlaceSolutions; the model is put back whether something was found or not.
bool TResolution::ChercherSolutionsCours(std::uint32_t c, TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  if (!m.EstCours(c)) return false;
  TPlacement& placement = Calcul_.Placement();
  ModeResolution = ModeListePlaces;
  Interrompu = false;
  const TSeance seance(*this, false);
  // No deadline and no budget of work for the listing: a deadline left by an earlier run must not
  // cut it short.
  Echeance_ = std::chrono::steady_clock::time_point{};
  NombreCoupsVises_ = Options.NombreCoupsCherches;
  const bool methode = Options.MethodeAvancee;
  // The listing forces the advanced method, with its wider choice of courses to lift; the user's
  // option comes back at the end.
  Options.MethodeAvancee = true;
  // The listing looks past the soft rules, and past the optional
  // unavailabilities when its window allows them.
  const TRaisons raisons = Options.RaisonsIgnorees;
  Options.RaisonsIgnorees |= RaisonsIgnoreesListe();
  Niveaux.Choisir(TNiveauDeResolutionOptimisation::ListePlaces, false);
  const TSemaines w = semaines & Calcul_.Evaluation().Parametres().SemainesEvaluees;
  std::size_t point = 0;
  const bool trouve = EssayerCours(c, w, Pose, true, point);
  // Even a success is undone: only the list matters.
  placement.RevenirA(point);
  Sauvegarde.Vider();
  CoursEnDeplacement.clear();
  Options.MethodeAvancee = methode;
  Options.RaisonsIgnorees = raisons;
  Niveaux.RevenirAuNiveauZero();
  ModeResolution = ModeResolutionEchecs;
  return trouve;
}

// Place and arrange.

bool TResolution::PlacerEtAmenager(std::uint32_t c, std::int32_t place, std::uint8_t periode,
                                   TSemaines semaines) {
  // Puts a course at the place asked for and finds new places for those it pushes out. Each turn
  // allows one level more and starts again from the original placement, so the first solution
  // found is among those of least depth.
  const TModelePlacement& m = Modele_;
  if (!m.EstCours(c)) return false;
  TPlacement& placement = Calcul_.Placement();
  Interrompu = false;
  const TSeance seance(*this, true);
  OuvrirDelai();
  PlacerEtAmenagerEnCours = true;
  Niveaux.Choisir(TNiveauDeResolutionOptimisation::PlacerEtAmenager, true);
  // Set so that the first turn takes place. Afterwards the loop goes on only if the last attempt
  // was stopped by the depth; otherwise a deeper one would find nothing more.
  LimiteAtteinte = true;
  const TSemaines w = SemainesModifiables(c, semaines);
  bool resultat = false;
  while (!Interrompu && Niveaux.Valeur() < 10 && LimiteAtteinte && !resultat) {
    Niveaux.Augmenter();
    Hote_.AfficherPasseResolution(static_cast<std::int32_t>(Niveaux.Valeur()));
    LimiteAtteinte = false;
    ++Travail.Tentatives;
    OuvrirBudget();
    CoursEnDeplacement.Commencer(c);
    Sauvegarde.Vider();
    Sauvegarde.Sauver(m, c);
    const std::size_t point = placement.PointDeReprise();
    Calcul_.Placer(c, NonPlace, m.Geometrie.PlacesParSemaine, m.Periode[c], w);
    resultat = w != 0 && PlacerEnAmenageant(c, {}, 1, place, w, periode);
    if (!resultat) placement.RevenirA(point);
    Sauvegarde.Vider();
    // An attempt that spent its budget leaves the deeper ones theirs.
    BudgetEpuise_ = false;
  }
  CoursEnDeplacement.clear();
  PlacerEtAmenagerEnCours = false;
  Niveaux.RevenirAuNiveauZero();
  return resultat;
}

bool TResolution::PlacerEnAmenageant(std::uint32_t c, std::vector<std::uint32_t> h,
                                     std::int32_t profondeur, std::int32_t placeDemandee,
                                     TSemaines semaines, std::uint8_t periode) {
  // Places c, then the courses of h still waiting together with those lifted for c, one at a time.
  // The list h is passed by value, so a failed branch leaves the caller's untouched.
  const TModelePlacement& m = Modele_;
  TPlacement& placement = Calcul_.Placement();
  TEvaluation& evaluation = Calcul_.Evaluation();
  const TSemaines w = SemainesModifiables(c, semaines);
  if (Interrompre() || w == 0) return false;
  const auto valeur = static_cast<std::int32_t>(Niveaux.Valeur());
  if (valeur == profondeur) LimiteAtteinte = true;
  if (valeur < profondeur) return false;
  ++Travail.Appels;
  Travail.ProfondeurAtteinte = std::max(Travail.ProfondeurAtteinte, profondeur);
  const TGeometrie& g = m.Geometrie;
  const std::int32_t aucune = g.PlacesParSemaine;
  const std::int32_t ppj = g.PlacesParJour;
  const std::size_t allocation = profondeur == 1 ? 4 : 3;
  const std::array<TSemaines, 3> sk{w & SemainesDeGenre(SemaineA), w & SemainesDeGenre(SemaineB),
                                    w & SemainesDeGenre(SemaineAB)};
  const bool hebdo = m.Periode[c] == SemaineAB;
  // A place outside the week means anywhere: only the course the user asked for has a place
  // imposed, the others are called with the number of places in the week.
  const bool partout = placeDemandee < 0 || placeDemandee >= aucune;
  const std::uint8_t premier = partout ? (hebdo ? std::uint8_t{SemaineAB} : std::uint8_t{SemaineA})
                                       : std::min<std::uint8_t>(periode, SemaineAB);
  const std::uint8_t dernier = partout ? (hebdo ? std::uint8_t{SemaineAB} : std::uint8_t{SemaineB})
                                       : premier;
  const std::int32_t debut = partout ? 0 : placeDemandee;
  const std::int32_t fin = partout ? aucune - 1 : placeDemandee;
  std::vector<TSemaines> periodes;
  m.PeriodesDuCalendrier(m.CalendrierCours[c], evaluation.Parametres().SemainesEvaluees, periodes);
  TRecherchePlace carte(m, c, w, Options.RaisonsIgnorees);
  // The place asked for is opened again in the map, so that the course's own exclusions do not
  // stop the user's choice.
  if (!partout) carte.Marquer(sk[SemaineAB], placeDemandee / ppj, false, placeDemandee % ppj);
  const std::uint8_t etat = EtatDePlacement(c);
  std::vector<std::uint32_t> genants;
  for (std::uint8_t k = premier; k <= dernier; ++k)
    for (std::int32_t j = debut; j <= fin; ++j) {
      if (Interrompre()) return false;
      if (carte.Exclue(sk[k], j / ppj, j % ppj)) continue;
      ++Travail.PlacesEssayees;
      if (!ChercherGenants(c, j, hebdo ? std::uint8_t{SemaineAB} : k, sk[k], allocation, 0, carte,
                           genants))
        continue;
      // Courses already moved by the attempt, and locked courses below the
      // first depth, stay where they are.
      const bool refuse = std::any_of(genants.begin(), genants.end(), [&](std::uint32_t x) {
        return Sauvegarde.Trouver(x) != nullptr || (m.Etat[x] == Impose && profondeur > 1);
      });
      if (refuse) continue;
      const std::size_t point = placement.PointDeReprise();
      for (const std::uint32_t x : genants) {
        Sauvegarde.Sauver(m, x);
        Calcul_.Placer(x, NonPlace, aucune, m.Periode[x], Hebdo::Annee);
      }
      EvaluerALaPlace(c, j, sk[k]);
      const TValeursPlaces& v = evaluation.Valeurs();
      const bool possible = j % ppj + m.Duree[c] <= ppj && v.EstPossible(sk[k], j);
      // At the place asked for, the course is put even where the rules forbid it, over all the
      // weeks of its kind; anywhere else the place must be possible.
      if (possible || !partout) {
        const TSemaines wj =
            possible ? SemainesALaPlace(v, c, j, sk[k], k, periodes) : sk[k];
        if (wj != 0) Calcul_.Placer(c, etat, j, k, wj);
        if (wj != 0 && EstEtatPlace(m.Etat[c]) && m.Place[c] == j) {
          // Waiting and lifted courses are merged without duplicates: {3, 9} and {5, 9} give {3,
          // 5, 9}. The lowest number, 3, goes next, and {5, 9} wait for their turn.
          std::vector<std::uint32_t> suite = h;
          suite.insert(suite.end(), genants.begin(), genants.end());
          std::sort(suite.begin(), suite.end());
          suite.erase(std::unique(suite.begin(), suite.end()), suite.end());
          if (suite.empty()) return true;
          const std::uint32_t d = suite.front();
          suite.erase(suite.begin());
          // The depth grows only when courses were lifted; working through the waiting ones costs
          // no level.
          if (PlacerEnAmenageant(d, suite, genants.empty() ? profondeur : profondeur + 1, aucune,
                                 m.DomaineCours[c], m.Periode[d])) {
            // Below the first depth, the course goes to its best place once
            // the others are placed.
            if (profondeur > 1) {
              Evaluer(c, EvaluationChoix, w);
              const TResultatEvaluation& r = evaluation.Resultat(c);
              if (evaluation.PlaceValide(r.MeilleurePlace) && r.MeilleurePlace != m.Place[c])
                Calcul_.Placer(c, etat, r.MeilleurePlace, r.MeilleureSemaine,
                               r.DomaineMeilleurePlace);
            }
            return true;
          }
        }
      }
      placement.RevenirA(point);
      // Courses that already had a record were refused above, so all these records were made here
      // and can go.
      for (const std::uint32_t x : genants) Sauvegarde.Retirer(x);
    }
  return false;
}

// Optimisation.

void TResolution::MesurerQualite(TQualite& optimise, TQualite& autre) {
  // During an optimisation the statistics that follow the placement are read as they stand.
  // Outside one they are reckoned from nothing, which is far more work.
  std::optional<TStatistiques> propres;
  TStatistiques* statistiques = Statistiques_;
  if (statistiques == nullptr) {
    TParametresStatistiques p;
    p.Semaines = Calcul_.Evaluation().Parametres().SemainesEvaluees;
    propres.emplace(Modele_, p);
    propres->CalculerStatistiques();
    statistiques = &*propres;
  }
  const TCompteursStatistiques& c = statistiques->Compteurs();
  auto lire = [&](auto colonne) {
    TQualite q;
    q.DemiJourneesLibres = colonne(StatDemiJourneesLibres);
    q.Isoles = colonne(StatCoursIsoles);
    q.TrousHeures = colonne(StatDureeTrousHeures);
    q.TrousReste = colonne(StatDureeTrousReste);
    // The total is formed once here, because the comparison uses both its parts and their sum.
    q.Trous = q.TrousHeures + q.TrousReste;
    q.NombreTrous = colonne(StatTrous);
    q.GrandsTrous = colonne(StatTrousPlusDemiHeure);
    return q;
  };
  const TQualite professeurs = lire([&](int k) { return c[static_cast<std::size_t>(k)][GenreProfesseur]; });
  const TQualite classes = lire([&](int k) {
    // The figures of parts of classes are added to those of classes, the two kinds together
    // standing for the pupils' side.
    return c[static_cast<std::size_t>(k)][GenreClasse] + c[static_cast<std::size_t>(k)][GenrePartieDeClasse];
  });
  optimise = OptimiserProfesseurs ? professeurs : classes;
  autre = OptimiserProfesseurs ? classes : professeurs;
}

void TResolution::CalculerValeursTri() {
  const TModelePlacement& m = Modele_;
  const TGeometrie& g = m.Geometrie;
  // Gives each course two figures drawn from the resources it uses, for the first two priorities.
  // They are the negative of the resource's figure, so the course whose resource weighs most comes
  // lowest.
  ValeurTri1.assign(m.Duree.size(), 0);
  ValeurTri2.assign(m.Duree.size(), 0);
  const TSemaines semaines = Calcul_.Evaluation().Parametres().SemainesEvaluees;
  std::optional<TStatistiques> propres;
  TStatistiques* statistiques = Statistiques_;
  if (statistiques == nullptr) {
    TParametresStatistiques p;
    p.Semaines = semaines;
    propres.emplace(m, p);
    propres->CalculerStatistiques();
    statistiques = &*propres;
  }
  const bool professeurs = OptimiserProfesseurs || !OptimisationEnCours;
  const std::uint8_t genre = professeurs ? std::uint8_t{GenreProfesseur} : std::uint8_t{GenreClasse};
  // A teacher's free half-days weigh against the room its service leaves in
  // the week.
  const std::vector<std::int32_t> services =
      professeurs ? WinCalcu::OccupationsProfesseurs(m, Calcul_.Placement().Occupation(), semaines)
                  : std::vector<std::int32_t>{};
  auto figure = [&](std::uint8_t critere, const TStatistiqueRessource& f,
                    std::uint32_t ressource) -> std::int64_t {
    switch (critere % 3) {
      case CritereDemiJournees: {
        const std::int64_t d = f.DemiJourneesLibres;
        // The room freed, in places: with 20 places a day, 5 free half-days give (5 / 2) * 20 =
        // 40, and none or one gives 10. It divides below, hence the floor of 1 for very short
        // days.
        std::int64_t x = d > 1 ? (d / 2) * g.PlacesParJour : g.PlacesParJour / 2;
        if (x == 0) x = 1;
        if (!professeurs) return -x;
        const std::int64_t service =
            ressource < services.size() ? TCustomTime::MinutesEnCentiemes(services[ressource]) : 0;
        // What the teacher's service leaves of the week, against the room freed: 200 places, a
        // service of 1800, 4 places an hour and x at 40 give (20000 - 7200) / 40 = 320.
        return (std::int64_t{g.PlacesParSemaine} * 100 - service * g.PlacesParHeure) / x;
      }
      case CritereTrous:
        return std::int64_t{f.DureeTrousHeures} + f.DureeTrousReste;
      default:
        return f.CoursIsoles;
    }
  };
  // Each resource's two figures, reckoned once.
  struct TFigures {
    bool Lues = false;
    std::int32_t V1 = 0, V2 = 0;
  };
  std::vector<TFigures> figures;
  auto borne = [](std::int64_t v) {
    // The range is symmetric, so changing the sign of a figure below cannot overflow.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, -std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()));
  };
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c)) continue;
    for (const std::uint32_t l : m.LiensDuCours(c)) {
      std::uint32_t r = m.LienRessource[l];
      if (professeurs ? m.LienGenre[l] != GenreProfesseur
                      : m.LienGenre[l] != GenreClasse && m.LienGenre[l] != GenrePartieDeClasse)
        continue;
      // A part of a class is judged by the figures of its class, so that both share one entry.
      if (m.LienGenre[l] == GenrePartieDeClasse) r = m.ClassePartie(r);
      if (r == 0) continue;
      if (figures.size() <= r) figures.resize(r + 1);
      TFigures& f = figures[r];
      if (!f.Lues) {
        f.Lues = true;
        // A resource without statistics keeps zeros, and is marked as read all the same so that it
        // is not looked up again.
        if (const TStatistiqueRessource* fiche = statistiques->Statistique(genre, r)) {
          f.V1 = borne(figure(ReglesAmelioration.Priorites[0], *fiche, r));
          f.V2 = borne(figure(ReglesAmelioration.Priorites[1], *fiche, r));
        }
      }
      // The heaviest resource decides: figures of 5 and 12 give -12. As the value starts at 0 it
      // never becomes positive.
      ValeurTri1[c] = std::min(ValeurTri1[c], -f.V1);
      ValeurTri2[c] = std::min(ValeurTri2[c], -f.V2);
    }
  }
}

// Which courses an optimisation may try to move: placed, but not locked, and otherwise chosen like
// those to resolve.
bool TResolution::EstAOptimiser(std::uint32_t c) const {
  const TModelePlacement& m = Modele_;
  return m.EstCours(c) && m.StatutCours[c] == 0 && m.Parente[c] != CoursFils &&
         (Extrait == nullptr || (c < Extrait->size() && (*Extrait)[c] != 0)) &&
         (m.Etat[c] == ToujoursPose || m.Etat[c] == Pose);
}

void TResolution::InitialiserOptimisation() {
  // The other kind is compared with this starting point for the whole run.
  MesurerQualite(QualiteInitiale, QualiteAutreInitiale);
  const TModelePlacement& m = Modele_;
  std::int64_t echecs = 0, enseignement = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c) || m.StatutCours[c] != 0 || m.Parente[c] == CoursFils) continue;
    ++enseignement;
    if (m.Etat[c] == EnEchec || m.Etat[c] == NonPlace) ++echecs;
  }
  // Below 3 percent of failures, in whole percents: 2 of 70 give 2 and count as few, 3 of 100 give
  // 3 and do not. A base without courses does not count as having few.
  ReglesAmelioration.PeuDEchecs = enseignement > 0 && echecs * 100 / enseignement < 3;
}

// Tries each placed course elsewhere and keeps a move only if Amelioration accepts it. Passes go
// on as long as something moved or the depth stopped a search, and go deeper when they bring too
// little.
void TResolution::Optimiser(TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  TPlacement& placement = Calcul_.Placement();
  std::int32_t n = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && m.StatutCours[c] == 0 && m.Parente[c] != CoursFils &&
        (Extrait == nullptr || (c < Extrait->size() && (*Extrait)[c] != 0)))
      ++n;
  PassesOptimisation = 0;
  CoursAmeliores = 0;
  Interrompu = false;
  const TSeance seance(*this, false);
  OuvrirDelai(true);
  if (n == 0) {
    OptimisationGeneraleEnCours = false;
    return;
  }
  // The statistics follow every move of the placement for the length of
  // the run, then the placement goes back to whom it told before.
  TParametresStatistiques ps;
  ps.Semaines = Calcul_.Evaluation().Parametres().SemainesEvaluees;
  TStatistiques statistiques(m, ps);
  statistiques.CalculerStatistiques();
  // Kept before Suivre, which takes over this listener, and put back at the end: the statistics
  // live only as long as this call.
  const auto ecouteAvant = placement.InvaliderJoursRessource;
  statistiques.Suivre(placement);
  Statistiques_ = &statistiques;
  const TRaisons raisons = Options.RaisonsIgnorees;
  // An optimisation ignores no unavailability, whatever the resolution window allows.
  Options.RaisonsIgnorees = 0;
  const auto accepterAvant = Accepter;
  Accepter = [this] {
    // The optimised kind is compared with the state just before this course, so that each move has
    // to gain. The other kind is compared with the start of the run, so that small tolerated
    // losses cannot add up from course to course.
    TQualite q, a;
    MesurerQualite(q, a);
    return Amelioration(q, a, QualiteAvantCours, QualiteAutreInitiale, ReglesAmelioration);
  };
  ModeResolution = ModeOptimisation;
  using N = TNiveauDeResolutionOptimisation;
  const std::uint8_t niveau =
      OptimisationGeneraleEnCours
          ? (OptimiserProfesseurs ? N::OptimisationGeneraleProfesseurs : N::OptimisationGeneraleClasses)
          : (OptimiserProfesseurs ? N::OptimisationRessourceProfesseurs : N::OptimisationRessourceClasses);
  PassesOptimisation = Niveaux.Choisir(niveau, false);
  LimiteAtteinte = true;
  // The courses in the order of the course table's index: simple courses
  // before parents, then placed courses by state, then by failure genre,
  // then by number.
  std::vector<std::uint32_t> ordre;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (EstAOptimiser(c)) ordre.push_back(c);
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) {
    return std::tuple{m.Parente[a], m.Etat[a], RaisonEchec[a]} <
           std::tuple{m.Parente[b], m.Etat[b], RaisonEchec[b]};
  });
  bool essaye = true;
  while (!Interrompu && LimiteAtteinte && essaye) {
    ++PassesOptimisation;
    std::int32_t reussites = 0;
    std::int32_t essais = 0;
    LimiteAtteinte = false;
    // A course that failed in the last pass gets another chance in this one.
    EchecsDeLaPasse.clear();
    CalculerValeursTri();
    Hote_.AvancerOptimisation(PassesOptimisation, 0);
    for (const std::uint32_t c : ordre) {
      if (Interrompre()) break;
      // The order was made once, before the first pass, and a course may have changed state since.
      if (!EstAOptimiser(c)) continue;
      TQualite autre;
      // Measured again for each course, as the successes before it have changed the starting
      // point.
      MesurerQualite(QualiteAvantCours, autre);
      std::size_t point = 0;
      if (EssayerCours(c, m.DomaineCours[c] & semaines, std::nullopt, false, point)) {
        ++reussites;
        ++CoursAmeliores;
        // A success may open the way for others, so another pass is worth making even if the depth
        // stopped no search.
        LimiteAtteinte = true;
      } else {
        placement.RevenirA(point);
        // Refuse then leaves this course in its place for the rest of the pass.
        EchecsDeLaPasse.push_back(c);
      }
      Sauvegarde.Vider();
      ++essais;
      Hote_.AvancerOptimisation(PassesOptimisation, essais);
      EnregistrerSiDemande();
    }
    essaye = essais > 0;
    // A pass that gained too little goes one level deeper, unless it was
    // at the deepest level allowed: the run ends there.
    if (!Interrompu && LimiteAtteinte && essaye && !(reussites > 0 && reussites >= n / 20)) {
      // With 200 courses, 10 successes or more keep the same depth and 9 lead to a deeper one;
      // below 20 courses a single success is enough to stay.
      if (Niveaux.Valeur() >= Options.ProfondeurMaxOptimisation) break;
      Niveaux.Augmenter();
    }
  }
  CoursEnDeplacement.clear();
  EchecsDeLaPasse.clear();
  Options.RaisonsIgnorees = raisons;
  Accepter = accepterAvant;
  // Points to a local object, so it has to be cleared before the return.
  Statistiques_ = nullptr;
  placement.InvaliderJoursRessource = ecouteAvant;
  ModeResolution = ModeResolutionEchecs;
  Niveaux.RevenirAuNiveauZero();
  // The run is over: a later optimisation of one resource chooses its own
  // levels.
  OptimisationGeneraleEnCours = false;
}

std::shared_ptr<TResolution> WinOptim::InstallerResolution(TCalcul& calcul) {
  // The two callbacks below share the resolution, which lives as long as one of them or the caller
  // holds it. It works on calcul itself and keeps a pointer to its extract, so calcul must outlive
  // it.
  auto resolution = std::make_shared<TResolution>(calcul, calcul.Hote());
  resolution->Extrait = &calcul.Extrait;
  // A calculation starts: every course is eligible again and every level
  // back at its initial depth.
  calcul.InitialiserResolution = [resolution] {
    resolution->InitialiserResolution(false);
    resolution->Niveaux.ReinitialiserTout();
  };
  calcul.ResoudreEchec = [resolution](TSemaines semaines, std::uint32_t cours,
                                      std::int32_t passes) {
    // A failure met by the calculation is searched with the advanced method
    // at its first level, whatever the resolution window chose; its choice
    // comes back afterwards.
    TOptionsResolution& o = resolution->Options;
    // The options are the same object that the window sets, so they are noted here and put back
    // after the call.
    const bool methode = o.MethodeAvancee;
    const std::int32_t niveau = o.NiveauMethodeAvancee;
    o.MethodeAvancee = true;
    o.NiveauMethodeAvancee = 0;
    const bool resolu = resolution->ResoudreEchec(semaines, cours, passes);
    o.MethodeAvancee = methode;
    o.NiveauMethodeAvancee = niveau;
    return resolu;
  };
  return resolution;
}

}  // namespace zem
