/*
 * Turns the dragging of a block on a timetable grid into a new place, duration or week kind.
 * Commencer picks the kind of drag from the cursor, Deplacer updates the provisional values in the
 * block's Forme at each pointer move, and Terminer copies them to the block or Annuler drops them.
 * The course record is written by the later operations on the grid's current block, which run
 * inside one journal. While a drag lasts, EvaluerCoursProvisoire publishes the held block in
 * BlocTenu and, for a duration or week drag, lends the provisional values to the record while the
 * evaluation hook runs.
 */
#include "ui/grids/GlissementBloc.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "solver/base/PlacementManuelBase.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "ui/grids/WinGrill.h"

namespace zem::Glissement {

namespace {

namespace C = WinCours;

// The two axes of a grid: the time axis runs along the places of a row
// (down with orientation 2), the halves axis across it.
struct TAxes {
  // True when time runs downwards; each accessor below swaps columns and rows on it, so the drag
  // code is written once for both orientations.
  bool bas;
  explicit TAxes(const TModeleGrilleZoom& g) : bas(g.OrientationGrille() == 2) {}
  int T(int x, int y) const { return bas ? y : x; }
  int C(int x, int y) const { return bas ? x : y; }
  int& TDebut(TRectangle& r) const { return bas ? r.Top : r.Left; }
  int& TFin(TRectangle& r) const { return bas ? r.Bottom : r.Right; }
  int& CDebut(TRectangle& r) const { return bas ? r.Left : r.Top; }
  int& CFin(TRectangle& r) const { return bas ? r.Right : r.Bottom; }
  int TDebut(const TRectangle& r) const { return bas ? r.Top : r.Left; }
  int TFin(const TRectangle& r) const { return bas ? r.Bottom : r.Right; }
  int CDebut(const TRectangle& r) const { return bas ? r.Left : r.Top; }
  int TailleT(const TModeleGrilleZoom& g) const {
    return std::max(bas ? g.HauteurLigne() : g.LargeurColonne(), 1);
  }
  // At least 1, because Deplacement divides by it.
  int TailleC(const TModeleGrilleZoom& g) const {
    return std::max(bas ? g.LargeurColonne() : g.HauteurLigne(), 1);
  }
  // The cell under a pixel of the panel, as (time, across) coordinates.
  void Cellule(const TModeleGrilleZoom& g, int x, int y, int& temps, int& travers) const {
    int c = 0, l = 0;
    g.CelluleDuPixel(x, y, c, l);
    temps = bas ? l : c;
    travers = bas ? c : l;
  }
  TRectangle RectCellule(const TModeleGrilleZoom& g, int temps, int travers) const {
    const int c = bas ? travers : temps, l = bas ? temps : travers;
    return g.RectCellules(c, l, c, l);
  }
  // The held cell is kept as column and row, not as time and across, so that CadreMiroir can use
  // it on another grid without the axes.
  void Saisir(TFormeBloc& f, int temps, int travers) const {
    f.ColonneSaisie = bas ? travers : temps;
    f.LigneSaisie = bas ? temps : travers;
  }
  int TempsSaisi(const TFormeBloc& f) const { return bas ? f.LigneSaisie : f.ColonneSaisie; }
  int TraversSaisi(const TFormeBloc& f) const { return bas ? f.ColonneSaisie : f.LigneSaisie; }
  void RendreVisible(TModeleGrilleZoom& g, int temps, int travers) const {
    g.RendreCelluleVisible(bas ? travers : temps, bas ? temps : travers);
  }
};

const Traduction::TTexte Textes[] = {
    {"WinGrillModificationImpossible", "Modification impossible"},
};

// At least 1, since the result is used as a divisor to find the day of a place.
int PlacesParJour() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour, 1);
}

// A row index outside the grid counts as an empty row, which lets the callers go on without
// testing the index themselves.
int NombrePlacesLigne(const TModeleGrilleZoom& g, int indice) {
  return indice >= 0 && indice < g.NombreLignes() ? static_cast<int>(g.Ligne(indice).NombrePlaces())
                                                  : 0;
}

std::int64_t PremierePlaceLigne(const TModeleGrilleZoom& g, int indice) {
  return indice >= 0 && indice < g.NombreLignes() ? g.PremierePlaceLigne(indice) : 0;
}

// The frame over a cell takes the block's size, one pixel in from the
// cell's corner; a week-B block stands in the second half of a cell of a
// grid showing both weeks.
void CadreSurCellule(TFormeBloc& f, const TAxes& a, const TModeleGrilleZoom& g, const TBloc& b,
                     int temps, int travers) {
  TRectangle r = a.RectCellule(g, temps, travers);
  // One less than the middle, as the frame is then set one pixel in: a cell from 100 to 140 gives
  // 119, and the frame starts at 120.
  if (f.SemaineProvisoire == SemaineB && g.Mode() == SemaineAB)
    a.CDebut(r) = (a.CDebut(r) + a.CFin(r)) / 2 - 1;
  f.CadreProvisoire = {r.Left + 1, r.Top + 1, r.Left + 1 + b.Bornes().Largeur(),
                       r.Top + 1 + b.Bornes().Hauteur()};
}

// Works out the cell for the block's start from the pointer, keeps the block within its row and
// within one day, and returns true only when the place, row or week kind changed.
bool Deplacement(TBloc& b, TModeleGrilleZoom& g, int x, int y) {
  TFormeBloc& f = b.Forme;
  const TAxes a(g);
  // The inner max keeps the upper bound from falling below 0 on a tiny panel, which std::clamp
  // does not allow.
  int px = std::clamp(x, 0, std::max(g.LargeurPanneau() - 3, 0));
  int py = std::clamp(y, 0, std::max(g.HauteurPanneau(), 0));
  (a.bas ? py : px) -= 2;
  int tc = 0, cc = 0;
  a.Cellule(g, px, py, tc, cc);
  const int fj = PlacesParJour();
  const int duree = static_cast<int>(b.Duree);
  // The day under the pointer, which may differ from the day of the block's start once the grab
  // offset is taken away.
  const int jour = tc / fj;
  // Taking off the offset of the grab keeps the same part of the block under the pointer instead
  // of jumping its start there.
  int t = std::max(tc - f.DecalageSaisie, 0);
  // The week kind under the pointer, unless the block is of both weeks or
  // the grid shows one week only.
  std::uint8_t cible = SemaineAB;
  if (f.SemaineProvisoire != SemaineAB) {
    // Counts half cells from the panel's origin; odd ones are week B. With cells of 40 pixels,
    // pixel 65 gives 130 / 40 = 3, so week B.
    cible = (2 * a.C(px, py) / a.TailleC(g)) % 2 ? SemaineB : SemaineA;
    if (f.SemaineCible != SemaineAB) cible = f.SemaineCible;
  }
  const int longueur = NombrePlacesLigne(g, cc);
  // The bound at 0 comes last, so a block longer than its row starts at 0 rather than at a
  // negative place.
  t = std::max(std::min(t, longueur - duree), 0);
  const int precedente = a.TempsSaisi(f);
  // A block may not run over two days: with 10 places a day, 3 places from place 8 would end at
  // place 10, on the next day. If the pointer is still on the previous day the block stays put; on
  // an earlier day it is set against that day's end, for day 0 at 10 - 3 = 7.
  if (t / fj != (t + duree - 1) / fj) {
    const int jourPrecedent = precedente / fj;
    if (jour == jourPrecedent)
      t = precedente;
    else if (jour > jourPrecedent)
      t = fj * (jour + 1);
    else
      t = fj * (jour + 1) - duree;
    // Never a place outside the row: the block then stays where it was.
    if (t < 0 || t + duree > longueur) t = precedente;
  }
  if (t == precedente && cc == a.TraversSaisi(f) && cible == f.SemaineProvisoire) return false;
  a.Saisir(f, t, cc);
  // Scrolls to the leading edge: the last place when the block goes later, otherwise the first.
  a.RendreVisible(g, t > precedente ? t + duree - 1 : t, cc);
  f.PlaceProvisoire = static_cast<std::uint32_t>(PremierePlaceLigne(g, cc) + t);
  if (cc >= 0 && cc < g.NombreLignes()) b.Ligne = &g.Ligne(cc);
  // Set before the frame is laid, as CadreSurCellule reads it to choose the half of the cell.
  f.SemaineProvisoire = cible;
  CadreSurCellule(f, a, g, b, t, cc);
  return true;
}

// Moves the held edge across the halves of the cell and flips between the two week kinds the drag
// allows. The frame follows the pointer even when the result is false; true means that the week
// kind flipped.
bool DemiSemaine(TBloc& b, const TModeleGrilleZoom& g, int x, int y) {
  TFormeBloc& f = b.Forme;
  const TAxes a(g);
  const TRectangle& bornes = b.Bornes();
  const int w = a.TailleC(g), h = w / 2;
  int p = a.C(x, y) - a.CDebut(bornes);
  int bas = h;
  if (b.Semaine == SemaineAB && !f.CoteSaisi) bas = 2;
  // A week-B block is taken as starting half a cell in, so adding h measures p from the cell's
  // start; h is taken off again when the frame's edge is set.
  if (b.Semaine == SemaineB) {
    p += h;
    bas = 2;
  }
  int haut = w - 2;
  // Held by its start, a week-B frame cannot shrink past the middle of the cell.
  if (f.SemaineProvisoire == SemaineB && !f.CoteSaisi) haut /= 2;
  p = std::min(std::max(p, bas), haut);
  (f.CoteSaisi ? a.CFin(f.CadreProvisoire) : a.CDebut(f.CadreProvisoire)) =
      a.CDebut(bornes) + (b.Semaine == SemaineB ? p - h : p);
  bool basculer = false;
  // The flip comes a quarter of a cell beyond or before the middle. With a cell of 40, the end
  // edge turns week A into both weeks above 30 and back below 30; the start edge turns week B into
  // both below 10 and back above 10.
  switch (f.SemaineProvisoire) {
    case SemaineA:
      basculer = p > 3 * w / 4;
      break;
    case SemaineB:
      basculer = p < w / 4;
      break;
    case SemaineAB:
      basculer = f.SemaineAlternative == SemaineB ? p > w / 4 : p < 3 * w / 4;
      break;
    default:
      break;
  }
  // The swap keeps the kind just left as the alternative, so moving back returns to it.
  if (basculer) std::swap(f.SemaineProvisoire, f.SemaineAlternative);
  return basculer;
}

// Stretches the frame pixel by pixel but changes the provisional place and duration only by whole
// cells; the result tells whether these changed, not whether the frame did.
bool Duree(TBloc& b, TModeleGrilleZoom& g, int x, int y) {
  TFormeBloc& f = b.Forme;
  const TAxes a(g);
  // The upper bound is applied last, so BorneMax wins should the two ever cross, a case std::clamp
  // would leave undefined.
  const int c = std::min(std::max(a.T(x, y), f.BorneMin), f.BorneMax);
  (f.CoteSaisi ? a.TFin(f.CadreProvisoire) : a.TDebut(f.CadreProvisoire)) = c;
  int tp = 0, cp = 0;
  a.Cellule(g, x, y, tp, cp);
  a.RendreVisible(g, tp, a.TraversSaisi(f));
  // Each edge snaps to the cell boundary nearest to it.
  TRectangle r = f.CadreProvisoire;
  // Each edge is pulled in by half a cell before its cell is looked up. With cells of 20 starting
  // at multiples of 20, a frame from 45 to 98 is read at 55 and 88, cells 2 to 4, so 3 places; a
  // start at 52 is read at 62, cell 3, so 2 places.
  const int demi = a.TailleT(g) / 2;
  a.TDebut(r) += demi;
  a.TFin(r) -= demi;
  const int travers = a.CDebut(f.CadreProvisoire) + 1;
  int premier = 0, dernier = 0, inutile = 0;
  a.Cellule(g, a.bas ? travers : a.TDebut(r), a.bas ? a.TDebut(r) : travers, premier, inutile);
  a.Cellule(g, a.bas ? travers : a.TFin(r), a.bas ? a.TFin(r) : travers, dernier, inutile);
  // The row is the one held since Commencer, whatever row the pointer has strayed to.
  const auto place = static_cast<std::uint32_t>(PremierePlaceLigne(g, a.TraversSaisi(f)) + premier);
  const std::int32_t duree = std::max(dernier - premier + 1, 1);
  if (place == f.PlaceProvisoire && duree == f.DureeProvisoire) return false;
  f.PlaceProvisoire = place;
  f.DureeProvisoire = duree;
  return true;
}

// A course record as it was, written back without marking the base modified.
void Reecrire(const TCours& c, std::uint32_t numero) {
  // Leaves this course current, which is why Restaurer goes back to its remembered course only
  // after the last record.
  if (!C::AllerAuCours(numero)) return;
  *C::Unite().Tampon() = c;
  Xi::Modifier(C::Unite().Handle());
}

// The course's record place that puts it at an absolute place (a child's is
// counted from its parent's).
std::int32_t PlaceEnregistree(std::uint32_t cours, std::int64_t absolue) {
  // Only the difference between the absolute places is added: a child recorded at 5 and really at
  // 25 gets 8 for the absolute place 28. Gives 0 when the course cannot be read.
  TCours c{};
  Blocs::TPlaceCours reel;
  if (!Blocs::CopierCours(cours, c) || !Blocs::PlaceDuCours(cours, reel)) return 0;
  return static_cast<std::int32_t>(c.Place + (absolue - reel.Place));
}

// The weeks of the course's periods within the grid's weeks, and those of
// them of a week kind.
TypeDomaineHebdomadaire SemainesDuGenre(const TModeleGrilleZoom& g, std::uint8_t semaine) {
  // Works on the current course, so the callers go to it first. An empty result makes them stop
  // before changing anything.
  return C::SemainesPeriodesCoursCourant(g.Semaines(), false, true) *
         C::TSemainesParType::DeLaBase().DeType(semaine);
}

// The children of a parent moved back by the parent's shift, so that they
// keep their places in the week.
void DecalerFils(std::uint32_t pere, std::int32_t decalage) {
  // When a parent goes from 10 to 12, a child recorded at 3 becomes 1 and stays at 13 in the week.
  // The loop leaves another course current, so a caller that goes on with the parent must return
  // to it.
  if (decalage == 0) return;
  for (const std::uint32_t fils : Blocs::CoursFils(pere)) {
    if (!C::AllerAuCours(fils)) continue;
    C::Unite().Tampon()->Place -= decalage;
    if (!Xi::Modifier(C::Unite().Handle()))
      throw EZem(Traduction::Traduire("WinGrillModificationImpossible"));
  }
}

// A change of the course of the grid's current block, inside one journal:
// the open grids let the course go, the change runs with the course
// current, the grids take the course back. A failure undoes every change.
void AppliquerAuCours(std::uint32_t cours, const std::function<void()>& changer) {
  Xi::TJournal journal;
  WinGrill::CacherBlocsCourants();
  WinGrill::ActualiserCoursDansGrilles(cours, false);
  try {
    if (!C::AllerAuCours(cours)) throw EZem(Traduction::Traduire("WinGrillModificationImpossible"));
    // The change may throw to refuse: that is how a failed step inside it reaches the undo below.
    changer();
  } catch (...) {
    // Undone before the grids take the course back, so that they take it as it was.
    journal.Annuler();
    WinGrill::ActualiserCoursDansGrilles(cours, true);
    throw;
  }
  WinGrill::ActualiserCoursDansGrilles(cours, true);
  // Reached only by a change that went through; a failure has already been thrown on.
  UniteTable::SignalerBaseModifiee();
}

// The course of the grid's current block (0 when the block holds none).
std::uint32_t CoursDuBlocCourant(const TModeleGrilleZoom& g) {
  // A result other than 0 also proves that the grid has a current block, which the callers rely on
  // before reading it.
  const TBloc* b = g.BlocCourant();
  return b && b->NombreCours() > 0 ? b->Cours(1) : 0;
}

}  // namespace

int EpaisseurCadre(const TModeleGrilleZoom& g) {
  // A seventh of the smaller cell side, at most 4: a cell 20 high and 60 wide gives 2, and one
  // under 7 pixels gives 0.
  return std::min(std::min(g.HauteurLigne(), g.LargeurColonne()) / 7, 4);
}

// Wider than the frame itself, to be easier to grab: 4 gives 10, 2 gives 6, and 0 still leaves 2
// pixels.
int ZoneBord(int epaisseur) { return epaisseur + 2 * (epaisseur / 2 + 1); }

// Takes the pointer's position within the block and gives an arrow pointing where the edge under
// it may go. The half edges are tested first, so in a corner a week change wins over a change of
// duration.
int CurseurSurvol(const TFormeBloc& f, int orientation, int largeur, int hauteur, int x, int y) {
  const int z = ZoneBord(f.Epaisseur);
  const bool bas = orientation == 2;
  // Along the halves axis (left and right with places downwards) and the
  // time axis.
  const bool cFin = bas ? x >= largeur - z : y >= hauteur - z;
  const bool cDebut = bas ? x < z : y < z;
  const bool tDebut = bas ? y < z : x < z;
  const bool tFin = bas ? y >= hauteur - z : x >= largeur - z;
  const int vers = bas ? CurseurDroite : CurseurBas;     // towards the end side
  const int revers = bas ? CurseurGauche : CurseurHaut;  // towards the start side
  const int deuxSens = bas ? CurseurHautBas : CurseurGaucheDroite;
  const int avant = bas ? CurseurHaut : CurseurGauche;  // towards earlier places
  const int apres = bas ? CurseurBas : CurseurDroite;   // towards later places
  const std::uint8_t s = f.SemaineProvisoire;
  // The end edge of a both-weeks block can only come back, leaving week A; that of a week-A block
  // can only go out to both weeks.
  if (f.PeutPasserCoteFin && cFin && s != SemaineB) return s == SemaineAB ? revers : vers;
  if (f.PeutPasserCoteDebut && cDebut && s != SemaineA) return s == SemaineB ? revers : vers;
  if ((f.PeutEtendreDebut && f.PeutReduireDebut && tDebut) ||
      (f.PeutEtendreFin && f.PeutReduireFin && tFin))
    return deuxSens;
  // A start edge that can only extend and an end edge that can only shrink both move towards
  // earlier places; the next test is the opposite case.
  if ((f.PeutEtendreDebut && !f.PeutReduireDebut && tDebut) ||
      (!f.PeutEtendreFin && f.PeutReduireFin && tFin))
    return avant;
  if ((!f.PeutEtendreDebut && f.PeutReduireDebut && tDebut) ||
      (f.PeutEtendreFin && !f.PeutReduireFin && tFin))
    return apres;
  return CurseurDefaut;
}

// Answers for the current course: 0 extends the start, 1 shrinks it, 2 extends the end, 3 shrinks
// it. Any other side is refused, and so is a course whose status is not Enseignement.
bool RedimensionnementPossible(int cote) {
  const TCours* c = C::Unite().Tampon();
  if (!c || C::Unite().NumeroCourant() == 0 || c->StatutCours != C::Enseignement) return false;
  // A negative duration is brought to 0 first, as it would become a huge number once unsigned.
  const auto duree = static_cast<std::uint32_t>(std::max(c->Duree, 0));
  switch (cote) {
    case 0:
      return duree < C::DureeLimiteCoursCourant(-1, true, false);
    case 2:
      return duree < C::DureeLimiteCoursCourant(1, true, false);
    case 1:
    case 3:
      return duree > 1;
    default:
      return false;
  }
}

// Reads the current course, not the block, so the block's course must be made current beforehand.
// With no current course every permission ends up false.
void DefinirPermissions(TFormeBloc& f) {
  const TCours* c = C::Unite().Tampon();
  const bool cours = c && C::Unite().NumeroCourant() != 0;
  const std::uint8_t s = cours ? c->Periode : SemaineAucune;
  const auto peutPrendre = [&](std::uint8_t semaine) {
    return cours && !C::DomaineHorsSemaineCoursCourant(semaine);
  };
  // Passing the end side turns week A into both weeks, which needs week B to be open to the
  // course, or both weeks into week A, which needs week A; the start side mirrors this.
  f.PeutPasserCoteFin =
      (s == SemaineA && peutPrendre(SemaineB)) || (s == SemaineAB && peutPrendre(SemaineA));
  f.PeutPasserCoteDebut =
      (s == SemaineB && peutPrendre(SemaineA)) || (s == SemaineAB && peutPrendre(SemaineB));
  f.PeutEtendreDebut = RedimensionnementPossible(0);
  f.PeutReduireDebut = RedimensionnementPossible(1);
  f.PeutEtendreFin = RedimensionnementPossible(2);
  f.PeutReduireFin = RedimensionnementPossible(3);
}

TLimitesDuree LimitesDuCoursCourant() {
  // These limits are durations in places; Commencer turns them into pixel bounds for the held
  // edge.
  TLimitesDuree l;
  l.MinFin = static_cast<std::int32_t>(C::DureeLimiteCoursCourant(-1, false, false));
  l.MaxFin = static_cast<std::int32_t>(C::DureeLimiteCoursCourant(1, true, false));
  l.MinDebut = static_cast<std::int32_t>(C::DureeLimiteCoursCourant(1, false, false));
  l.MaxDebut = static_cast<std::int32_t>(C::DureeLimiteCoursCourant(-1, true, false));
  return l;
}

void Commencer(TBloc& b, TModeleGrilleZoom& g, int x, int y, int curseur,
               const TLimitesDuree& limites) {
  TFormeBloc& f = b.Forme;
  const TAxes a(g);
  const TRectangle& bornes = b.Bornes();
  f.EnDeplacement = true;
  f.Epaisseur = EpaisseurCadre(g);
  // Kept for Annuler, because Deplacement points the block at other rows as it goes.
  f.LigneAvantDeplacement = b.Ligne;
  int px = x, py = y;
  (a.bas ? py : px) -= 2;
  int tc = 0, cc = 0, tb = 0, inutile = 0;
  a.Cellule(g, px, py, tc, cc);
  a.Cellule(g, bornes.Left + 1, bornes.Top + 1, tb, inutile);
  // With a block starting at place 4 and the pointer on place 6, the offset is 2, which every
  // later move takes off again.
  f.DecalageSaisie = std::max(tc - tb, 0);
  const int t = tc - f.DecalageSaisie;
  // The cell kept is that of the block's start, not the pointer's; Deplacement reads it as the
  // previous place.
  a.Saisir(f, t, cc);
  f.PlaceProvisoire = static_cast<std::uint32_t>(PremierePlaceLigne(g, cc) + t);
  f.DureeProvisoire = static_cast<std::int32_t>(b.Duree);
  f.SemaineProvisoire = b.Semaine;
  CadreSurCellule(f, a, g, b, t, cc);
  const int z = ZoneBord(f.Epaisseur);
  // The cursors are tested by range, so the constants of the vertical arrows must stay next to
  // each other, and those of the horizontal ones too.
  const bool curseurTemps = a.bas ? curseur >= CurseurBas && curseur <= CurseurHautBas
                                  : curseur >= CurseurDroite && curseur <= CurseurGaucheDroite;
  const bool curseurMoities = a.bas ? curseur >= CurseurDroite && curseur <= CurseurGaucheDroite
                                    : curseur >= CurseurBas && curseur <= CurseurHautBas;
  if (curseurTemps) {
    // Genre is borrowed to tell Deplacer which drag is running; the block's own kind waits in
    // GenreSauve until Terminer or Annuler.
    f.GenreSauve = f.Genre;
    f.Genre = GenreBloc::DragDuree;
    f.CoteSaisi = a.T(x, y) - a.TDebut(bornes) >= z;
    const int cellule = a.TailleT(g), saisie = a.T(px, py);
    if (f.CoteSaisi) {
      // The fixed edge is the origin: with a start at 100, cells of 20 and limits of 1 to 4
      // places, the end may go from 120 to 178.
      f.BorneMin = a.TDebut(bornes) + limites.MinFin * cellule;
      f.BorneMax = a.TDebut(bornes) + limites.MaxFin * cellule - 2;
      a.TFin(f.CadreProvisoire) = saisie;
    } else {
      // The mirror case, counted back from the end: with an end at 160 and the same limits, the
      // start may go from 82 to 140.
      f.BorneMax = a.TFin(bornes) - limites.MinDebut * cellule;
      f.BorneMin = a.TFin(bornes) - limites.MaxDebut * cellule + 2;
      a.TDebut(f.CadreProvisoire) = saisie;
    }
  } else if (curseurMoities) {
    f.GenreSauve = f.Genre;
    f.Genre = GenreBloc::DragSemaine;
    f.CoteSaisi = a.C(x, y) - a.CDebut(bornes) >= z;
    // The second week kind of the drag: a single week can only grow to both, while both weeks
    // shrink to A from the end edge or to B from the start edge.
    f.SemaineAlternative = f.SemaineProvisoire != SemaineAB ? SemaineAB
                           : f.CoteSaisi                    ? SemaineA
                                                            : SemaineB;
  } else {
    // A move keeps the week kind of a grid showing one week only.
    f.SemaineCible = g.Mode();
  }
}

bool Deplacer(TBloc& b, TModeleGrilleZoom& g, int x, int y) {
  if (!b.Forme.EnDeplacement) return false;
  switch (b.Forme.Genre) {
    case GenreBloc::DragSemaine:
      return DemiSemaine(b, g, x, y);
    case GenreBloc::DragDuree:
      return Duree(b, g, x, y);
    default:
      return Deplacement(b, g, x, y);
  }
}

// Writes the provisional values to the block alone and tells which operation on the course, if
// any, is called for. A second call finds EnDeplacement false and gives Rien.
TFinGlissement Terminer(TBloc& b) {
  TFormeBloc& f = b.Forme;
  if (!f.EnDeplacement) return TFinGlissement::Rien;
  f.EnDeplacement = false;
  BlocTenu = {};
  f.CadreProvisoire = {};
  switch (f.Genre) {
    case GenreBloc::DragSemaine:
      f.Genre = f.GenreSauve;
      b.DefinirEtat(f.SemaineProvisoire);
      return f.SemaineProvisoire != f.SemaineInitiale ? TFinGlissement::Semaine
                                                      : TFinGlissement::Rien;
    case GenreBloc::DragDuree:
      f.Genre = f.GenreSauve;
      b.DefinirPlace(f.PlaceProvisoire);
      b.DefinirDuree(static_cast<std::uint32_t>(f.DureeProvisoire));
      // Comparing durations is enough, since the opposite edge is fixed and a moved start changes
      // the duration too.
      return f.DureeProvisoire != static_cast<std::int32_t>(f.DureeInitiale) ? TFinGlissement::Duree
                                                                             : TFinGlissement::Rien;
    default:
      // A move is reported as such even when the block is dropped where it was.
      b.DefinirPlace(f.PlaceProvisoire);
      b.DefinirEtat(f.SemaineProvisoire);
      return TFinGlissement::Deplacement;
  }
}

void Annuler(TBloc& b) {
  TFormeBloc& f = b.Forme;
  if (!f.EnDeplacement) return;
  f.EnDeplacement = false;
  // Emptied before the sheet's hook is called, so that the hook no longer finds a held block.
  BlocTenu = {};
  if (Services.ActualiserFicheCours) Services.ActualiserFicheCours();
  f.CadreProvisoire = {};
  // Only these two drags filled GenreSauve; after a plain move it must not be copied back.
  if (f.Genre == GenreBloc::DragSemaine || f.Genre == GenreBloc::DragDuree) f.Genre = f.GenreSauve;
  if (f.LigneAvantDeplacement) b.Ligne = f.LigneAvantDeplacement;
  // The block's own place, duration and week were not touched by the drag, so they serve as the
  // values to return to.
  f.PlaceProvisoire = b.Place;
  f.DureeProvisoire = static_cast<std::int32_t>(b.Duree);
  f.SemaineProvisoire = b.Semaine;
}

TRectangle CadreMiroir(const TBloc& source, const TModeleGrilleZoom& grilleSource,
                       const TModeleGrilleZoom& autre) {
  // Takes the same cell in both grids and carries over the frame's offset and size as shares of
  // it: 30 pixels in a column of 60 make 50 hundredths, hence 20 pixels in a column of 40. The
  // integer divisions round down, so small differences are normal.
  const TFormeBloc& f = source.Forme;
  const TRectangle& cadre = f.CadreProvisoire;
  const TRectangle ici =
      grilleSource.RectCellules(f.ColonneSaisie, f.LigneSaisie, f.ColonneSaisie, f.LigneSaisie);
  const TRectangle la =
      autre.RectCellules(f.ColonneSaisie, f.LigneSaisie, f.ColonneSaisie, f.LigneSaisie);
  // Shares of a cell in hundredths, as the cells of the two grids differ.
  const auto part = [](int pixels, int taille) { return pixels * 100 / std::max(taille, 1); };
  const auto pixels = [](int centiemes, int taille) { return centiemes * taille / 100; };
  const int lc = grilleSource.LargeurColonne(), hl = grilleSource.HauteurLigne();
  const int la_c = autre.LargeurColonne(), la_h = autre.HauteurLigne();
  const int gauche = la.Left + pixels(part(cadre.Left - ici.Left, lc), la_c);
  const int haut = la.Top + pixels(part(cadre.Top - ici.Top, hl), la_h);
  return {gauche, haut, gauche + pixels(part(cadre.Largeur(), lc), la_c),
          haut + pixels(part(cadre.Hauteur(), hl), la_h)};
}

// ---------------------------------------------------------------------------
// Provisional values

TValeursProvisoires::TValeursProvisoires(std::uint32_t cours, std::int64_t place,
                                         std::int32_t duree, std::uint8_t semaine)
    : position_(C::Unite().NumeroCourant()) {
  TCours c{};
  if (!Blocs::CopierCours(cours, c)) return;
  sauves_.emplace_back(cours, c);
  // The children are saved too, because shifting the parent rewrites their places.
  if (c.Parente == C::CoursPereDeFils)
    for (const std::uint32_t fils : Blocs::CoursFils(cours)) {
      TCours f{};
      if (Blocs::CopierCours(fils, f)) sauves_.emplace_back(fils, f);
    }
  // The destructor does not run for an object whose constructor throws, so the records are put
  // back here before the exception goes on.
  try {
    const std::int32_t enregistree = PlaceEnregistree(cours, place);
    if (!C::AllerAuCours(cours)) return;
    TCours& t = *C::Unite().Tampon();
    t.Place = enregistree;
    t.Duree = duree;
    t.Periode = semaine;
    t.CoursFilsVolatiles = false;
    Xi::Modifier(C::Unite().Handle());
    // The weeks are asked for once the new week kind is in the record, since the call works from
    // the current course.
    if (C::EstPlace(t.Etat)) {
      const TypeDomaineHebdomadaire semaines = C::DomaineAttenduCoursCourant();
      C::Unite().Tampon()->DomaineCours = semaines;
      Xi::Modifier(C::Unite().Handle());
    }
    // Done last, as it makes the children current in turn.
    if (c.Parente == C::CoursPereDeFils) DecalerFils(cours, enregistree - c.Place);
  } catch (...) {
    Restaurer();
    throw;
  }
}

TValeursProvisoires::~TValeursProvisoires() { Restaurer(); }

void TValeursProvisoires::Restaurer() noexcept {
  try {
    // The children go back first and the course itself last; clearing the list then makes a second
    // call write nothing.
    for (auto it = sauves_.rbegin(); it != sauves_.rend(); ++it) Reecrire(it->second, it->first);
    sauves_.clear();
    if (position_ != 0) C::AllerAuCours(position_);
  } catch (...) {
    // Nothing more can be put back; the records written so far stand.
  }
}

void EvaluerCoursProvisoire(TBloc& b, TModeleGrilleZoom& g) {
  const TFormeBloc& f = b.Forme;
  // Refreshed at each call, and emptied when no drag is running or the block holds no course.
  BlocTenu = f.EnDeplacement && b.NombreCours() > 0
                 ? TBlocTenu{b.Cours(1), static_cast<std::int64_t>(f.PlaceProvisoire), f.SemaineProvisoire}
                 : TBlocTenu{};
  const std::vector<std::uint32_t> selection = g.CoursSelectionnes();
  // With no course or several selected, neither the evaluation nor the sheet's refresh takes
  // place.
  if (selection.size() != 1) return;
  if (f.Genre == GenreBloc::DragSemaine || f.Genre == GenreBloc::DragDuree) {
    // Declared before the mark, hence destroyed after it: CoursProvisoire is back to 0 before the
    // true values return to the record. Both happen even if the evaluation throws.
    const TValeursProvisoires provisoires(selection.front(), f.PlaceProvisoire, f.DureeProvisoire,
                                          f.SemaineProvisoire);
    struct TMarque {
      explicit TMarque(std::uint32_t cours) { CoursProvisoire = cours; }
      ~TMarque() { CoursProvisoire = 0; }
      TMarque(const TMarque&) = delete;
      TMarque& operator=(const TMarque&) = delete;
    } marque(selection.front());
    if (C::AllerAuCours(selection.front()) && Services.EvaluerCoursCourant)
      Services.EvaluerCoursCourant();
  }
  // Outside the scope above, so the record holds its true values again; the held place is known
  // only through BlocTenu.
  if (Services.ActualiserFicheCours) Services.ActualiserFicheCours();
}

// ---------------------------------------------------------------------------
// The grid's operations on the course

void PlacerCoursDuBloc(TModeleGrilleZoom& g) {
  const std::uint32_t cours = CoursDuBlocCourant(g);
  const TBloc* b = g.BlocCourant();
  // A block running past the end of the week is left alone, with no message.
  if (cours == 0 || b->Place + b->Duree > Blocs::PlacesParSemaine()) return;
  TCours c{};
  if (!Blocs::CopierCours(cours, c) || !C::AllerAuCours(cours)) return;
  const TypeDomaineHebdomadaire semaines = SemainesDuGenre(g, b->Semaine);
  if (semaines.Vide()) return;
  const std::uint8_t prefere = WinParametreUtilisateur::Parametres().EtatPoseManuelle;
  // An imposed course stays so, and an always-placed one keeps its state unless the user prefers
  // Impose. Otherwise the preference applies when it lies between Impose and Pose, and Pose when
  // it does not.
  const std::uint8_t etat =
      c.Etat == C::Impose || (c.Etat == C::ToujoursPose && prefere != C::Impose) ? c.Etat
      : prefere >= C::Impose && prefere <= C::Pose                               ? prefere
                                                                                 : C::Pose;
  // Place and week are read from the block now, because AppliquerAuCours makes the grids let the
  // course go before the change runs.
  const std::int32_t place = PlaceEnregistree(cours, b->Place);
  const std::uint8_t semaine = b->Semaine;
  AppliquerAuCours(cours, [&] {
    TCours& t = *C::Unite().Tampon();
    // The weeks chosen for the course follow a new week kind.
    const bool choix = semaine == SemaineAB || (semaine == SemaineA && t.ChoixSemaine != 1) ||
                       (semaine == SemaineB && t.ChoixSemaine != 2);
    // For example, a course whose choice is 2 gets 3 when dropped on week A, while a choice of 1
    // already suits week A and is kept.
    if (choix && t.ChoixSemaine != 3) {
      t.ChoixSemaine = 3;
      if (!Xi::Modifier(C::Unite().Handle()))
        throw EZem(Traduction::Traduire("WinGrillModificationImpossible"));
    }
    // Placed through the engine, which moves the courses in the way off;
    // they follow on the grids.
    TPlacementManuel moteur;
    if (!moteur.Placer(cours, etat, place, semaine, Hebdo::DepuisDomaine(semaines),
                       WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles &&
                           c.StatutCours == 0))
      throw EZem(Traduction::Traduire("WinGrillModificationImpossible"));
    // The course is left out because AppliquerAuCours already takes it off the grids and puts it
    // back, and its children are left out with it.
    std::vector<std::uint32_t> sauf = Blocs::CoursFils(cours);
    sauf.push_back(cours);
    const std::vector<std::uint32_t> autres = moteur.CoursChanges(sauf);
    WinGrill::ActualiserListeCoursDansGrilles(autres, false);
    // The result is held until the other courses are back on the grids; throwing at once would
    // leave them off.
    const bool ecrit = moteur.Ecrire();
    WinGrill::ActualiserListeCoursDansGrilles(autres, true);
    if (!ecrit) throw EZem(Traduction::Traduire("WinGrillModificationImpossible"));
  });
  // The sheet shows the course's new day and time.
  if (Services.ActualiserFicheCours) Services.ActualiserFicheCours();
}

void ChangerFrequenceCours(TModeleGrilleZoom& g) {
  const std::uint32_t cours = CoursDuBlocCourant(g);
  if (cours == 0 || !C::AllerAuCours(cours)) return;
  const TBloc* b = g.BlocCourant();
  TCours c{};
  if (!Blocs::CopierCours(cours, c)) return;
  const std::uint8_t semaine = b->Semaine;
  // A course with no place has no weeks to work out, so only its period changes.
  if (!C::EstPlace(c.Etat)) {
    AppliquerAuCours(cours, [&] {
      if (!C::ModifierPeriodeCoursCourant(semaine))
        throw EZem(Traduction::Traduire("WinGrillModificationImpossible"));
    });
    return;
  }
  const TypeDomaineHebdomadaire semaines = SemainesDuGenre(g, semaine);
  if (semaines.Vide()) return;
  // Put back at its own recorded place and in its own state; only the weeks and the week kind are
  // new.
  AppliquerAuCours(
      cours, [&] { C::PlacerCoursCourant(c.Etat, c.EstExtrait, semaines, semaine, c.Place); });
}

void ChangerDureeCours(TModeleGrilleZoom& g) {
  const std::uint32_t cours = CoursDuBlocCourant(g);
  const TBloc* b = g.BlocCourant();
  if (cours == 0 || b->Place + b->Duree > Blocs::PlacesParSemaine()) return;
  TCours c{};
  if (!Blocs::CopierCours(cours, c) || !C::AllerAuCours(cours)) return;
  const bool place = C::EstPlace(c.Etat);
  // A course not yet placed keeps the weeks it has, so the test for an empty result concerns
  // placed courses only.
  const TypeDomaineHebdomadaire semaines = place ? SemainesDuGenre(g, b->Semaine) : c.DomaineCours;
  if (place && semaines.Vide()) return;
  // Dragging the start edge changes the place as well as the duration, so the new place is worked
  // out while the record still holds the old one.
  const std::int32_t nouvelle = PlaceEnregistree(cours, b->Place);
  const auto duree = static_cast<std::int32_t>(b->Duree);
  const std::uint8_t semaine = b->Semaine;
  AppliquerAuCours(cours, [&] {
    // A placed course is taken off its place, resized, then placed again, so the duration changes
    // while it occupies nothing. The copy c still holds the old state and place for the last two
    // steps.
    if (place)
      C::PlacerCoursCourant(C::NonPlace, c.EstExtrait, c.DomaineCours, c.Periode,
                            C::PlaceNonPlace());
    if (!C::AllerAuCours(cours) || !C::ModifierDureeCoursCourant(duree))
      throw EZem(Traduction::Traduire("WinGrillModificationImpossible"));
    if (c.Parente == C::CoursPereDeFils) DecalerFils(cours, nouvelle - c.Place);
    // DecalerFils may have left a child current, so the course is made current again before it is
    // placed.
    if (place && C::AllerAuCours(cours))
      C::PlacerCoursCourant(c.Etat, c.EstExtrait, semaines, semaine, nouvelle);
  });
}

void Initialiser() {
  Crochets::Declarer("Glissement::Services", "zem_ui_grids", Services,
                     {
                         ZEM_CROCHET(TServices, EvaluerCoursCourant, "WinGrillEvaluation"),
                         ZEM_CROCHET(TServices, ActualiserFicheCours, "FicRubri"),
                     });
  // Both hooks start empty, and their callers test them first. A hook set before this call would
  // be lost.
  Services = {};
  CoursProvisoire = 0;
  Traduction::AjouterTextes(Textes);
}

void Finaliser() {
  // From here on a drag works without evaluation or sheet refresh, as the tests on the hooks fail.
  Services = {};
  BlocTenu = {};
}

}  // namespace zem::Glissement
