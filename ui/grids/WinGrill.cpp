/*
 * Builds the rows of the open timetable grids, keeps them in step with the courses, and computes
 * their separators, titles, hatching and block information order. A grid owns one row per day plus
 * one floating block for the current course; setters on the grid fan out to the rows, which
 * recompute their own blocks. Open grids are listed in one shared list, through which a change to
 * a course reaches them as hide, add or remove, then show. The swap, failure, diagnosis and
 * course-weeks modes are linked, and turning one on or off may close others. Initialiser must run
 * first, because it resets the shared state and publishes the callbacks that other units use.
 */
#include "ui/grids/WinGrill.h"

#include <algorithm>
#include <cmath>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/repartition/WinRepar.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinParcoursRessource.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem {

namespace {

namespace RCR = WinRelationCoursRessource;

// RessourceConcernee and ClasserCoursDeLaVue ask about weeks 1 to 52, so their answer does not
// depend on the weeks a grid happens to show.
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

// Only the lowest bit of the disposition counts: 2 reads the same dimensions as 0, and 3 the same
// as 1.
const TypeGeometrieGrille& GeometrieGrille(int disposition = 0) {
  return WinPreference::DimensionsGrille(NetBase::BaseCourante, disposition & 1);
}

// The list holds plain pointers and owns no grid. A function static exists from its first use,
// whatever the order in which units start.
std::vector<TModeleGrilleZoom*>& Ouvertes() {
  static std::vector<TModeleGrilleZoom*> grilles;
  return grilles;
}

// The class of a student (its first class link); 0 for none.
std::uint32_t ClasseDeLEleve(std::uint32_t eleve) {
  // The walk works on the current student, so the unit has to be moved to this one first; the
  // guard puts the caller's position back on every return.
  TUniteTable& eleves = WinEleve::Unite();
  if (!eleves.Handle()) return 0;
  TGardePosition garde(eleves);
  if (!eleves.AllerA(eleve)) return 0;
  std::uint32_t classe = 0;
  WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(
      TGenreRessource::Classe,
      [&](TInfosRessourceParcourue& v) {
        // Answering true stops the walk, so a student with several class links gives the first one
        // met.
        classe = v.Numero;
        return true;
      },
      nullptr);
  return classe;
}

// A row's property set from the grid: the same value recomputes the row (so
// that owners refresh a row through it), another one goes through the row's
// setter.
template <class V, class L, class D>
void Regler(TZemJourneeRessource& ligne, const V& valeur, L lire, D definir) {
  if (valeur == (ligne.*lire)())
    ligne.Actualiser();
  else
    (ligne.*definir)(valeur);
}

}  // namespace

// ---------------------------------------------------------------------------
// The zoom grid's model

// A new grid is on the default calendar (none of the base's calendars):
// taking the first of them would refuse to swap, place or change on this
// grid every course of the other calendar and every course without one.
TModeleGrilleZoom::TModeleGrilleZoom() : semaines_(WinDomaine::SemainesSelectionnees) {}

// The grid leaves the open list before its rows go, so that no update sent through the list can
// reach a grid already half destroyed.
TModeleGrilleZoom::~TModeleGrilleZoom() {
  WinGrill::RetirerGrilleOuverte(this);
  LibererLignes();
}

// The floating block keeps a pointer to one of the rows, so it is released before them.
void TModeleGrilleZoom::LibererLignes() {
  blocCourant_.reset();
  lignes_.clear();
}

// The floating block is created without a row; PlacerBlocCourant gives it one when there is a
// current course to show.
void TModeleGrilleZoom::Construire() {
  CreerLignes(GeometrieGrille().NombreJours);
  blocCourant_ = std::make_unique<TBloc>(this, nullptr, GenreBloc::Courant);
}

// Row i covers day i of the grid and starts at place i times the places per day: with 10 places
// per day, the third row (i = 2) starts at place 20. Rows made earlier have their blocks hidden
// before they are destroyed.
void TModeleGrilleZoom::CreerLignes(int n) {
  for (auto& l : lignes_)
    if (l) l->MontrerBlocs(false);
  lignes_.clear();
  const std::int64_t ppj = GeometrieGrille().PlacesParJour;
  for (int i = 0; i < n; ++i) {
    auto ligne = std::make_unique<TZemJourneeRessource>(this);
    // The row enters the list before its setters run, so IndiceLigne already finds it if one of
    // them leads back to the grid.
    lignes_.push_back(std::move(ligne));
    TZemJourneeRessource& l = *lignes_.back();
    l.DefinirNombrePlaces(0, LongueurGrille());
    l.DefinirPlacesParJour(0, ppj);
    l.DefinirPremierePlace(0, i * ppj);
    // With partial updating the rows start inactive and wait for ActiverLignesEnVue to wake those
    // in view; otherwise they are active at once.
    l.DefinirActive(!ActualisationPartielle);
  }
}

// Rows count from 0. An index outside the list raises EListError rather than reading past the end,
// and the setters by row all rely on this check.
TZemJourneeRessource& TModeleGrilleZoom::Ligne(int i) const {
  if (i < 0 || i >= NombreLignes())
    throw EListError(Format("Indice de liste hors limites (%d)", static_cast<std::int64_t>(i)));
  return *lignes_[static_cast<std::size_t>(i)];
}

// In orientation 2 each day row is drawn as a column and the places run downwards. With 5 rows of
// 10 places and columns 40 wide, the panel is 200 wide in that orientation and 400 in the others.
int TModeleGrilleZoom::LargeurPanneau() const {
  return (OrientationGrille() == 2 ? NombreLignes() : LongueurGrille()) * LargeurColonne();
}

int TModeleGrilleZoom::HauteurPanneau() const {
  return (OrientationGrille() == 2 ? LongueurGrille() : NombreLignes()) * HauteurLigne();
}

// The pixel is relative to the visible part, so the first visible cell is added: with column 3
// first, columns 40 wide and x = 95, the result is 3 + 2 = column 5. Negative pixels count as 0, a
// zero cell size is taken as 1 to avoid dividing by zero, and the result is held inside the grid
// (0 when it is empty).
void TModeleGrilleZoom::CelluleDuPixel(int x, int y, int& colonne, int& ligne) const {
  const int colonnes = OrientationGrille() == 2 ? NombreLignes() : LongueurGrille();
  const int lignes = OrientationGrille() == 2 ? LongueurGrille() : NombreLignes();
  colonne = PremiereColonneVue() + std::max(x, 0) / std::max(LargeurColonne(), 1);
  ligne = PremiereLigneVue() + std::max(y, 0) / std::max(HauteurLigne(), 1);
  colonne = std::clamp(colonne, 0, std::max(colonnes - 1, 0));
  ligne = std::clamp(ligne, 0, std::max(lignes - 1, 0));
}

// Compares addresses, so a row of another grid, or a null one, gives -1. PlacerBlocCourant and
// InvaliderLigne use that to ignore foreign rows.
int TModeleGrilleZoom::IndiceLigne(const TLigneBlocs* ligne) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].get() == ligne) return static_cast<int>(i);
  return -1;
}

void TModeleGrilleZoom::DefinirGenreLigne(int i, std::uint8_t genre) {
  Regler(Ligne(i), genre, &TZemJourneeRessource::Genre, &TZemJourneeRessource::DefinirGenre);
}

// Sets the resource of one row and then decides what becomes of the selected course. That decision
// is taken on the row of the last day only, so when DefinirRessource runs through the rows it
// happens once, after the others already have their new resource.
void TModeleGrilleZoom::DefinirRessourceLigne(int i, std::uint32_t ressource) {
  TZemJourneeRessource& l = Ligne(i);
  if (WinGrill::Affichages.GrilleZoomActive) WinGrill::CacherBlocsCourants();
  Regler(l, ressource, &TZemJourneeRessource::Ressource, &TZemJourneeRessource::DefinirRessource);
  // The course selected in the last row stays selected when the resource
  // shown takes part in it.
  const std::vector<std::uint32_t> selection = CoursSelectionnes();
  if (!WinGrill::Affichages.GrilleZoomActive || l.Genre() == WinMulti::AffichageAucun ||
      l.Genre() == WinMulti::AffichageEleve || i != GeometrieGrille().NombreJours - 1 ||
      selection.size() != 1 || ressource == 0)
    return;
  const std::uint32_t cours = selection.front();
  const int liste = WinGrill::Affichages.GenreListeAffichee;
  // List kind 6 keeps the selection without asking whether the resource takes part in the course;
  // any other non-zero kind asks. A kept course is selected again only if it is failed or
  // unplaced, and otherwise the selection is left as it is.
  if (liste == 6 || (liste != 0 && RessourceConcernee(l, cours, false))) {
    TCours c{};
    if (WinCours::Unite().Handle() && WinCours::Unite().CopierArticle(cours, &c) &&
        (c.Etat == WinCours::EnEchec || c.Etat == WinCours::NonPlace)) {
      // The guard gives the course unit its position back after SelectionnerCours has run.
      TGardePosition garde(WinCours::Unite());
      SelectionnerCours(nullptr, cours, 0);
    }
    return;
  }
  // The selection is known to exist here, since a null one would have given an empty list and an
  // earlier return. The copy taken above still names the course after the reset, which lets its
  // blocks be redrawn against the emptied selection.
  WinRubri::ReinitialiserSelection(*Selection);
  ActualiserBlocsDesCours(selection);
}

void TModeleGrilleZoom::DefinirModeLigne(int i, std::uint8_t mode) {
  TZemJourneeRessource& l = Ligne(i);
  WinGrill::CacherBlocsCourants();
  Regler(l, mode, &TZemJourneeRessource::Mode, &TZemJourneeRessource::DefinirMode);
}

void TModeleGrilleZoom::DefinirSemainesLigne(int i, const TypeDomaineHebdomadaire& semaines) {
  Regler(Ligne(i), semaines, &TZemJourneeRessource::Semaines,
         &TZemJourneeRessource::DefinirSemaines);
}

// Regler cannot serve here because the first place is read and written with an extra index, but
// the rule is the same: an equal value recomputes the row.
void TModeleGrilleZoom::DefinirPremierePlaceLigne(int i, std::int64_t place) {
  TZemJourneeRessource& l = Ligne(i);
  if (place == l.PremierePlace(0))
    l.Actualiser();
  else
    l.DefinirPremierePlace(0, place);
}

void TModeleGrilleZoom::DefinirDateLigne(int i, TDateTime date) {
  Regler(Ligne(i), date, &TZemJourneeRessource::Date, &TZemJourneeRessource::DefinirDate);
}

std::uint8_t TModeleGrilleZoom::Genre() const {
  return lignes_.empty() ? 0 : lignes_.front()->Genre();
}

void TModeleGrilleZoom::DefinirGenre(std::uint8_t genre) {
  for (int i = 0; i < NombreLignes(); ++i) DefinirGenreLigne(i, genre);
}

// The floating block is hidden first, and its visibility at the end decides whether the
// course-weeks view stays open: if nothing has shown the block again meanwhile, the view closes.
void TModeleGrilleZoom::DefinirRessource(std::uint32_t ressource) {
  CacherBlocCourant();
  for (int i = 0; i < NombreLignes(); ++i) DefinirRessourceLigne(i, ressource);
  if (Selection && ressource != 0) MarquerBlocsDesCours(CoursSelectionnes());
  DefinirVueSemainesCours(blocCourant_ && blocCourant_->EstVisible());
}

std::uint8_t TModeleGrilleZoom::Mode() const {
  return lignes_.empty() ? SemaineAB : lignes_.front()->Mode();
}

// Unlike the other setters that go through the rows, this one skips rows already in the mode, so
// calling it with the same mode does not recompute them.
void TModeleGrilleZoom::DefinirMode(std::uint8_t mode) {
  for (int i = 0; i < NombreLignes(); ++i)
    if (Ligne(i).Mode() != mode) DefinirModeLigne(i, mode);
  MarquerBlocsDesCours(CoursSelectionnes());
}

std::uint8_t TModeleGrilleZoom::ModeAbsences() const {
  return lignes_.empty() ? 0 : lignes_.front()->ModeAbsences();
}

void TModeleGrilleZoom::DefinirModeAbsences(std::uint8_t mode) {
  for (auto& l : lignes_) l->DefinirModeAbsences(mode);
}

// semaines_ is the grid's own choice of weeks, to which the rows return when the course-weeks view
// closes. Rows already on these weeks are not recomputed.
void TModeleGrilleZoom::DefinirSemaines(const TypeDomaineHebdomadaire& semaines) {
  if (!(semaines == semaines_)) semaines_ = semaines;
  for (auto& l : lignes_)
    if (!(l->Semaines() == semaines)) l->DefinirSemaines(semaines);
}

void TModeleGrilleZoom::DefinirDate(TDateTime date) {
  for (int i = 0; i < NombreLignes(); ++i) DefinirDateLigne(i, date);
}

void TModeleGrilleZoom::DefinirFiltrageRessourcesLiees(bool valeur) {
  if (valeur == filtrageRessourcesLiees_) return;
  filtrageRessourcesLiees_ = valeur;
  ActualiserLignes();
}

// Gives the resource of the first worked day that is not a public holiday, and that of the first
// row when every day is one. Holidays can only be tested when the row shows a single week; with
// none or several, the row's resource is returned straight away.
std::uint32_t TModeleGrilleZoom::RessourceAffichee() const {
  if (lignes_.empty()) return 0;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  int rang = 0;
  for (int jour = 0; jour < 7; ++jour) {
    if (!infos.JoursOuvres[jour]) continue;
    // Rows exist for worked days only, so the row number advances on those alone: if day 0 is not
    // worked, day 1 is on row 0.
    const int r = rang++;
    if (r >= NombreLignes()) break;
    const TZemJourneeRessource& l = *lignes_[static_cast<std::size_t>(r)];
    if (l.Semaines().Cardinal() != 1) return l.Ressource();
    int semaine = 1;
    while (semaine <= 52 && !l.Semaines().Contient(semaine)) ++semaine;
    // Day 0 of week 1 is the first day of the year's calendar: week 3, day 2 falls 7 * 2 + 2 = 16
    // days after it. The floor drops any time of day from the starting date.
    const TDateTime date = std::floor(infos.DateDebutAnnee) + 7.0 * (semaine - 1) + jour;
    if (!WinJourFerie::EstJourFerie(date)) return l.Ressource();
  }
  return lignes_.front()->Ressource();
}

void TModeleGrilleZoom::ActualiserLignes() {
  for (auto& l : lignes_) l->Actualiser();
}

void TModeleGrilleZoom::RedessinerBlocs() {
  for (auto& l : lignes_)
    for (const auto& b : l->Blocs())
      if (b && b->Vue()) b->Vue()->Repeindre();
}

// BlocsContenantCours answers with positions counted from 1, hence the i - 1 here and in the two
// methods below.
void TModeleGrilleZoom::MontrerBlocsDuCours(std::uint32_t cours, bool visible) {
  for (auto& l : lignes_)
    for (const std::size_t i : WinMulti::BlocsContenantCours(cours, l->Blocs()))
      l->Blocs()[i - 1]->DefinirVisible(visible);
}

// The selection is read once, before the loops, so all the blocks are compared with the same list.
// MarquerBlocsDesCours makes the same walk and differs only in the flag given to the blocks.
void TModeleGrilleZoom::ActualiserBlocsDesCours(const std::vector<std::uint32_t>& cours) {
  const std::vector<std::uint32_t> selection = CoursSelectionnes();
  for (auto& l : lignes_)
    for (const std::uint32_t c : cours)
      for (const std::size_t i : WinMulti::BlocsContenantCours(c, l->Blocs()))
        l->Blocs()[i - 1]->ActualiserSelection(selection, true);
}

void TModeleGrilleZoom::MarquerBlocsDesCours(const std::vector<std::uint32_t>& cours) {
  const std::vector<std::uint32_t> selection = CoursSelectionnes();
  for (auto& l : lignes_)
    for (const std::uint32_t c : cours)
      for (const std::size_t i : WinMulti::BlocsContenantCours(c, l->Blocs()))
        l->Blocs()[i - 1]->ActualiserSelection(selection, false);
}

// A student's row is judged through the student's class, and a student without a class is
// concerned by no course. The protocol flag is passed on inverted; adding to and removing from
// rows set it, while redrawing and placing the floating block do not.
bool TModeleGrilleZoom::RessourceConcernee(const TZemJourneeRessource& ligne, std::uint32_t cours,
                                           bool protocole) const {
  if (ligne.Ressource() == 0 || !RCR::Unite().Handle()) return false;
  std::uint8_t genre = WinMulti::GenreDeLAffichage(ligne.Genre());
  std::uint32_t ressource = ligne.Ressource();
  if (ligne.Genre() == WinMulti::AffichageEleve) {
    genre = RCR::Classe;
    ressource = ClasseDeLEleve(ressource);
    if (ressource == 0) return false;
  }
  return RCR::RessourceConcerneeParCours(genre, ressource, cours, Annee, true, true, false,
                                         !protocole);
}

void TModeleGrilleZoom::AjouterCoursAuxLignes(std::uint32_t cours) {
  for (auto& l : lignes_)
    if (RessourceConcernee(*l, cours, true)) l->AjouterCours(cours);
}

void TModeleGrilleZoom::RetirerCoursDesLignes(std::uint32_t cours) {
  for (auto& l : lignes_)
    if (RessourceConcernee(*l, cours, true)) l->RetirerCours(cours);
}

void TModeleGrilleZoom::InvaliderLignesDuCours(std::uint32_t cours) {
  for (auto& l : lignes_)
    if (RessourceConcernee(*l, cours, false)) InvaliderLigne(*l);
}

void TModeleGrilleZoom::InvaliderLigne(const TLigneBlocs& ligne) {
  const int i = IndiceLigne(&ligne);
  const int n = static_cast<int>(ligne.NombrePlaces());
  if (i < 0 || n <= 0) return;
  if (OrientationGrille() == 2)
    InvaliderCellules(i, 0, i, n - 1);
  else
    InvaliderCellules(0, i, n - 1, i);
}

// Chooses the row for the floating block and says through placeConnue whether the course's place
// can be trusted as its position. When it is false, PlacerBlocCourant puts the block on the first
// place of the row.
TZemJourneeRessource* TModeleGrilleZoom::LigneDuBlocCourant(bool& placeConnue) const {
  placeConnue = true;
  int jour = 0;
  const std::int64_t ppj = std::max<std::int64_t>(GeometrieGrille().PlacesParJour, 1);
  const TCours* c = WinCours::Unite().Handle() ? WinCours::Unite().Tampon() : nullptr;
  if (c && WinCours::Unite().NumeroCourant() != 0 && c->MeilleurePlace >= 0 &&
      c->MeilleurePlace < GeometrieGrille().PlacesParSemaine) {
    // The day is the whole part of the best place over the places per day: place 23 with 10 per
    // day is day 2. It decides the row only when the grid has no cell selection.
    jour = static_cast<int>(c->MeilleurePlace / ppj);
  } else if (WinGrill::Affichages.PlanningAffiche && WinGrill::Services.JourPlanning) {
    placeConnue = false;
    jour = WinGrill::Services.JourPlanning(*this);
  }
  if (OptionSelection() == SelectionAucune)
    return jour >= 0 && jour < NombreLignes() ? lignes_[static_cast<std::size_t>(jour)].get()
                                              : nullptr;
  const int choisie = OrientationGrille() == 2 ? ColonneSelectionnee() : LigneSelectionnee();
  const int nombre = OrientationGrille() == 2 ? NombreColonnesGrille() : NombreLignesGrille();
  if (nombre <= 0 || lignes_.empty()) {
    placeConnue = false;
    return nullptr;
  }
  // The selected column or line counts from 1 as far as rows go: 3 means lignes_[2]. A 0, or a
  // number beyond the rows, falls back on the first row with the place unknown.
  if (choisie > 0 && choisie <= NombreLignes())
    return lignes_[static_cast<std::size_t>(choisie - 1)].get();
  placeConnue = false;
  return lignes_.front().get();
}

// Puts the current course in the floating block, on the row of the given block or, without one, on
// the row LigneDuBlocCourant chooses. The answer tells whether that row's resource takes part in
// the course. A false answer does not mean nothing changed: the block has already been emptied and
// may hold the course without a row.
bool TModeleGrilleZoom::PlacerBlocCourant(TBloc* bloc) {
  if (!blocCourant_) return false;
  blocCourant_->ViderCours();
  bool placeConnue = true;
  TZemJourneeRessource* ligne = nullptr;
  if (bloc) {
    const int i = IndiceLigne(bloc->Ligne);
    if (i >= 0) ligne = lignes_[static_cast<std::size_t>(i)].get();
  } else {
    ligne = LigneDuBlocCourant(placeConnue);
  }
  blocCourant_->Ligne = ligne;
  const std::uint32_t cours = WinCours::Unite().Handle() ? WinCours::Unite().NumeroCourant() : 0;
  if (cours == 0) return false;
  blocCourant_->AjouterCours(cours);
  if (!ligne) return false;
  if (!placeConnue) blocCourant_->DefinirPlace(static_cast<std::uint32_t>(ligne->PremierePlace()));
  return RessourceConcernee(*ligne, cours, false);
}

// Turning the swap mode on closes the course-weeks view and the failure mode; turning it off
// touches neither. This is what keeps the calls between the two mode setters from going round in
// circles.
void TModeleGrilleZoom::SetModeAffichageCoursPermutables(bool valeur) {
  if (valeur == permutables_) return;
  if (valeur) {
    DefinirVueSemainesCours(false);
    SetModeAffichageCoursEnEchec(false);
  }
  permutables_ = valeur;
  if (SurChangementModePermutation) SurChangementModePermutation(*this, valeur);
}

// Turning the failure mode on ends the swap mode, and turning it off ends the diagnosis with it.
// Either way the course-weeks view is closed before the flag changes and the listener is told.
void TModeleGrilleZoom::SetModeAffichageCoursEnEchec(bool valeur) {
  if (valeur)
    SetModeAffichageCoursPermutables(false);
  else
    SetModeAffichageDiagnosticEchec(false);
  DefinirVueSemainesCours(false);
  enEchec_ = valeur;
  if (SurChangementModeEchec) SurChangementModeEchec(*this, valeur);
}

// The rows must be recomputed after the flag has changed. Where the service can name the current
// resource of the course, the grid moves to it, kind before resource, which recomputes the rows on
// the way; without the service they are simply refreshed.
void TModeleGrilleZoom::SetModeAffichageDiagnosticEchec(bool valeur) {
  if (valeur == diagnostic_) return;
  diagnostic_ = valeur;
  if (WinGrill::Services.RessourceCouranteDuCours) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    if (WinGrill::Services.RessourceCouranteDuCours(genre, ressource)) {
      DefinirGenre(WinMulti::AffichageDuGenre(genre));
      DefinirRessource(ressource);
    }
  } else {
    ActualiserLignes();
  }
  if (SurChangementModeDiagnostic) SurChangementModeDiagnostic(*this, valeur);
}

void TModeleGrilleZoom::SetNumeroCoursSourcePermutation(std::uint32_t cours) {
  source_ = cours;
  if (SurChangementCoursSource) SurChangementCoursSource(*this, cours);
}

void TModeleGrilleZoom::SetNumeroCoursCiblePermutation(std::uint32_t cours) {
  cible_ = cours;
  if (SurChangementCoursCible) SurChangementCoursCible(*this, cours);
}

void TModeleGrilleZoom::DefinirVueSemainesCours(bool active) { ActiverVueSemaines(active); }

// Shows the grid on the weeks of the first selected course instead of its own, or goes back.
// Nothing happens when the state is already right, or on opening when no course is selected.
void TModeleGrilleZoom::ActiverVueSemaines(bool active) {
  if (active == vueSemainesCours_) return;
  if (active) {
    const std::vector<std::uint32_t> selection = CoursSelectionnes();
    if (selection.empty() || !WinCours::Unite().Handle()) return;
    SetModeAffichageCoursPermutables(false);
    vueSemainesCours_ = true;
    // The guard covers both the move to the viewed course and the walk made by
    // ClasserCoursDeLaVue, so the current course is the same afterwards.
    TGardePosition garde(WinCours::Unite());
    coursVue_ = selection.front();
    if (WinCours::Unite().AllerA(coursVue_))
      semainesCoursVue_ = WinCours::SemainesPeriodesCoursCourant(semaines_, false, false);
    ClasserCoursDeLaVue();
    // The order matters: courses that do not meet the new weeks leave while the rows are still on
    // the old ones, then the weeks change, then the newly met courses come in.
    WinGrill::ActualiserListeCoursDansGrilles(coursMasquesParVue_, false);
    // The rows are set directly rather than through the grid's DefinirSemaines, which would
    // overwrite semaines_ and lose the weeks to return to.
    for (auto& l : lignes_)
      if (!(semainesCoursVue_ == semaines_)) l->DefinirSemaines(semainesCoursVue_);
    WinGrill::ActualiserListeCoursDansGrilles(coursMontresParVue_, true);
    if (SurVueCoursChange) SurVueCoursChange(*this);
    return;
  }
  // Closing undoes the opening in reverse: the added courses leave, the rows take the grid's weeks
  // again, and the hidden courses come back. The two lists are emptied only after they have
  // served.
  WinGrill::ActualiserListeCoursDansGrilles(coursMontresParVue_, false);
  if (!lignes_.empty() && !(lignes_.front()->Semaines() == semaines_))
    for (auto& l : lignes_) l->DefinirSemaines(semaines_);
  WinGrill::ActualiserListeCoursDansGrilles(coursMasquesParVue_, true);
  vueSemainesCours_ = false;
  coursVue_ = 0;
  semainesCoursVue_ = TypeDomaineHebdomadaire{};
  coursMasquesParVue_.clear();
  coursMontresParVue_.clear();
  if (blocCourant_ && blocCourant_->Vue()) blocCourant_->Vue()->AuPremierPlan();
  if (SurVueCoursChange) SurVueCoursChange(*this);
}

// With a cell selection and the floating block on a row that has a resource, only the teaching
// courses of that resource are sorted; otherwise every course of the unit is a candidate. The
// walks move the current course, and it is the caller's guard that restores it.
void TModeleGrilleZoom::ClasserCoursDeLaVue() {
  coursMasquesParVue_.clear();
  coursMontresParVue_.clear();
  std::vector<std::uint32_t> candidats;
  if (OptionSelection() != SelectionAucune && blocCourant_ && blocCourant_->Ligne &&
      blocCourant_->Ligne->Ressource() != 0) {
    const TLigneBlocs& l = *blocCourant_->Ligne;
    RCR::ParcourirCoursDeRessource(
        WinMulti::GenreDeLAffichage(l.Genre()), l.Ressource(), WinCours::Enseignement,
        [&](void*) {
          candidats.push_back(WinCours::Unite().NumeroCourant());
          return false;
        },
        nullptr, true, true, false, Annee);
  } else {
    WinCours::Unite().Parcourir(0, [&] {
      candidats.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
  }
  WinGrill::ClasserCoursVueSemaines(coursVue_, candidats, semaines_, semainesCoursVue_,
                                    coursMasquesParVue_, coursMontresParVue_);
}

void TModeleGrilleZoom::CacherBlocCourant() {
  if (blocCourant_ && blocCourant_->EstVisible()) blocCourant_->DefinirVisible(false);
}

void TModeleGrilleZoom::SelectionnerCours(TBloc*, std::uint32_t, std::uint8_t) {}

// Returns a copy, so callers may reset the selection and still go through the courses it held. A
// grid without a selection gives an empty list, and Valeur counts from 1.
std::vector<std::uint32_t> TModeleGrilleZoom::CoursSelectionnes() const {
  std::vector<std::uint32_t> cours;
  if (!Selection) return cours;
  for (std::uint32_t i = 1; i <= Selection->Cours.Nombre; ++i)
    cours.push_back(Selection->Cours.Valeur(i));
  return cours;
}

// The view of the floating block is hidden while everything moves and shown again afterwards. The
// course-weeks view then follows the block: open if it was visible, closed if not.
void TModeleGrilleZoom::PositionnerTousLesBlocs() {
  const bool visible = blocCourant_ && blocCourant_->EstVisible();
  if (visible) blocCourant_->Vue()->DefinirVisible(false);
  if (blocCourant_) blocCourant_->Positionner();
  for (auto& l : lignes_) l->PositionnerBlocs();
  if (visible) blocCourant_->Vue()->DefinirVisible(true);
  DefinirVueSemainesCours(visible);
}

// With row 2 first in view and 3 rows visible, rows 2 to 4 become active and the others inactive.
// Without partial updating the rows were all made active at creation and are left alone.
void TModeleGrilleZoom::ActiverLignesEnVue() {
  if (!ActualisationPartielle) return;
  const bool colonnes = OrientationGrille() == 2;
  const int debut = colonnes ? PremiereColonneVue() : PremiereLigneVue();
  const int nombre = colonnes ? ColonnesVisibles() : LignesVisibles();
  for (int k = 0; k < NombreLignes(); ++k)
    Ligne(k).DefinirActive(k >= debut && k <= debut + nombre - 1);
}

// ---------------------------------------------------------------------------

namespace WinGrill {

// A null grid is ignored, and so is one already listed, since a double entry would make each
// course update run twice on it.
void AjouterGrilleOuverte(TModeleGrilleZoom* grille) {
  auto& g = Ouvertes();
  if (grille && std::find(g.begin(), g.end(), grille) == g.end()) g.push_back(grille);
}

// Removing a grid that is not listed changes nothing, so the destructor may call this whether or
// not the grid was ever opened.
void RetirerGrilleOuverte(TModeleGrilleZoom* grille) {
  auto& g = Ouvertes();
  g.erase(std::remove(g.begin(), g.end(), grille), g.end());
}

const std::vector<TModeleGrilleZoom*>& GrillesOuvertes() { return Ouvertes(); }

void ActualiserCoursDansGrilles(std::uint32_t cours, bool afficher) {
  // A grid may close while another is updated: each is taken again from the list.
  const std::vector<TModeleGrilleZoom*> grilles = Ouvertes();
  for (TModeleGrilleZoom* g : grilles) {
    if (std::find(Ouvertes().begin(), Ouvertes().end(), g) == Ouvertes().end()) continue;
    // The blocks are hidden before the course is added or removed and looked up again afterwards,
    // because the change may leave the course in different blocks.
    g->MontrerBlocsDuCours(cours, false);
    if (afficher)
      g->AjouterCoursAuxLignes(cours);
    else
      g->RetirerCoursDesLignes(cours);
    g->MontrerBlocsDuCours(cours, true);
    if (Services.ApresActualisationGrille) Services.ApresActualisationGrille(*g);
    if (g->SurCoursActualises) g->SurCoursActualises(*g);
  }
}

void ActualiserListeCoursDansGrilles(const std::vector<std::uint32_t>& cours, bool afficher) {
  for (const std::uint32_t c : cours) ActualiserCoursDansGrilles(c, afficher);
}

// The service, when set, takes over entirely. Otherwise the current selection is rebuilt with the
// weeks of the first open grid, or the whole year when none is open; zero numbers are skipped, and
// the change is signalled once at the end rather than for each course.
void SelectionnerCoursDansListe(const std::vector<std::uint32_t>& cours) {
  if (Services.SelectionnerCoursDansListe) {
    Services.SelectionnerCoursDansListe(cours);
    return;
  }
  const std::vector<TModeleGrilleZoom*>& grilles = Ouvertes();
  const TypeDomaineHebdomadaire semaines =
      grilles.empty() ? WinPeriode::AnneeComplete : grilles.front()->Semaines();
  TSelectionCours& s = WinRubri::SelectionCourante();
  WinRubri::ReinitialiserSelection(s);
  for (const std::uint32_t c : cours)
    if (c != 0) WinRubri::AjouterCoursASelection(c, false, s, semaines);
  WinRubri::SignalerFicheCours(s, true);
}

void ActualiserToutesLesGrilles() {
  const std::vector<TModeleGrilleZoom*> grilles = Ouvertes();
  for (TModeleGrilleZoom* g : grilles) g->ActualiserLignes();
}

void CacherBlocsCourants() {
  const std::vector<TModeleGrilleZoom*> grilles = Ouvertes();
  for (TModeleGrilleZoom* g : grilles) g->CacherBlocCourant();
}

void ActualiserBlocsDansGrilles(const std::vector<std::uint32_t>& cours) {
  const std::vector<TModeleGrilleZoom*> grilles = Ouvertes();
  for (TModeleGrilleZoom* g : grilles) g->ActualiserBlocsDesCours(cours);
}

// Sorts candidates by whether they meet the grid's weeks and the viewed course's weeks. With a
// grid on weeks 1 to 10 and a course on 12 to 14, a candidate in week 5 is to hide, one in week 13
// to show, and one in both 5 and 13 goes in neither list. Results are appended to the lists, which
// the caller empties.
void ClasserCoursVueSemaines(std::uint32_t coursVue, const std::vector<std::uint32_t>& candidats,
                             const TypeDomaineHebdomadaire& semainesGrille,
                             const TypeDomaineHebdomadaire& semainesCours,
                             std::vector<std::uint32_t>& masques,
                             std::vector<std::uint32_t>& montres) {
  if (!WinCours::Unite().Handle()) return;
  for (const std::uint32_t numero : candidats) {
    TCours c{};
    if (!WinCours::Unite().CopierArticle(numero, &c) || c.StatutCours != WinCours::Enseignement)
      continue;
    // The children of the viewed course are left as they are, neither hidden nor shown.
    if (c.Parente == WinCours::CoursFils && c.CoursPere == coursVue) continue;
    const bool grille = !(c.DomaineCours * semainesGrille).Vide();
    const bool vue = !(c.DomaineCours * semainesCours).Vide();
    if (grille && !vue)
      masques.push_back(numero);
    else if (vue && !grille)
      montres.push_back(numero);
  }
}

// ---- Day-grid routines

int TypeSeparation(int placeDuJour, int periode, int debutApresMidi) {
  if (periode <= 0) return 0;
  if (debutApresMidi != 0 && placeDuJour >= debutApresMidi) placeDuJour -= debutApresMidi;
  const int r = placeDuJour % periode;
  if (r == 0) return 0;
  return r == periode / 2 ? 1 : 2;
}

// 0 means that hours are counted from the start of the day without a break; TypeSeparation and
// RemplirTitresLignes both read it that way.
int DebutApresMidi() {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  return infos.HeuresPleinesApresPause ? infos.DemiPension.FinDemiPension : 0;
}

// The place is counted from the start of the week and split into day and place of the day. The
// midday gap between the two half-days is off only when both are: with a gap from 8 to 12, place
// 10 stays worked if just the morning is off. A day beyond the eight flags counts as worked.
bool DemiJourneeNonOuvree(std::int64_t place, std::int32_t base) {
  const TypeInfosBase& infos = WinPreference::InfosBase(base);
  const std::int64_t ppj = WinPreference::DimensionsGrille(base, 0).PlacesParJour;
  if (ppj <= 0 || place < 0) return false;
  const std::int64_t s = place % ppj, d = place / ppj;
  if (d >= 8) return false;
  const bool matin = infos.MatinsNonTravailles[d] != 0;
  const bool apresMidi = infos.ApresMidisNonTravailles[d] != 0;
  const std::int64_t e = infos.DemiPension.DebutDemiPension, f = infos.DemiPension.FinDemiPension;
  return (s < e && matin) || (s >= f && apresMidi) || (matin && apresMidi);
}

// Counts the places DemiJourneeNonOuvree refuses. For a day wholly off, the morning, afternoon and
// midday gap add up to e + (ppj - f) + (f - e) = ppj, so the gap is counted once and only then.
std::int32_t NombrePlacesNonOuvrees(std::int32_t base) {
  const TypeInfosBase& infos = WinPreference::InfosBase(base);
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(base, 0);
  const std::int32_t ppj = g.PlacesParJour;
  const std::int32_t e = infos.DemiPension.DebutDemiPension, f = infos.DemiPension.FinDemiPension;
  const std::int32_t jours = std::clamp<std::int32_t>(g.NombreJours, 0, 8);
  std::int32_t n = 0;
  for (std::int32_t d = 0; ppj > 0 && d < jours; ++d) {
    const bool matin = infos.MatinsNonTravailles[d] != 0;
    const bool apresMidi = infos.ApresMidisNonTravailles[d] != 0;
    if (matin) n += e;
    if (apresMidi) n += ppj - f;
    if (matin && apresMidi) n += f - e;
  }
  return n;
}

// The range of the base is tested first, since it is then used as an index.
bool LibellesPlacesAlloues() {
  const std::int32_t base = NetBase::BaseCourante;
  return base >= 0 && base < NetBase::NombreBases &&
         !WinOuverture::DonneesBases[static_cast<std::size_t>(base)].Horaires1.empty();
}

namespace {

bool HeuresEntieres() { return WinPreference::InfosBaseCourante().OptionAffichageGrille != 0; }

// The label of an hour of the day, when shown on the screen.
std::string LibelleHeure(int heure) {
  const std::vector<TSequenceHoraire>& s = WinPreference::SequencesHoraires(NetBase::BaseCourante);
  if (heure < 0 || heure >= static_cast<int>(s.size()) ||
      !s[static_cast<std::size_t>(heure)].AfficheEcran)
    return {};
  return s[static_cast<std::size_t>(heure)].Libelle.str();
}

}  // namespace

// With one place per hour each line carries its own hour label, which is the case where the title
// belongs in the middle of the line.
bool TitresCentres(int disposition) {
  return GeometrieGrille(disposition).PlacesParHeure == 1 && HeuresEntieres();
}

// Titles are appended to the list. With whole hours there is one entry per line, blank except on
// the line carrying the hour's label; with place times there is one more entry than lines, for the
// end of the last place.
void RemplirTitresLignes(std::vector<std::string>& liste, int nombreLignes, int disposition) {
  nombreLignes = std::max(nombreLignes, 1);
  const TypeGeometrieGrille& g = GeometrieGrille(disposition);
  if (HeuresEntieres()) {
    const int pph = std::max(g.PlacesParHeure, 1);
    const int frontiere = DebutApresMidi();
    const bool decale = frontiere != 0 && frontiere % pph != 0;
    const int premiereDecalee = (frontiere / pph) * pph + 1;
    const int rangTitre = (frontiere % pph + pph / 2) % pph;
    for (int k = 0; k < nombreLignes; ++k) {
      const int heure = k / pph;
      std::string titre;
      if (decale && k >= premiereDecalee) {
        if (k % pph == rangTitre && heure >= 1 && heure <= g.NombreHeures - 1)
          titre = LibelleHeure(heure - 1);
      } else if (k % pph == pph / 2) {
        titre = LibelleHeure(heure);
      }
      liste.push_back(titre);
    }
    return;
  }
  const WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  // The last turn goes one past the lines and reads the other list of times at the last place: for
  // 10 lines, entry 10 comes from Horaires2[9]. Places without a time, or not meant for the
  // screen, keep a blank title so that entries stay aligned with lines.
  for (int k = 0; k <= nombreLignes; ++k) {
    std::string titre;
    if (k < nombreLignes) {
      if (k < static_cast<int>(d.Horaires1.size()) &&
          d.Horaires1[static_cast<std::size_t>(k)].AfficheEcran)
        titre = d.Horaires1[static_cast<std::size_t>(k)].Heure.str();
    } else if (k - 1 < static_cast<int>(d.Horaires2.size())) {
      titre = d.Horaires2[static_cast<std::size_t>(k - 1)].Heure.str();
    }
    liste.push_back(titre);
  }
}

std::vector<std::string> TitresColonnes(int disposition) {
  std::vector<std::string> titres;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // As many as the grid has days (the worked flags of a base not read yet
  // may hold more).
  const auto jours =
      static_cast<std::size_t>(std::max(GeometrieGrille(disposition).NombreJours, 0));
  for (int jour = 0; jour < 7 && titres.size() < jours; ++jour) {
    if (!infos.JoursOuvres[jour]) continue;
    std::string nom;
    WinJoursOuvres::NomDuJour(jour, true, nom);
    titres.push_back(nom);
  }
  return titres;
}

// Computes the diagonal strokes that hatch a rectangle, one set per colour, at most five. A colour
// without stroke still keeps its rank, so the others do not move. The start depends on the cell's
// column and line, which lets the caller adjust how strokes meet between neighbouring cells.
std::vector<TTraitHachure> TraitsHachures(const TRectangle& r, int periode,
                                          const std::vector<std::uint32_t>& couleurs, int colonne,
                                          int ligne, int origine, int decalageColonne,
                                          int decalageLigne) {
  std::vector<TTraitHachure> traits;
  const int l = r.Largeur(), h = r.Hauteur();
  if (periode <= 0 || l <= 0 || h <= 0) return traits;
  const bool cinq = couleurs.size() > 3;
  for (std::size_t i = 0; i < couleurs.size() && i < 5; ++i) {
    if (couleurs[i] == CouleurSansTrait) continue;
    // With a period of 12, three colours and no other shift, the starts are 3, 7 and 11, that is
    // four apart. Large starts are brought back by 12, or by 20 beyond three colours, and odd
    // lines begin one further.
    int depart =
        origine +
        ((ligne * decalageLigne + colonne * decalageColonne + 3 + 4 * static_cast<int>(i)) %
         periode);
    if (!cinq && depart >= 13) depart -= 12;
    if (cinq && depart > 20) depart -= 20;
    if (ligne % 2 != 0) ++depart;
    // Each stroke is two adjacent lines thick. The sum x + y is at most l + h - 2, at the bottom
    // right corner, so the loops stop there.
    for (int s = depart; s <= l + h - 2; s += periode)
      for (int t = s; t <= s + 1 && t <= l + h - 2; ++t) {
        // The line x + y = t, from the left or bottom edge to the top or right one.
        const int x0 = std::max(0, t - (h - 1)), x1 = std::min(l - 1, t);
        if (x0 > x1) continue;
        traits.push_back(
            {r.Left + x0, r.Top + (t - x0), r.Left + x1, r.Top + (t - x1), couleurs[i]});
      }
  }
  return traits;
}

// ---- The tables of the information of blocks

namespace {

// One row per kind, nine octets each. The first two octets are the places of the main information
// and the rest follow in order, which is the layout DefinirInfoPrincipaleBloc rewrites.
constexpr std::uint8_t DefautsInfos[5][9] = {
    {0, 2, 4, 0, 5, 6, 7, 8, 1}, {0, 1, 4, 0, 5, 6, 7, 8, 2},
    {0, 1, 4, 0, 5, 6, 7, 8, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0},  // parts: left as they are
    {0, 1, 2, 0, 5, 6, 7, 8, 4},
};

// The reference order is kept apart from the user's tables: choosing a main information rewrites a
// table but reads its codes from here, so none is lost from one choice to the next.
std::array<std::array<std::uint8_t, 9>, 5>& Reference() {
  static std::array<std::array<std::uint8_t, 9>, 5> reference{};
  return reference;
}

// The bounds are 2 tables, 5 rows and 9 octets. The number in the error is the position in the
// flat array, as OrdreInfosBlocs computes it.
void Verifier(int table, int ligne, int octet) {
  if (table < 0 || table > 1 || ligne < 0 || ligne > 4 || octet < 0 || octet > 8)
    throw EListError(Format("Indice de liste hors limites (%d)",
                            static_cast<std::int64_t>(table * 45 + ligne * 9 + octet)));
}

bool SitesPermis() {
  return WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0;
}

}  // namespace

// The result is a reference into the user's parameters, so assigning to it changes them directly.
// Table 1, row 4, octet 8 is 45 + 36 + 8 = 89, the last of the 90.
std::uint8_t& OrdreInfosBlocs(int table, int ligne, int octet) {
  Verifier(table, ligne, octet);
  return WinParametreUtilisateur::Parametres()
      .AffichageBlocs[static_cast<std::size_t>(table * 45 + ligne * 9 + octet)];
}

std::uint8_t& OrdreInfosBlocsReference(int ligne, int octet) {
  Verifier(0, ligne, octet);
  return Reference()[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(octet)];
}

// Row 3 keeps whatever the caller's array holds, in both tables.
void OrdreInfosBlocsParDefaut(std::array<std::uint8_t, 90>& octets) {
  for (int table = 0; table < 2; ++table)
    for (int ligne = 0; ligne < 5; ++ligne) {
      if (ligne == 3) continue;
      for (int octet = 0; octet < 9; ++octet)
        octets[static_cast<std::size_t>(table * 45 + ligne * 9 + octet)] =
            DefautsInfos[ligne][octet];
    }
}

// The reference comes from table 1, without row 3. Octet 8 is not copied, and
// DefinirInfoPrincipaleBloc reads only octets 1 to 7 of the reference.
void CopierOrdreInfosBlocs() {
  for (const int ligne : {0, 1, 2, 4})
    for (int octet = 0; octet < 8; ++octet)
      OrdreInfosBlocsReference(ligne, octet) = OrdreInfosBlocs(1, ligne, octet);
}

// The defaults must be written first, because the reference is copied from the user's table.
void InitialiserOrdreInfosBlocs() {
  OrdreInfosBlocsParDefaut(WinParametreUtilisateur::Parametres().AffichageBlocs);
  CopierOrdreInfosBlocs();
}

// Puts an information at the head of the current kind's row and rebuilds the rest from the
// reference. With a reference row 0, 2, 4, 0, 5, 6, 7, 8, choosing 4 with sites allowed gives 0,
// 4, 2, 5, 6, 7, 8, 0, 0.
void DefinirInfoPrincipaleBloc(std::uint8_t info, int table) {
  const int ligne = std::min<int>(GenreAffichageInfos, 4);
  if (info != 0) {
    OrdreInfosBlocs(table, ligne, 1) = info;
    OrdreInfosBlocs(table, ligne, 0) = 0;
  } else {
    // An info of 0 moves the present head from octet 1 to octet 0, where it stays remembered; it
    // is then the code left out of the rest. A second call with 0 finds octet 1 empty and keeps
    // octet 0.
    if (OrdreInfosBlocs(table, ligne, 1) != 0) {
      OrdreInfosBlocs(table, ligne, 0) = OrdreInfosBlocs(table, ligne, 1);
      OrdreInfosBlocs(table, ligne, 1) = 0;
    }
    info = OrdreInfosBlocs(table, ligne, 0);
  }
  std::vector<std::uint8_t> codes;
  for (int octet = 1; octet <= 7; ++octet) {
    const std::uint8_t code = OrdreInfosBlocsReference(ligne, octet);
    // A 0 in the reference is an empty slot, and the head must not appear twice. Code 5, the site,
    // is left out when the base does not allow changes of site.
    if (code == 0 || code == info || (code == 5 && !SitesPermis())) continue;
    codes.push_back(code);
  }
  for (int octet = 2; octet < 9; ++octet)
    OrdreInfosBlocs(table, ligne, octet) = static_cast<std::size_t>(octet - 2) < codes.size()
                                               ? codes[static_cast<std::size_t>(octet - 2)]
                                               : 0;
}

// Where a planning is shown and sites are not allowed, a row headed by the site takes its next
// information as head instead.
void AjusterOrdreInfosBlocs() {
  if (!Affichages.PlanningAffiche || SitesPermis()) return;
  const std::uint8_t genre = GenreAffichageInfos;
  for (const int ligne : {0, 2, 4})
    if (OrdreInfosBlocs(1, ligne, 0) == 5 || OrdreInfosBlocs(1, ligne, 1) == 5) {
      // DefinirInfoPrincipaleBloc finds its row through this global, so it is set for each row in
      // turn and given back its value after the loop.
      GenreAffichageInfos = static_cast<std::uint8_t>(ligne);
      DefinirInfoPrincipaleBloc(OrdreInfosBlocs(1, ligne, 2), 1);
    }
  GenreAffichageInfos = genre;
}

void Initialiser() {
  Crochets::Declarer("WinGrill::Services", "zem_ui_grids", Services,
                     {
                         ZEM_CROCHET(TServices, ApresActualisationGrille, "FicAffPlanning"),
                         ZEM_CROCHET(TServices, JourPlanning, "FicAffPlanning"),
                         ZEM_CROCHET_PROVISOIRE(TServices, RessourceCouranteDuCours),
                         ZEM_CROCHET(TServices, DifferePreciserParProfesseur, "FicMenusOperations"),
                         ZEM_CROCHET(TServices, SelectionnerCoursDansListe, "WinAffCours"),
                     });
  // The services start empty and are filled by other units, so this has to come before any of them
  // sets its own.
  Services = {};
  ClicDansGrille = false;
  CoursSelectionnePlace = false;
  AfficherPartiesDansClasses = AfficherClassesDansParties = true;
  AfficherPartiesDansClassesAbsences = AfficherClassesDansPartiesAbsences = true;
  Affichages = {};
  GenreAffichageInfos = 0;
  Ouvertes().clear();
  // From here on, other units reach this one through these two callbacks, which Finaliser
  // withdraws.
  WinParametreUtilisateur::Services.AffichageBlocsParDefaut = &OrdreInfosBlocsParDefaut;
  WinRepar::ServicesGrilles.ActualiserCoursDansGrilles = &ActualiserCoursDansGrilles;
  InitialiserOrdreInfosBlocs();
}

void Finaliser() {
  Services = {};
  WinParametreUtilisateur::Services.AffichageBlocsParDefaut = {};
  WinRepar::ServicesGrilles.ActualiserCoursDansGrilles = {};
  // Only the list is emptied; the grids belong to their owners and are not destroyed here.
  Ouvertes().clear();
}

}  // namespace WinGrill
}  // namespace zem
