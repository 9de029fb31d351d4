/*
 * Moves a course to a chosen place on the engine's model by lifting the courses in its way, then
 * puts each lifted course back in turn, and writes to the tables only in Terminer. Chercher fills
 * step 0 and its zones; Placer takes one offered place, gives each lifted course a free step
 * record and passes to the next record, whose places ChercherPlacesEtape looks for. The step
 * records, the current step number and the model's trail are shared by all of this: Placer notes a
 * trail point before it moves anything, and Annuler goes back to it. Chercher must therefore come
 * first, and Terminer last.
 */
#include "solver/base/PlaceEnCoupsDeLaBase.h"

#include <algorithm>

#include "calendar/SemainesEvaluees.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/FormesDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/control/WinOptim.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinValeursPlaces.h"
#include "store/Xi.h"

namespace zem {

namespace {

// Liste returns a reference, so a place outside the zone needs an empty list that outlives the
// call.
const std::vector<std::uint32_t>& ListeVide() {
  static const std::vector<std::uint32_t> vide;
  return vide;
}

// Keeps the list sorted and without repeats: inserting 4 into {2, 7} gives {2, 4, 7}, and
// inserting it again changes nothing.
void InsererTrie(std::vector<std::uint32_t>& liste, std::uint32_t x) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), x);
  if (it == liste.end() || *it != x) liste.insert(it, x);
}

}  // namespace

TPlaceEnCoups::TPlaceEnCoups(THoteMoteur& hote, TRaisons raisonsIgnorees)
    : Hote_(hote), RaisonsIgnorees_(raisonsIgnorees) {
  // The evaluated weeks are reckoned before the model is built, because TCalculDeLaBase is given
  // them on the next line.
  SemainesEvaluees::Calculer();
  Base_ = std::make_unique<TCalculDeLaBase>(SemainesEvaluees::DeLaBase(), Hote_);
  // Trail point of the untouched model, which Modifie compares with the present one.
  Depart_ = Base_->Calcul().Placement().PointDeReprise();
}

TPlaceEnCoups::~TPlaceEnCoups() = default;

const TModelePlacement& TPlaceEnCoups::Modele() const { return Base_->Modele(); }

std::int32_t TPlaceEnCoups::PlacesParSemaine() const {
  return Base_->Modele().Geometrie.PlacesParSemaine;
}

std::int32_t TPlaceEnCoups::PlacesParJour() const {
  return Base_->Modele().Geometrie.PlacesParJour;
}

// A number that no course holds reads as not placed; PlaceCours and PeriodeCours likewise answer
// with the no-place value and with every week.
std::uint8_t TPlaceEnCoups::EtatCours(std::uint32_t c) const {
  return Base_->Modele().EstCours(c) ? Base_->Modele().Etat[c] : std::uint8_t{NonPlace};
}

// Places run from 0 to PlacesParSemaine - 1, so PlacesParSemaine itself stands for no place.
std::int32_t TPlaceEnCoups::PlaceCours(std::uint32_t c) const {
  return Base_->Modele().EstCours(c) ? Base_->Modele().Place[c] : PlacesParSemaine();
}

std::uint8_t TPlaceEnCoups::PeriodeCours(std::uint32_t c) const {
  return Base_->Modele().EstCours(c) ? Base_->Modele().Periode[c] : std::uint8_t{SemaineAB};
}

std::uint8_t TPlaceEnCoups::PeriodeCourante() const { return PeriodeCours(CoursCourant()); }

TSemaines TPlaceEnCoups::SemainesDuDemi(std::uint8_t demi) const {
  const TModelePlacement& m = Base_->Modele();
  const TSemaines evaluees = Base_->Calcul().Evaluation().Parametres().SemainesEvaluees;
  return evaluees & m.DomaineDeSemaine(demi);
}

// Zones are cleared but never shortened, so places beyond the search's lists end up empty. A place
// beyond the end of exclues counts as not excluded. The length test comes before zeros and repeats
// are dropped: {9, 4, 9} gives {4, 9}, while {7, 0, 3, 7} is refused for its four entries although
// it names two courses.
void TPlaceEnCoups::RelireSolutions(
    const std::array<std::vector<std::vector<std::uint32_t>>, 2>& solutions,
    const std::array<std::vector<bool>, 2>& exclues, std::array<TZone, 2>& zones) {
  for (std::size_t h = 0; h < 2; ++h) {
    TZone& zone = zones[h];
    for (auto& l : zone) l.clear();
    zone.resize(std::max(zone.size(), solutions[h].size()));
    for (std::size_t p = 0; p < solutions[h].size(); ++p) {
      if (p < exclues[h].size() && exclues[h][p]) continue;
      const std::vector<std::uint32_t>& s = solutions[h][p];
      // Each course of a list needs a step record to be put back from: a
      // longer list than the search may return could not be carried out.
      if (s.size() > static_cast<std::size_t>(NombreCoupsMaximum)) continue;
      for (const std::uint32_t x : s)
        if (x != 0) InsererTrie(zone[p], x);
    }
  }
}

// Runs one search and replaces the zones with what it found, even when that is nothing. True means
// some list holds a course, not that the place can be chosen: PlaceChoisissable also counts the
// free records.
bool TPlaceEnCoups::LancerRecherche(std::uint32_t c, int coups, std::array<TZone, 2>& zones) {
  const TModelePlacement& m = Base_->Modele();
  TResolution& r = Base_->Resolution();
  r.Options.NombreCoupsCherches = coups;
  r.Options.RaisonsIgnorees = RaisonsIgnorees_;
  // Results of the previous search are dropped first, so that a search leaving no map cannot have
  // older lists read as its own.
  for (auto& t : r.Solutions) t.clear();
  r.RecherchePlaceSolutions.reset();
  r.ChercherSolutionsCours(c, Hebdo::Annee);
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  std::array<std::vector<bool>, 2> exclues;
  std::array<std::vector<std::vector<std::uint32_t>>, 2> solutions;
  // Without the search's map of places, nothing it found can be read.
  if (r.RecherchePlaceSolutions) {
    const TRecherchePlace& carte = *r.RecherchePlaceSolutions;
    for (std::size_t h = 0; h < 2; ++h) {
      const TSemaines w = carte.Semaines() & m.DomaineDeSemaine(static_cast<std::uint8_t>(h));
      exclues[h].assign(static_cast<std::size_t>(aucune), false);
      // The map is asked by day and place of the day: with 10 places a day, place 23 is day 2,
      // place 3.
      for (std::int32_t p = 0; p < aucune; ++p)
        exclues[h][static_cast<std::size_t>(p)] = carte.Exclue(w, p / ppj, p % ppj);
      solutions[h] = r.Solutions[h];
    }
  }
  for (TZone& z : zones) z.assign(static_cast<std::size_t>(aucune), {});
  RelireSolutions(solutions, exclues, zones);
  return std::any_of(zones.begin(), zones.end(), [](const TZone& z) {
    return std::any_of(z.begin(), z.end(), [](const auto& l) { return !l.empty(); });
  });
}

// A bad number or count is refused before anything changes. Past that point the former steps are
// forgotten, and a search without result frees step 0 again, so that no place can be chosen.
bool TPlaceEnCoups::Chercher(std::uint32_t c, int coups) {
  const TModelePlacement& m = Base_->Modele();
  if (!m.EstCours(c) || coups < 1 || coups > NombreCoupsMaximum) return false;
  for (TEtapeDeplacement& e : Etapes_) LibererEtape(e);
  CoursDeplaces_.clear();
  EtapeCourante_ = 0;
  Fini_ = false;
  NombreCoups_ = coups;
  EtatInitial_ = m.Etat[c];
  TEtapeDeplacement& e = Etapes_[0];
  e.Cours = c;
  e.EtapeOrigine = -1;
  e.PlaceDepart = m.Place[c];
  e.PeriodeDepart = m.Periode[c];
  e.EtatDepart = m.Etat[c];
  const bool trouve = LancerRecherche(c, coups, e.Zones);
  if (!trouve) LibererEtape(e);
  return trouve;
}

// Course 0 is what marks a record free, for RecordsLibres and for Placer; the zones are emptied
// with it so that the next course to use the record inherits no list.
void TPlaceEnCoups::LibererEtape(TEtapeDeplacement& e) {
  e.EtapeOrigine = -1;
  e.Cours = 0;
  e.PlaceDepart = Base_->Modele().Geometrie.PlacesParSemaine;
  e.PeriodeDepart = 0;
  e.EtatDepart = 0;
  e.PlacesLibres = false;
  for (TZone& z : e.Zones) z.clear();
}

// Steps already placed keep their records. When step 0 lifts two courses, three of the four
// records are in use, so step 1 may choose a place that lifts one course but not two.
std::size_t TPlaceEnCoups::RecordsLibres() const {
  return static_cast<std::size_t>(std::count_if(
      Etapes_.begin(), Etapes_.end(), [](const TEtapeDeplacement& e) { return e.Cours == 0; }));
}

std::uint8_t TPlaceEnCoups::DemiDuChoix(std::uint8_t demi) const {
  return PeriodeCourante() == SemaineAB ? std::uint8_t{DemiAB} : demi;
}

const std::vector<std::uint32_t>& TPlaceEnCoups::Liste(std::uint8_t demi,
                                                         std::int32_t place) const {
  const TEtapeDeplacement& e = Etapes_[Etape_()];
  const TZone& z = e.Zones[demi == DemiB ? 1 : 0];
  if (place < 0 || static_cast<std::size_t>(place) >= z.size()) return ListeVide();
  return z[static_cast<std::size_t>(place)];
}

// For both halves, the list counted against the free records is zone A's, the same one Placer
// lifts. On a PlacesLibres step the lists hold place numbers and nothing is lifted, so no record
// is needed.
bool TPlaceEnCoups::PlaceChoisissable(std::uint8_t demi, std::int32_t place) const {
  if (Fini_ || CoursCourant() == 0) return false;
  const std::uint8_t d = DemiDuChoix(demi);
  if (d > DemiAB) return false;
  if (Liste(d, place).empty()) return false;
  if (d == DemiAB && Liste(DemiB, place).empty()) return false;
  if (Etapes_[Etape_()].PlacesLibres) return true;
  return Liste(d, place).size() <= RecordsLibres();
}

// Trying A and B is enough: for a course of every week, DemiDuChoix turns either into both halves.
bool TPlaceEnCoups::SolutionExiste() const {
  for (std::int32_t p = 0; p < PlacesParSemaine(); ++p)
    for (const std::uint8_t d : {DemiA, DemiB})
      if (PlaceChoisissable(d, p)) return true;
  return false;
}

// Looks for places the step's course can take without lifting another. With remplir false, or when
// no place is free, the zones stay as they were.
bool TPlaceEnCoups::ChercherPlacesLibres(std::size_t etape, bool remplir) {
  TEtapeDeplacement& e = Etapes_[etape];
  if (e.PlacesLibres) return true;
  const TModelePlacement& m = Base_->Modele();
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  TEvaluation& ev = Base_->Calcul().Evaluation();
  // A free place may lie on the optional unavailabilities the window allows.
  const TRaisonsIgnoreesEvaluation raisons(ev, RaisonsIgnorees_);
  std::array<std::vector<bool>, 2> possible;
  for (std::uint8_t h = DemiA; h <= DemiB; ++h) {
    const TSemaines w = SemainesDuDemi(h);
    possible[h].assign(static_cast<std::size_t>(aucune), false);
    if (w == 0 || !ev.EvaluerCours(e.Cours, EvaluationSeule, w)) continue;
    for (std::int32_t p = 0; p < aucune; ++p)
      possible[h][static_cast<std::size_t>(p)] = ev.Valeurs().EstPossible(w, p);
  }
  // A course of every week needs the place free in both halves: with places 3 and 5 free in A, 5
  // and 8 in B, place 5 alone is kept, in both zones.
  const bool hebdo = m.Periode[e.Cours] == SemaineAB;
  std::array<std::vector<bool>, 2> libres = possible;
  if (hebdo)
    for (std::size_t p = 0; p < static_cast<std::size_t>(aucune); ++p)
      libres[0][p] = libres[1][p] = possible[0][p] && possible[1][p];
  const bool existe = std::any_of(libres.begin(), libres.end(), [](const std::vector<bool>& v) {
    return std::find(v.begin(), v.end(), true) != v.end();
  });
  if (remplir && existe) {
    for (std::size_t h = 0; h < 2; ++h) {
      e.Zones[h].assign(static_cast<std::size_t>(aucune), {});
      // The list must not be empty, since an empty one means the place is not offered; place 0
      // thus gets {0}, a place number and not a course.
      for (std::size_t p = 0; p < static_cast<std::size_t>(aucune); ++p)
        if (libres[h][p]) e.Zones[h][p] = {static_cast<std::uint32_t>(p)};
    }
    e.PlacesLibres = true;
  }
  return existe;
}

// Step 0 keeps the lists Chercher gave it. The second search depends on SolutionExiste rather than
// on the first one's result, because lists may be found that the free records cannot hold.
void TPlaceEnCoups::ChercherPlacesEtape() {
  const std::size_t i = Etape_();
  TEtapeDeplacement& e = Etapes_[i];
  if (i == 0 || e.PlacesLibres || ChercherPlacesLibres(i, true)) return;
  LancerRecherche(e.Cours, 1, e.Zones);
  if (!SolutionExiste()) LancerRecherche(e.Cours, 2, e.Zones);
}

// A course being lifted is taken out for the whole year, a course being placed is put in the
// evaluated weeks of its week kind.
void TPlaceEnCoups::Deplacer(std::uint32_t c, std::uint8_t etat, std::int32_t place,
                             std::uint8_t periode) {
  const TSemaines w = EstEtatPlace(etat) ? SemainesDuDemi(periode) : Hebdo::Annee;
  Base_->Calcul().Placer(c, etat, place, periode, w);
}

bool TPlaceEnCoups::Placer(std::uint8_t demi, std::int32_t place) {
  if (!PlaceChoisissable(demi, place)) return false;
  const TModelePlacement& m = Base_->Modele();
  TPlacement& placement = Base_->Calcul().Placement();
  // The request goes to the step's first placement; what no placement took
  // stays asked.
  placement.ReinitialisationFamilleDemandee = ReinitialiserFamilleDeplaces;
  // Called on both ways out of Placer, so that a request no placement took goes back to the
  // window's flag and does not linger in the engine.
  const auto reprendreDemande = [&] {
    ReinitialiserFamilleDeplaces = placement.ReinitialisationFamilleDemandee;
    placement.ReinitialisationFamilleDemandee = false;
  };
  const std::size_t i = Etape_();
  const std::uint8_t d = DemiDuChoix(demi);
  TEtapeDeplacement& e = Etapes_[i];
  const std::uint32_t c = e.Cours;
  // Both notes are taken before the first course is lifted: the refusal below and Annuler restore
  // from them.
  Points_[i] = placement.PointDeReprise();
  DeplacesAvant_[i] = CoursDeplaces_;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  std::vector<std::size_t> notes;
  if (!e.PlacesLibres) {
    const std::vector<std::uint32_t> liste = Liste(d, place);
    for (const std::uint32_t x : liste) {
      if (!m.EstCours(x)) continue;
      const auto libre = std::find_if(Etapes_.begin(), Etapes_.end(),
                                      [](const TEtapeDeplacement& r) { return r.Cours == 0; });
      // Checked by PlaceChoisissable: every course lifted has its record.
      if (libre == Etapes_.end()) break;
      // Place, week kind and state are copied before Deplacer changes them in the model.
      libre->Cours = x;
      libre->EtapeOrigine = static_cast<std::int32_t>(i);
      libre->PlaceDepart = m.Place[x];
      libre->PeriodeDepart = m.Periode[x];
      libre->EtatDepart = m.Etat[x];
      notes.push_back(static_cast<std::size_t>(libre - Etapes_.begin()));
      // The week kind is passed on unchanged, since the places later offered to this course depend
      // on it.
      Deplacer(x, NonPlace, aucune, m.Periode[x]);
      InsererTrie(CoursDeplaces_, x);
    }
  }
  // A course that was placed gets its former state back; one that was not becomes Pose.
  const std::uint8_t etat = EstEtatPlace(e.EtatDepart) ? e.EtatDepart : std::uint8_t{Pose};
  const std::uint8_t periode = d == DemiAB ? std::uint8_t{SemaineAB} : d;
  Deplacer(c, etat, place, periode);
  // The model itself tells whether the engine accepted the placing.
  if (m.Etat[c] != etat || m.Place[c] != place) {
    // The engine refused the place after all: the step is as it was.
    placement.RevenirA(Points_[i]);
    // Comes after the return to the trail point, which may raise the request again.
    reprendreDemande();
    for (const std::size_t n : notes) LibererEtape(Etapes_[n]);
    CoursDeplaces_ = DeplacesAvant_[i];
    return false;
  }
  reprendreDemande();
  std::erase(CoursDeplaces_, c);
  // Records are filled from the first free one, so the next record holds the next lifted course,
  // if there is one. The step number moves on before the search, which works on the current step.
  if (i + 1 < NombreEtapes && Etapes_[i + 1].Cours != 0) {
    ++EtapeCourante_;
    ChercherPlacesEtape();
  } else {
    Fini_ = true;
  }
  return true;
}

void TPlaceEnCoups::RemplacerListes(std::array<TZone, 2> zones) {
  TEtapeDeplacement& e = Etapes_[Etape_()];
  e.Zones = std::move(zones);
  // The new lists name courses to lift, not free places.
  e.PlacesLibres = false;
}

bool TPlaceEnCoups::DerniereEtape() const {
  const std::size_t i = Etape_();
  if (i + 1 >= NombreEtapes) return true;
  return Etapes_[i].PlacesLibres && Etapes_[i + 1].Cours == 0;
}

// Refused as well once the last step is placed. Example: step 0 lifted 12 and 15, and step 1 put
// 12 back by lifting 20; undoing step 1 frees the record of 20, makes 12 and 15 the lifted courses
// again, and returns to step 1 with its lists still in place.
bool TPlaceEnCoups::Annuler() {
  if (EtapeCourante_ == 0 || Fini_) return false;
  const std::size_t precedente = Etape_() - 1;
  // The trail brings every course the step moved back exactly: places,
  // week kinds, weeks and states.
  TPlacement& placement = Base_->Calcul().Placement();
  placement.RevenirA(Points_[precedente]);
  // A reset of the family the step made is asked again.
  if (placement.ReinitialisationFamilleDemandee) {
    ReinitialiserFamilleDeplaces = true;
    placement.ReinitialisationFamilleDemandee = false;
  }
  for (TEtapeDeplacement& e : Etapes_)
    if (e.Cours != 0 && e.EtapeOrigine == static_cast<std::int32_t>(precedente)) LibererEtape(e);
  CoursDeplaces_ = DeplacesAvant_[precedente];
  --EtapeCourante_;
  return true;
}

bool TPlaceEnCoups::Modifie() const {
  return Base_->Calcul().Placement().PointDeReprise() != Depart_;
}

// With nothing moved it succeeds without writing or marking the base modified.
bool TPlaceEnCoups::Terminer() {
  if (!Modifie()) return true;
  TGardePosition garde(WinCours::Unite());
  Xi::TJournal journal;
  // The parts of courses split off have no record of the model's number.
  std::vector<std::uint32_t> numeros;
  FormesDeLaBase::Numeros(Base_->Modele(), false, numeros);
  bool ecrit = ModeleDeLaBase::EcrirePlacements(Base_->Modele());
  for (const TEtapeDeplacement& e : Etapes_) {
    if (!ecrit) break;
    // Free records are passed over, as are courses with no record number in the tables.
    if (e.Cours == 0 || e.Cours >= numeros.size() || numeros[e.Cours] == 0 ||
        !WinCours::AllerAuCours(e.Cours))
      continue;
    if (WinCours::Unite().Tampon()->EstExtrait) continue;
    WinCours::Unite().Tampon()->EstExtrait = true;
    ecrit = Xi::Modifier(WinCours::Unite().Handle());
  }
  // The journal opened above spans the placements and the extraction marks, so a refusal at either
  // stage takes both back.
  if (!ecrit) {
    journal.Annuler();
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  return true;
}

}  // namespace zem
