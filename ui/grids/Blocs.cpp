/*
 * Keeps a timetable block in step with the courses it holds and with its place on the grid. A
 * change to the sorted course list goes through ActualiserDepuisCours, which derives place,
 * duration and week from the course records, and then Positionner turns these into a rectangle for
 * the view. The strip of buttons refers to courses by their position in that list, counted from 1,
 * so selection methods translate course numbers with PositionCours. The functions of the Blocs
 * namespace read the course table and do the geometry and sorted-list work for both classes.
 */
#include "ui/grids/Blocs.h"

#include <algorithm>
#include <limits>

#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "ui/grids/AffichagesGrilles.h"

namespace zem {

using Blocs::CopierCours;
using Blocs::PlacesParSemaine;

// ---------------------------------------------------------------------------
// The strip of buttons

void TBlocBoutons::DefinirNombre(int n, bool vertical) {
  NombreBoutons = n;
  // Affiches is kept non-empty so that the block has a course to show; position 1 is the fallback
  // here and in the selection methods.
  if (Affiches.empty()) Affiches = {1};
  CalculerCapacite(vertical);
}

void TBlocBoutons::DefinirZone(const TRectangle& zone, bool vertical) {
  if (zone == Zone) return;
  Zone = zone;
  CalculerCapacite(vertical);
}

// Buttons are square, so the strip's length divided by its thickness gives how many fit. A strip
// 100 long and 20 thick holds 5; with 8 courses it scrolls, the two end buttons become arrows and
// 3 show courses. PremierAffiche is then held to at most 8 - 5 + 3 = 6, which shows courses 6, 7
// and 8. A strip without thickness counts as having room for all, so it does not scroll.
void TBlocBoutons::CalculerCapacite(bool vertical) {
  const int epaisseur = vertical ? Zone.Right : Zone.Bottom;
  const int longueur = vertical ? Zone.Bottom : Zone.Right;
  NombreVisibles = epaisseur <= 0 ? std::numeric_limits<int>::max() : longueur / epaisseur;
  Defilement = NombreVisibles < NombreBoutons;
  if (!Defilement)
    PremierAffiche = 1;
  else if (NombreBoutons < NombreVisibles + PremierAffiche - 3)
    PremierAffiche = NombreBoutons - NombreVisibles + 3;
}

std::uint32_t TBlocBoutons::Affiche(int i) const {
  return i >= 1 && i <= NombreAffiches() ? Affiches[static_cast<std::size_t>(i - 1)] : 0;
}

std::uint32_t TBlocBoutons::PositionDuBouton(int i) const {
  if (i < 1) return 0;
  if (!Defilement) return i <= NombreBoutons ? static_cast<std::uint32_t>(i) : 0;
  if (i == 1 || i >= NombreVisibles) return 0;
  // Button 2 shows PremierAffiche itself, since button 1 is the back arrow: with PremierAffiche at
  // 4, buttons 2, 3 and 4 give positions 4, 5 and 6. A result of 0 for an arrow is what Presser
  // uses to recognise it.
  const int p = i + PremierAffiche - 2;
  return p >= 1 && p <= NombreBoutons ? static_cast<std::uint32_t>(p) : 0;
}

int TBlocBoutons::BoutonAuPoint(int x, int y, bool vertical) const {
  const int cote = vertical ? Zone.Largeur() : Zone.Hauteur();
  if (cote <= 0 || x < Zone.Left || x >= Zone.Right || y < Zone.Top || y >= Zone.Bottom) return 0;
  const int i = 1 + (vertical ? y - Zone.Top : x - Zone.Left) / cote;
  // The space after the last button belongs to no course and gives 0. With sides of 20, a point 45
  // pixels along the strip falls on button 3.
  return i <= std::min(NombreVisibles, NombreBoutons) ? i : 0;
}

std::uint32_t TBlocBoutons::Presser(int bouton, bool ctrl) {
  if (bouton < 1) return 0;
  const std::uint32_t p = PositionDuBouton(bouton);
  if (p == 0) {
    // An arrow: the strip moves back or on by one course, the last one
    // staying reachable.
    if (bouton == 1) {
      if (PremierAffiche >= 2) --PremierAffiche;
    } else if (NombreBoutons >= NombreVisibles + PremierAffiche - 2) {
      ++PremierAffiche;
    }
    return 0;
  }
  // A plain press makes this course the sole selection; with ctrl it is toggled, RetirerTrie
  // returning false when it was not yet selected. The position is returned even when the press has
  // just deselected it.
  if (!ctrl)
    Selectionnes = {p};
  else if (!Blocs::RetirerTrie(Selectionnes, p))
    Blocs::InsererTrie(Selectionnes, p);
  // Nothing selected: the block shows its first course besides those shown.
  if (Selectionnes.empty())
    Blocs::InsererTrie(Affiches, 1);
  else
    Affiches = Selectionnes;
  return p;
}

// ---------------------------------------------------------------------------
// The block

std::unique_ptr<TVueBloc> TGrilleBlocs::CreerVue(TBloc&) { return nullptr; }

// The kind and the single-information switch are set before CreerVue receives the block, so the
// view can read them as it is made. The base CreerVue returns null, and a block without a grid or
// a view still keeps its courses and state.
TBloc::TBloc(TGrilleBlocs* grille, TLigneBlocs* ligne, std::uint8_t genre)
    : Ligne(ligne), Grille(grille) {
  Forme.Genre = genre;
  if (!grille) return;
  Forme.UneSeuleInfo = grille->UneSeuleInfoGrille();
  vue_ = grille->CreerVue(*this);
  if (!vue_) return;
  vue_->DefinirVisible(false);
  if (genre == GenreBloc::OccupationGenante) vue_->ArrierePlan();
}

// The view is released while the block's other members still exist, as it was given a reference to
// the block.
TBloc::~TBloc() { vue_.reset(); }

std::uint32_t TBloc::Cours(int i) const {
  return i >= 1 && i <= NombreCours() ? cours_[static_cast<std::size_t>(i - 1)] : 0;
}

// Counts from 1 and gives -1 for a course that is not in the block; the halving search needs
// cours_ sorted without duplicates.
int TBloc::PositionCours(std::uint32_t cours) const {
  const auto it = std::lower_bound(cours_.begin(), cours_.end(), cours);
  return it != cours_.end() && *it == cours ? static_cast<int>(it - cours_.begin()) + 1 : -1;
}

// This setter and the two after it move the block only on a real change, and leave the initial and
// provisional values in Forme untouched.
void TBloc::DefinirEtat(std::uint8_t semaine) {
  if (semaine == Semaine) return;
  Semaine = semaine;
  Positionner();
}

void TBloc::DefinirPlace(std::uint32_t place) {
  if (place == Place) return;
  Place = place;
  Positionner();
}

void TBloc::DefinirDuree(std::uint32_t duree) {
  if (duree == Duree) return;
  Duree = duree;
  Positionner();
}

void TBloc::AjouterCours(std::uint32_t cours) {
  const auto it = std::lower_bound(cours_.begin(), cours_.end(), cours);
  if (it == cours_.end() || *it != cours) cours_.insert(it, cours);
  ActualiserDepuisCours();
}

void TBloc::AjouterListeCours(const std::vector<std::uint32_t>& cours) {
  std::vector<std::uint32_t> union_;
  // std::set_union needs both lists in ascending order, so the caller must pass a sorted list; a
  // course present in both is kept once.
  std::set_union(cours_.begin(), cours_.end(), cours.begin(), cours.end(),
                 std::back_inserter(union_));
  cours_ = std::move(union_);
  ActualiserDepuisCours();
}

// The result tells whether the block is now empty, also when the course was not in it. An emptied
// block keeps its last place and duration, as there is no course left to derive them from.
bool TBloc::RetirerCours(std::uint32_t cours) {
  const auto it = std::lower_bound(cours_.begin(), cours_.end(), cours);
  if (it == cours_.end() || *it != cours) return cours_.empty();
  cours_.erase(it);
  if (cours_.empty()) return true;
  ActualiserDepuisCours();
  return false;
}

void TBloc::ActualiserDepuisCours() {
  if (cours_.empty()) return;
  const std::int64_t pps = PlacesParSemaine();
  Blocs::TPlaceCours premier;
  TCours c{};
  // When the first course cannot be read, the block keeps its previous state.
  if (!CopierCours(cours_.front(), c) || !Blocs::PlaceDuCours(cours_.front(), premier)) return;
  std::int64_t place = premier.Place;
  std::int64_t duree = c.Duree;
  std::uint8_t semaine = c.Periode;
  std::int64_t initiale = 0;
  // A place past the week's last one means the course is not placed. The block then stands at the
  // course's best place, or at 0 if that is outside the week, while PlaceInitiale receives the
  // number of places in the week and so still tells that it was unplaced.
  if (place > pps - 1) {
    initiale = pps;
    place = c.MeilleurePlace >= 0 && c.MeilleurePlace < pps ? c.MeilleurePlace : 0;
    semaine = c.MeilleureSemaine;
    const std::uint8_t mode = Grille ? Grille->Mode() : SemaineAB;
    // On a grid showing one week, a course whose best week is the other one is moved to the week
    // shown: best week A on a week B grid gives B.
    if (semaine != SemaineAB && mode != SemaineAB && semaine != mode) semaine = mode;
  } else {
    // Placed courses are covered by one span: places 10 to 14 and 12 to 16 give place 10 and
    // duration 6. Courses whose weeks differ make the block cover both.
    std::int64_t fin = place + duree;
    for (std::size_t i = 1; i < cours_.size(); ++i) {
      Blocs::TPlaceCours p;
      if (!Blocs::PlaceDuCours(cours_[i], p)) continue;
      place = std::min(place, p.Place);
      if (fin < p.Place + p.Duree || fin >= pps) fin = p.Place + p.Duree;
      if (p.Semaine != semaine) semaine = SemaineAB;
    }
    duree = fin - place;
    initiale = place;
  }
  if (WinGrill::Affichages.IndisponibilitesSession) semaine = SemaineAB;
  Place = static_cast<std::uint32_t>(std::max<std::int64_t>(place, 0));
  Duree = static_cast<std::uint32_t>(std::max<std::int64_t>(duree, 0));
  Semaine = semaine;
  Forme.PlaceInitiale = static_cast<std::uint32_t>(initiale);
  Forme.PlaceProvisoire = Place;
  Forme.DureeInitiale = Duree;
  Forme.DureeProvisoire = static_cast<std::int32_t>(Duree);
  Forme.SemaineInitiale = Semaine;
  Forme.SemaineProvisoire = Semaine;
  Positionner();
}

void TBloc::Positionner() {
  if (!Grille || !Ligne || Grille->EnDestruction()) return;
  const std::int64_t pps = PlacesParSemaine();
  // A block outside the week, without duration or without a week keeps the bounds it had.
  if (Place >= pps || Duree == 0 || Semaine == SemaineAucune) return;
  const bool visible = EstVisible();
  if (visible) vue_->DefinirVisible(false);
  const int r = Grille->IndiceLigne(Ligne);
  const std::int64_t f0 = Ligne->PremierePlace(), n = Ligne->NombrePlaces();
  // Columns count from the line's first place: with 10 places from 20, place 23 is column 3. A
  // place the line does not show gives 10, one past its last column.
  const std::int64_t c =
      Place >= f0 && Place < f0 + n ? (Place - f0) % std::max<std::int64_t>(n, 1) : n;
  const int colonne = static_cast<int>(c), duree = static_cast<int>(Duree);
  Blocs::TGeometrieBloc g;
  g.Orientation = Grille->OrientationGrille();
  // Orientation 2 runs time down the grid, so line and column change roles in the call.
  g.Cellules = g.Orientation == 2 ? Grille->RectCellules(r, colonne, r, colonne + duree - 1)
                                  : Grille->RectCellules(colonne, r, colonne + duree - 1, r);
  g.DeuxSemaines = Ligne->Mode() == SemaineAB;
  g.Semaine = Semaine;
  bornes_ = Blocs::RectangleForme(g);
  if (vue_) vue_->DefinirBornes(bornes_.Left, bornes_.Top, bornes_.Largeur(), bornes_.Hauteur());
  Forme.Boutons.DefinirNombre(NombreCours(), g.Orientation == 2);
  if (visible) vue_->DefinirVisible(true);
}

void TBloc::DefinirVisible(bool visible) {
  if (!vue_ || vue_->EstVisible() == visible) return;
  vue_->DefinirVisible(visible);
  if (!Grille) return;
  // The current block shows and hides on its own terms: it repaints the lines of its first course
  // and comes to the front, without taking the grid's selection as other blocks do.
  if (this == Grille->BlocCourant()) {
    if (!visible) {
      Grille->DefinirVueSemainesCours(false);
      if (!cours_.empty()) Grille->InvaliderLignesDuCours(cours_.front());
    }
    if (Ligne) {
      const int r = Grille->IndiceLigne(Ligne);
      const int c = static_cast<int>((Ligne->PremierePlace() + Place) %
                                     std::max<std::int64_t>(Ligne->NombrePlaces(), 1));
      Forme.ColonneSaisie = Grille->OrientationGrille() == 2 ? r : c;
      Forme.LigneSaisie = Grille->OrientationGrille() == 2 ? c : r;
    }
    if (visible) {
      if (!cours_.empty()) Grille->InvaliderLignesDuCours(cours_.front());
      vue_->AuPremierPlan();
    }
    return;
  }
  if (!visible) return;
  if (Grille->AvecSelection()) SelectionnerCoursDeListe(Grille->CoursSelectionnes());
  // The current block is raised after the ghost, so it ends on top of both the ghost and the block
  // just shown.
  if (TBloc* fantome = Grille->BlocFantome(); fantome && fantome->EstVisible())
    fantome->vue_->AuPremierPlan();
  if (TBloc* courant = Grille->BlocCourant(); courant && courant->EstVisible())
    courant->vue_->AuPremierPlan();
}

void TBloc::ProprietesCommunes(bool& memePosition, bool& memeSemaine,
                               std::uint8_t& semaineCommune) const {
  // Each course is compared with the block's own span and week, not with its neighbours. Courses
  // at 10 to 14 and 12 to 16 in a block spanning 10 to 16 therefore do not share a position.
  memePosition = memeSemaine = true;
  semaineCommune = Semaine;
  if (cours_.size() <= 1) return;
  semaineCommune = SemaineAucune;
  for (const std::uint32_t numero : cours_) {
    Blocs::TPlaceCours p;
    if (!Blocs::PlaceDuCours(numero, p)) continue;
    if (p.Semaine == SemaineAB) semaineCommune = SemaineAB;
    if (p.Place != Place || p.Place + p.Duree != static_cast<std::int64_t>(Place + Duree))
      memePosition = false;
    if (p.Semaine != Semaine) memeSemaine = false;
  }
}

namespace {

bool ContientTrie(const std::vector<std::uint32_t>& triee, std::uint32_t v) {
  return std::binary_search(triee.begin(), triee.end(), v);
}

}  // namespace

bool TBloc::ActualiserSelection(const std::vector<std::uint32_t>& selection, bool repeindre) {
  std::vector<std::uint32_t> selectionnes;
  std::vector<std::uint32_t> triee = selection;
  std::sort(triee.begin(), triee.end());
  const auto tester = [&](std::uint32_t cours, std::uint32_t pere) {
    const int position = PositionCours(cours);
    // A child course also counts as selected when its father is in the selection, since the block
    // may hold the child while the selection names the father.
    if (position > 0 && (ContientTrie(triee, cours) || (pere != 0 && ContientTrie(triee, pere))))
      Blocs::InsererTrie(selectionnes, static_cast<std::uint32_t>(position));
  };
  for (const std::uint32_t numero : cours_) {
    TCours c{};
    if (!CopierCours(numero, c)) continue;
    if (c.Parente == WinCours::CoursPereDeFils) {
      for (const std::uint32_t f : Blocs::CoursFils(numero)) tester(f, numero);
    } else {
      tester(numero, c.Parente == WinCours::CoursFils ? c.CoursPere : 0);
    }
  }
  TBlocBoutons& b = Forme.Boutons;
  const std::vector<std::uint32_t> anciensAffiches = b.Affiches;
  const bool change = selectionnes != b.Selectionnes;
  b.Selectionnes = selectionnes;
  b.Affiches = selectionnes;
  // When the selection becomes empty, a single course on show stays on show instead of giving way
  // to the first one.
  if (selectionnes.empty() && anciensAffiches.size() == 1) b.Affiches = anciensAffiches;
  if (b.Affiches.empty()) b.Affiches = {1};
  const bool modifie = change || b.Affiches != anciensAffiches;
  if (modifie && repeindre) Repeindre();
  return modifie;
}

// Works from the list towards the block: a father is replaced by those of its children that the
// block holds. Unlike ActualiserSelection it forgets the course shown before, returning to the
// first when nothing matches, and repaints each time.
void TBloc::SelectionnerCoursDeListe(const std::vector<std::uint32_t>& liste) {
  TBlocBoutons& b = Forme.Boutons;
  b.Selectionnes.clear();
  for (const std::uint32_t numero : liste) {
    TCours c{};
    if (!CopierCours(numero, c)) continue;
    if (c.Parente == WinCours::CoursPereDeFils) {
      for (const std::uint32_t f : Blocs::CoursFils(numero))
        if (const int p = PositionCours(f); p > 0)
          Blocs::InsererTrie(b.Selectionnes, static_cast<std::uint32_t>(p));
    } else if (const int p = PositionCours(numero); p > 0) {
      Blocs::InsererTrie(b.Selectionnes, static_cast<std::uint32_t>(p));
    }
  }
  b.Affiches = b.Selectionnes.empty() ? std::vector<std::uint32_t>{1} : b.Selectionnes;
  Repeindre();
}

void TBloc::SelectionnerCours(std::uint32_t cours) {
  const int p = PositionCours(cours);
  if (p <= 0) return;
  // Only the course shown changes; the selected positions stay as they are.
  Forme.Boutons.Affiches = {static_cast<std::uint32_t>(p)};
  Repeindre();
}

// ---------------------------------------------------------------------------

namespace Blocs {

// On a line showing both weeks, a one-week block takes half the cells, week A first, each half
// going one pixel past the middle. For cells from 0 to 40 high, A gives 1 to 18 and B gives 20 to
// 37. With orientation 2 the halves lie side by side.
TRectangle RectangleForme(const TGeometrieBloc& g) {
  TRectangle r = g.Cellules;
  if (g.DeuxSemaines && g.Semaine != SemaineAB) {
    if (g.Orientation == 2) {
      const int milieu = (r.Left + r.Right) / 2;
      if (g.Semaine == SemaineA) r.Right = milieu + 1;
      if (g.Semaine == SemaineB) r.Left = milieu - 1;
    } else {
      const int milieu = (r.Top + r.Bottom) / 2;
      if (g.Semaine == SemaineA) r.Bottom = milieu + 1;
      if (g.Semaine == SemaineB) r.Top = milieu - 1;
    }
  }
  // Two pixels narrower and four lower than the cells.
  const int largeur = r.Right - r.Left - 2, hauteur = r.Bottom - r.Top - 4;
  return {r.Left + 1, r.Top + 1, r.Left + 1 + largeur, r.Top + 1 + hauteur};
}

// Number 0 stands for no course and is refused before the table is read, as is a table without a
// handle.
bool CopierCours(std::uint32_t numero, TCours& cours) {
  return numero != 0 && WinCours::Unite().Handle() &&
         WinCours::Unite().CopierArticle(numero, &cours);
}

std::vector<std::uint32_t> CoursFils(std::uint32_t pere) {
  std::vector<std::uint32_t> fils;
  if (!WinCours::Unite().Handle()) return fils;
  WinCours::ParcourirCoursFilsParIndex(pere, [&] {
    fils.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  return fils;
}

std::int64_t PlacesParSemaine() {
  return WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParSemaine;
}

void InsererTrie(std::vector<std::uint32_t>& liste, std::uint32_t valeur) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
  if (it == liste.end() || *it != valeur) liste.insert(it, valeur);
}

bool RetirerTrie(std::vector<std::uint32_t>& liste, std::uint32_t valeur) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
  if (it == liste.end() || *it != valeur) return false;
  liste.erase(it);
  return true;
}

bool PlaceDuCours(std::uint32_t cours, TPlaceCours& place) {
  TCours c{};
  if (!CopierCours(cours, c)) return false;
  place.Place = c.Place;
  place.Duree = c.Duree;
  place.Semaine = c.Periode;
  // A child's place counts from its father's: father at 20 and child at 2 give 22. When the father
  // is unplaced or unreadable, the child's own value is returned alone.
  if (c.Parente == WinCours::CoursFils) {
    TCours pere{};
    if (CopierCours(c.CoursPere, pere) && pere.Place >= 0 && pere.Place < PlacesParSemaine())
      place.Place += pere.Place;
  }
  return true;
}

// The halving is right only if a text that fits still fits when shortened. If 6 characters of 10
// fit, bas ends at 7, the first length that fails, and 6 are returned. The result is without the
// suffix, and is empty when even the suffix alone does not fit.
std::string DebutQuiTient(const std::string& texte, const std::string& suite,
                          const std::function<bool(const std::string&)>& tient) {
  if (tient(texte + suite)) return texte;
  // The first length that does not fit, by halving; the one before it fits.
  std::size_t bas = 0, haut = texte.size();
  while (bas < haut) {
    const std::size_t milieu = (bas + haut) / 2;
    if (tient(texte.substr(0, milieu) + suite))
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return texte.substr(0, bas == 0 ? 0 : bas - 1);
}

}  // namespace Blocs
}  // namespace zem
