/*
 * Runs the zoom grid of a timetable: its rows of places, its cells and the blocks laid over them.
 * The base class keeps rows and blocks in step with counts, size and scrolling. TGrilleZoom turns
 * a click on a course into an action, evaluates the course, then shows its current block, a ghost
 * at its best place and matching blocks in the other grids. Cell painting reads that same
 * evaluation, and only under a visible current block, so cells are invalidated whenever the block
 * appears or goes. Many steps read or move the course table's current record, so it is set again
 * before each step that relies on it.
 */
#include "ui/grids/GrilleZoom.h"

#include <QVariant>

#include <algorithm>

#include "framework/Ressources.h"
#include "model/courses/Occupation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "ui/grids/FicBlocs.h"
#include "ui/grids/FicPermutationCours.h"
#include "ui/grids/WinGrillCoursGenants.h"
#include "ui/grids/WinGrillPermutations.h"
#include "ui/grids/GlissementBloc.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

// The property a grid holding a share of the cursors carries.
constexpr const char* ProprietePartCurseurs = "zemPartCurseurs";

// Layout 0 of the current base, the one the constructor sizes the grid with, so that the places
// per day used here agree with the row count set there.
const TypeGeometrieGrille& GeometrieZoom() {
  return WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// TCustomGrilleZoom

TCustomGrilleZoom::TCustomGrilleZoom(QWidget* parent) : TXeCustomGrille(parent) {
  setGeometry(0, 0, 200, 200);
  SetMargeDroite(10);
  SetMargeBasse(10);
  SetEpaisseurTitreColonnes(30);
  SetEpaisseurTitreLignes(40);
  SetHorzCadreAdjust(caCenter);
  SetVertCadreAdjust(caBarre);
  CadrePrioritaire = 2;
  // The displays give the rows (columns) to see at once, whether or not
  // the grid holds as many: the cells keep that size.
  DimensionnerAuDelaDesCellules = true;
  SetGrilleColor(clGray);
  // Rows along the places of a day, as the sizing lays them.
  if (Orientation() != 2) {
    // Cells per line and cells per column trade roles when the grid turns, so the count is carried
    // over before the orientation changes.
    SetCellulesParLigne(CellulesParColonne());
    SetOrientation(2);
  }
  Construire();
  // The object is still a TCustomGrilleZoom at this point: a virtual call made from here stops at
  // this class and does not reach TGrilleZoom.
  WinGrill::DimensionnerGrille(*this, 0);
  SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                              int X, int Y, TListCoord Cellule) {
    GrilleMouseDown(Button, Shift, X, Y, Cellule);
  };
  OnDrawCell = [this](TCustomGrille&, int ACol, int ARow, const QRect& Rect) {
    DessinerCellule(ACol, ARow, Rect);
  };
}

TCustomGrilleZoom::~TCustomGrilleZoom() {
  // Comes first: from here on CreerVue gives null, so nothing released below can build a new view
  // on a grid that is going away.
  enDestruction_ = true;
  // Both handlers hold this grid. They are dropped before the rows, so that no paint or press
  // reaches rows already freed.
  OnDrawCell = nullptr;
  SurGrilleMouseDown = nullptr;
  WinGrill::RetirerGrilleOuverte(this);
  LibererLignes();
  WinGrill::LibererCurseurs(*this);
}

// The right and bottom edges are exclusive: a zone at x 10, 20 pixels wide, gives 10 and 30, where
// QRect::right() would say 29.
TRectangle TCustomGrilleZoom::RectCellules(int c0, int r0, int c1, int r1) const {
  const QRect r = RectZone({c0, r0, c1, r1});
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

void TCustomGrilleZoom::InvaliderCellules(int c0, int r0, int c1, int r1) {
  InvaliderZone({c0, r0, c1, r1});
}

int TCustomGrilleZoom::OptionSelection() const {
  switch (GrilleOption()) {
    case go_RowSelection:
      return SelectionLigne;
    case go_ColSelection:
      return SelectionColonne;
    default:
      return SelectionAucune;
  }
}

// Gives null once the destructor has begun, so a caller has to accept a block without a view.
std::unique_ptr<TVueBloc> TCustomGrilleZoom::CreerVue(TBloc& bloc) {
  return enDestruction_ ? nullptr : CreerVueBloc(bloc, PanneauCellules(), *this);
}

int TCustomGrilleZoom::LargeurPanneau() const { return PanneauCellules()->width(); }

int TCustomGrilleZoom::HauteurPanneau() const { return PanneauCellules()->height(); }

void TCustomGrilleZoom::RendreCelluleVisible(int colonne, int ligne) {
  RendreZoneVisible({colonne, ligne, colonne, ligne});
}

void TCustomGrilleZoom::GrilleMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                                        TListCoord) {
  // Raised for any button and any cell. TGrilleZoom's handler calls this one before its own tests,
  // so the flag is set even when that handler then returns early.
  WinGrill::ClicDansGrille = true;
}

void TCustomGrilleZoom::PrePaint() {
  TXeCustomGrille::PrePaint();
  ActiverLignesEnVue();
}

void TCustomGrilleZoom::PostResize() {
  TXeCustomGrille::PostResize();
  // The blocks take their pixels from the cells, so they are placed only after the base class has
  // settled the new sizes.
  PositionnerTousLesBlocs();
}

void TCustomGrilleZoom::TopLeftChanged() {
  TXeCustomGrille::TopLeftChanged();
  // The blocks follow the cells the grid scrolled to.
  PositionnerTousLesBlocs();
}

// Gives each row one day of places: with 20 places a day, row 2 starts at place 40. Rows already
// laid out this way are skipped, so Actualiser runs only for those that change.
void TCustomGrilleZoom::DisposerLignes(int longueur) {
  const std::int64_t ppj = GeometrieZoom().PlacesParJour;
  for (int i = 0; i < NombreLignes(); ++i) {
    TZemJourneeRessource& l = Ligne(i);
    const bool change =
        l.PlacesParJour(0) != ppj || l.NombrePlaces(0) != longueur || l.PremierePlace(0) != i * ppj;
    if (!change) continue;
    l.DefinirNombrePlaces(0, longueur);
    l.DefinirPlacesParJour(0, ppj);
    l.DefinirPremierePlace(0, i * ppj);
    l.Actualiser();
  }
}

// With orientation 1 the columns are the places, so a new count changes the length of the rows
// that exist. Otherwise each column is itself a row of places, and the set of rows is made again.
void TCustomGrilleZoom::ColCountChanged() {
  if (Orientation() == 1)
    DisposerLignes(ColCount());
  else
    CreerLignes(ColCount());
}

// Mirror of ColCountChanged. With orientation 2 the grid's rows are the places of a day, and a new
// count only lengthens or shortens the existing days.
void TCustomGrilleZoom::RowCountChanged() {
  if (Orientation() == 2)
    DisposerLignes(RowCount());
  else
    CreerLignes(RowCount());
}

// ---------------------------------------------------------------------------
// TGrilleZoom

TGrilleZoom::TGrilleZoom(QWidget* parent) : TCustomGrilleZoom(parent) {
  SurRequeteSeparateurGrille = [](TCustomGrille& Sender, int Inutilise, TListCoord Cellule) {
    return WinGrill::TypeSeparation(Sender, Inutilise, Cellule);
  };
  blocFantome_ = std::make_unique<TBloc>(this, nullptr, GenreBloc::Fantome);
}

// The base destructor, which frees the rows, runs after this one: the ghost goes while the row it
// points to still exists.
TGrilleZoom::~TGrilleZoom() { blocFantome_.reset(); }

// Describes the click in a TSituationClic, lets ActionClic choose the action and carries it out.
// Every action but Evaluation returns inside the switch; the code after it is the evaluation
// alone. Nothing happens without a current block or a selection, for course 0, or for a course
// that cannot be copied.
void TGrilleZoom::SelectionnerCours(TBloc* bloc, std::uint32_t cours, std::uint8_t touches) {
  TBloc* courant = BlocCourant();
  TCours c{};
  if (!courant || !Selection || cours == 0 || !Blocs::CopierCours(cours, c)) return;
  // A child course is worked on through its father.
  const std::uint32_t pere = c.Parente == WinCours::CoursFils && c.CoursPere != 0 ? c.CoursPere
                                                                                 : cours;
  // A copy taken before anything changes: the courses that lose the selection must be redrawn as
  // well as the one clicked.
  const std::vector<std::uint32_t> avant = CoursSelectionnes();
  WinGrill::TSituationClic s;
  s.Ctrl = (touches & ClicCtrl) != 0;
  s.Alt = (touches & ClicAlt) != 0;
  s.Double = (touches & ClicDouble) != 0;
  s.EnTraitement = EnTraitement;
  s.ModePermutation = ModeAffichageCoursPermutables();
  s.PermutationOccupee = WinGrill::Affichages.PermutationEnPreparation ||
                        (FicPermutationCours::FichePermutationCours &&
                         FicPermutationCours::FichePermutationCours->EnCalcul);
  s.Candidat = NumeroCoursSourcePermutation() != 0 && WinGrill::EstCandidatPermutation(pere);
  // A child counts as selected when its father is: with father 40 selected, a click on its child
  // 41 passes this test. The size is checked before front() is read, which an empty selection
  // would not allow.
  s.DejaSelectionne = avant.size() == 1 && (avant.front() == cours || avant.front() == pere) &&
                      NombreLignes() > 0 && ModeAbsences() != 1 &&
                      !WinCours::SemainesPeriodesCours(pere, Semaines(), false, true).Vide();
  s.GrilleAbsences = WinGrill::Affichages.GrilleAbsencesClasse ||
                     WinGrill::Affichages.GrilleAbsencesProfesseurs;
  // A double click on a father course (or one shared among its teachers),
  // alone selected with several teachers, asks for the precision by teacher.
  TCours f{};
  s.PreciserPossible = s.Double && avant.size() == 1 &&
                       Selection->NombreParCategorie[WinRubri::CategorieProfesseur] > 1 &&
                       Blocs::CopierCours(pere, f) &&
                       (f.Parente == WinCours::CoursPereDeFils || f.ModeRepartition == 5);
  // An imposed course is held in place unless the user's settings let locked courses move.
  s.ImposeFige =
      c.Etat == WinCours::Impose && !WinParametreUtilisateur::Parametres().DeplacementVerrouilles;
  s.RechercheParClic = RechercheParClic;
  // A grid with calendar 0 takes courses of any calendar.
  s.CalendrierAccepte = Calendrier() == 0 || Calendrier() == c.Calendrier;
  // Takes the list by value, so the caller's copy stays as it was while the clicked course is
  // added. That course may be missing from the former selection and has to be redrawn too.
  const auto actualiser = [&](std::vector<std::uint32_t> cours_) {
    cours_.push_back(cours);
    WinGrill::ActualiserBlocsDansGrilles(cours_);
  };
  const WinGrill::TActionClic action = WinGrill::ActionClic(s);
  // The course sheet shows the selection as the click leaves it; the swap's
  // window stands in its place.
  struct TFiche {
    // Work left to a destructor happens on each way out of the switch and of the evaluation,
    // including the early returns, and so sees the final selection.
    TSelectionCours* s;
    ~TFiche() {
      if (s) WinRubri::SignalerFicheCours(*s, true);
    }
  } fiche{action == WinGrill::TActionClic::Rien || action == WinGrill::TActionClic::SelectionSeule ||
                  action == WinGrill::TActionClic::CiblePermutation
              ? nullptr
              : Selection};
  // Once the course is taken (not in a swap), the timetable display's first
  // grid shows a failed course chosen from the course list in the failures'
  // mode, and any other course out of it.
  bool premiereGrille = false;
  if (WinGrill::Affichages.GrilleZoomActive && WinGrill::ServicesEvaluation.GrillesAffichees) {
    const std::vector<TModeleGrilleZoom*> grilles = WinGrill::ServicesEvaluation.GrillesAffichees();
    premiereGrille = !grilles.empty() && grilles.front() == this;
  }
  const bool prise = action != WinGrill::TActionClic::Rien &&
                     action != WinGrill::TActionClic::CiblePermutation &&
                     action != WinGrill::TActionClic::FinPermutation;
  // Declared after the sheet's object, hence destroyed before it: the grid has its failures' mode
  // by the time the course sheet is signalled.
  struct TModeEchec {
    TGrilleZoom* grille;
    bool enEchec;
    ~TModeEchec() {
      if (grille) grille->SetModeAffichageCoursEnEchec(enEchec);
    }
  } modeEchec{prise && premiereGrille ? this : nullptr,
              WinGrill::Affichages.GenreListeAffichee == 6 && c.Etat == WinCours::EnEchec};
  switch (action) {
    case WinGrill::TActionClic::Rien:
      return;
    case WinGrill::TActionClic::CiblePermutation:
      SetNumeroCoursCiblePermutation(pere);
      if (SurChangementCoursCible) SurChangementCoursCible(*this, pere);
      FicPermutationCours::OuvrirPermutation(NumeroCoursSourcePermutation(), pere);
      WinGrill::ActualiserBlocsDansGrilles(avant);
      return;
    case WinGrill::TActionClic::FinPermutation:
      FicPermutationCours::TerminerPermutation(true, true);
      WinGrill::ActualiserBlocsDansGrilles(avant);
      return;
    case WinGrill::TActionClic::BasculerSelection:
      WinGrill::CacherBlocsCourants();
      // The clicked course itself is added or removed, not its father, so a child can enter a
      // multiple selection alone.
      if (std::find(avant.begin(), avant.end(), cours) != avant.end())
        WinRubri::RetirerCoursDeSelection(cours, false, *Selection, Semaines());
      else
        WinRubri::AjouterCoursASelection(cours, false, *Selection, Semaines());
      actualiser(avant);
      return;
    case WinGrill::TActionClic::NouvelleSelection:
    case WinGrill::TActionClic::Preciser:
      // The precision by teacher is only handed to a service here; the click then goes on as a
      // plain new selection.
      if (action == WinGrill::TActionClic::Preciser &&
          WinGrill::Services.DifferePreciserParProfesseur)
        WinGrill::Services.DifferePreciserParProfesseur();
      WinGrill::CacherBlocsCourants();
      // The stored evaluation belongs to the course selected until now. It is dropped before the
      // selection changes, so that no cell is painted with its results for the new one.
      WinGrill::OublierEvaluation();
      WinRubri::ReinitialiserSelection(*Selection);
      WinRubri::AjouterCoursASelection(cours, false, *Selection, Semaines());
      actualiser(avant);
      WinCours::AllerAuCours(cours);
      MontrerPlaceCours(bloc);
      return;
    case WinGrill::TActionClic::RecherchePermutations:
      // The other course of the swap is one of the candidates, clicked next.
      WinGrill::CacherBlocsCourants();
      // While the search runs, a click arriving in this grid finds the mark: it is passed to
      // ActionClic, and GrilleMouseDown refuses to start a second search.
      EnTraitement = true;
      WinGrill::RechercherPermutationsCours(*this, pere);
      EnTraitement = false;
      return;
    case WinGrill::TActionClic::SelectionSeule:
      WinCours::AllerAuCours(cours);
      return;
    case WinGrill::TActionClic::Evaluation:
      break;
  }
  WinGrill::CacherBlocsCourants();
  if (pere != cours) {
    // A child course clicked again: its father is the course worked on,
    // and the one selected, in every grid.
    WinRubri::ReinitialiserSelection(*Selection);
    WinRubri::AjouterCoursASelection(pere, false, *Selection, Semaines());
    std::vector<std::uint32_t> marques = avant;
    marques.push_back(pere);
    actualiser(marques);
  }
  if (!WinCours::AllerAuCours(pere)) return;
  WinGrill::CoursSelectionnePlace = WinCours::EstPlace(c.Etat);
  // Everything after this reads the result: the ghost, the place of an unplaced course and the
  // colours of the cells.
  WinGrill::EvaluerCoursCourant(Semaines());
  WinCours::AllerAuCours(pere);
  if (AfficherMeilleurePlace()) blocFantome_->DefinirVisible(true);
  WinCours::AllerAuCours(pere);
  // Gives the current block its row. Without one there is nothing to position, and the click ends
  // with the block still hidden.
  if (!PlacerBlocCourant(bloc) || !courant->Ligne) return;
  // Has to come before the permissions and the positioning, because it may move the block to
  // another row, place and week kind.
  PlacerCoursNonPlace(pere);
  Glissement::DefinirPermissions(courant->Forme);
  courant->Positionner();
  courant->DefinirVisible(true);
  // The colours of the evaluation are painted only under a visible current block, so the whole
  // grid is painted again once the block is shown, not before.
  InvaliderCellules(0, 0, std::max(ColCount() - 1, 0), std::max(RowCount() - 1, 0));
  // Called once the block is final, since the other grids copy its place, week kind and edge
  // permissions.
  MontrerDansLesAutresGrilles(pere);
  // MontrerPlaceCours takes its course from the table's current record, which the other grids have
  // left on the father: the clicked course is made current again.
  WinCours::AllerAuCours(cours);
  MontrerPlaceCours(bloc ? bloc : courant);
}

// Does nothing for a course already placed, for a grid that selects whole rows or columns, or when
// the evaluation found no best place; the block then stays where PlacerBlocCourant put it.
void TGrilleZoom::PlacerCoursNonPlace(std::uint32_t cours) {
  TBloc* courant = BlocCourant();
  TCours c{};
  std::int32_t place = 0;
  std::uint8_t semaine = 0;
  if (!courant || !Blocs::CopierCours(cours, c) || WinCours::EstPlace(c.Etat) ||
      OptionSelection() != SelectionAucune || !WinGrill::MeilleurePlace(place, semaine))
    return;
  // A course not placed stands where its evaluation finds its best place.
  const std::int64_t ppj = std::max<std::int64_t>(GeometrieZoom().PlacesParJour, 1);
  // With 20 places a day, place 47 falls on day 2, the third row. A day without a row in this grid
  // leaves the block alone.
  const auto jour = static_cast<int>(place / ppj);
  if (jour < 0 || jour >= NombreLignes()) return;
  courant->Ligne = &Ligne(jour);
  courant->DefinirPlace(static_cast<std::uint32_t>(place));
  courant->DefinirEtat(semaine);
  // The provisional values must equal the block's own outside a drag: the cursor shown on hover is
  // chosen from the provisional week kind.
  courant->Forme.PlaceProvisoire = static_cast<std::uint32_t>(place);
  courant->Forme.SemaineProvisoire = semaine;
}

// Scrolls to the course that is current in the table, not to one read from the block, so the
// caller makes it current first. The block only helps to find the column, or the place of an
// unplaced course.
void TGrilleZoom::MontrerPlaceCours(TBloc* bloc) {
  if (Orientation() != 2 || !WinCours::Unite().Handle()) return;
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  TCours c{};
  if (cours == 0 || !Blocs::CopierCours(cours, c)) return;
  const std::int64_t ppj = std::max<std::int64_t>(GeometrieZoom().PlacesParJour, 1);
  const std::int64_t semaine = Blocs::PlacesParSemaine();
  // The course's place: its own when placed; else where its current block
  // stands, or its best place (none for a child course).
  std::int64_t place = -1;
  if (WinCours::EstPlace(c.Etat)) {
    Blocs::TPlaceCours p;
    if (Blocs::PlaceDuCours(cours, p)) place = p.Place;
  } else if (c.Parente != WinCours::CoursFils) {
    if (bloc && bloc == BlocCourant() && bloc->EstVisible())
      place = bloc->Place;
    else
      place = c.MeilleurePlace;
  }
  // A place past the end of the week counts as none, which leaves only a column to show.
  if (place >= semaine) place = -1;
  int colonne = -1;
  const auto& travail = WinGrill::ServicesEvaluation.GrilleDeTravail;
  // Only in the working grid do the columns follow the days of the place. In the others, or
  // without a place, the column is that of the block's row.
  if (travail && travail() == this && place >= 0)
    colonne = static_cast<int>(place / ppj);
  else if (bloc && bloc->Ligne)
    colonne = IndiceLigne(bloc->Ligne);
  if (colonne < 0 || colonne >= ColCount()) return;
  if (place < 0) {
    // Only the column.
    const int haut = GetCoinHautGauche().Y;
    // Naming the row already at the top as the target brings the column into view without
    // scrolling up or down.
    RendreZoneVisible({colonne, haut, colonne, haut});
    return;
  }
  const auto premiere = static_cast<int>(place % ppj);
  // Place 47 with 20 places a day and a duration of 3 gives rows 7 to 9. A duration below 1 counts
  // as one place, and the end stops at the last row.
  const int derniere = std::min(premiere + std::max(c.Duree, 1) - 1, RowCount() - 1);
  RendreZoneVisible({colonne, premiere, colonne, derniere});
}

// Acts only when this grid is the working one. The other grids receive a copy of its block and do
// not pass it on in their turn.
void TGrilleZoom::MontrerDansLesAutresGrilles(std::uint32_t pere) {
  const auto& travail = WinGrill::ServicesEvaluation.GrilleDeTravail;
  const auto& affichees = WinGrill::ServicesEvaluation.GrillesAffichees;
  const TBloc* courant = BlocCourant();
  if (!travail || !affichees || travail() != this || !courant || !courant->Ligne) return;
  const int indice = IndiceLigne(courant->Ligne);
  for (TModeleGrilleZoom* m : affichees()) {
    auto* g = dynamic_cast<TGrilleZoom*>(m);
    if (!g || g == this) continue;
    // Its ghost block at the best place when its resource takes part.
    WinCours::AllerAuCours(pere);
    TBloc* fantome = g->BlocFantome();
    const bool montrer = g->RessourceAffichee() != 0 && g->AfficherMeilleurePlace();
    // Also hides a ghost left from an earlier course when there is nothing to show now.
    if (fantome) fantome->DefinirVisible(montrer);
    // Its current block on the row of the same index, at the same place.
    TBloc* autre = g->BlocCourant();
    if (!autre) continue;
    // Emptied and hidden before the tests that follow, so that a grid without a matching row does
    // not keep the previous course on display.
    autre->ViderCours();
    autre->DefinirVisible(false);
    if (indice < 0 || indice >= g->NombreLignes()) continue;
    TZemJourneeRessource& ligne = g->Ligne(indice);
    autre->Ligne = &ligne;
    autre->AjouterCours(pere);
    autre->DefinirPlace(courant->Place);
    autre->DefinirEtat(courant->Semaine);
    // The block already holds the course and its place but stays hidden when the row's resource
    // takes no part in it.
    if (!g->RessourceConcernee(ligne, pere, false)) continue;
    autre->Forme.PeutPasserCoteDebut = courant->Forme.PeutPasserCoteDebut;
    autre->Forme.PeutPasserCoteFin = courant->Forme.PeutPasserCoteFin;
    autre->Positionner();
    autre->DefinirVisible(true);
  }
}

// Prepares the ghost without showing it: the result tells the caller whether to. It is emptied
// first, so a false result from the early tests leaves a ghost with no course.
bool TGrilleZoom::AfficherMeilleurePlace() {
  if (!blocFantome_) return false;
  blocFantome_->ViderCours();
  std::int32_t place = 0;
  std::uint8_t semaine = 0;
  const std::uint32_t cours = WinGrill::CoursEvalue();
  TCours c{};
  if (cours == 0 || !WinGrill::MeilleurePlace(place, semaine) || !Blocs::CopierCours(cours, c))
    return false;
  // A course already standing at its best place, in the same week kind, needs no ghost.
  if (place == c.Place && semaine == c.Periode) return false;
  bool placeConnue = true;
  TZemJourneeRessource* ligne = LigneDuBlocCourant(placeConnue);
  if (!ligne) return false;
  blocFantome_->Ligne = ligne;
  blocFantome_->AjouterCours(cours);
  blocFantome_->DefinirPlace(static_cast<std::uint32_t>(place));
  blocFantome_->DefinirEtat(semaine);
  blocFantome_->Positionner();
  // The ghost is placed in any case; only a row whose resource takes part in the course lets it be
  // shown.
  return RessourceConcernee(*ligne, cours, false);
}

void TGrilleZoom::CacherBlocCourant() {
  if (blocFantome_ && blocFantome_->EstVisible()) blocFantome_->DefinirVisible(false);
  const TBloc* courant = BlocCourant();
  // Read before the base class hides the block, since both steps that depend on it, one before and
  // one after that call, need the former state.
  const bool visible = courant && courant->EstVisible();
  // The courses in the way were those of the block going away.
  if (visible) WinGrill::CacherCoursGenants(*this);
  TCustomGrilleZoom::CacherBlocCourant();
  // The places the course could take are painted only under a shown
  // current block: the cells are painted again without them.
  if (visible) InvaliderCellules(0, 0, std::max(ColCount() - 1, 0), std::max(RowCount() - 1, 0));
}

void TGrilleZoom::DefinirVueSemainesCours(bool active) {
  // The courses in the way are hidden while the former view is still in force, and only when the
  // view really changes.
  if (active != VueSemainesCours()) WinGrill::CacherCoursGenants(*this);
  TCustomGrilleZoom::DefinirVueSemainesCours(active);
}

void TGrilleZoom::PlacerCoursDuBloc() { WinGrill::PlacerCoursDuBloc(*this); }

void TGrilleZoom::GrilleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                  int Y, TListCoord Cellule) {
  TCustomGrilleZoom::GrilleMouseDown(Button, Shift, X, Y, Cellule);
  const auto& travail = WinGrill::ServicesEvaluation.GrilleDeTravail;
  // The search by cell needs Alt, the option for search by click, no search already running, and
  // the working grid; any other press ends here.
  if (!(Shift & Qt::AltModifier) || !RechercheParClic || EnTraitement || !travail ||
      travail() != this)
    return;
  // A swap still open is closed before a new search begins, so that two are not under way
  // together.
  FicPermutationCours::TerminerPermutation(false, true);
  WinGrill::CacherBlocsCourants();
  EnTraitement = true;
  const QRect r = RectCellule(Cellule);
  // The last argument says whether the press fell in the right half of the cell, the half where
  // week B is drawn when a column shows both weeks.
  WinGrill::RechercherPermutationsCellule(*this, Cellule.X, Cellule.Y, X >= r.center().x());
  EnTraitement = false;
}

void TGrilleZoom::ChangerFrequenceCours() { WinGrill::ChangerFrequenceCoursDuBloc(*this); }

void TGrilleZoom::ChangerDureeCours() { WinGrill::ChangerDureeCoursDuBloc(*this); }

void TGrilleZoom::PostResize() {
  TCustomGrilleZoom::PostResize();
  if (!blocFantome_) return;
  const bool visible = blocFantome_->EstVisible();
  // The view alone is hidden while the ghost is moved. It comes back only if it was visible and
  // the grid still shows a resource.
  if (visible) blocFantome_->Vue()->DefinirVisible(false);
  if (RessourceAffichee() != 0) {
    blocFantome_->Positionner();
    if (visible) blocFantome_->Vue()->DefinirVisible(true);
  }
}

// Lays the verdict of the evaluation over a cell already coloured. It paints only for a single
// selected course, under a visible current block, in a row whose resource takes part in the
// course.
void TGrilleZoom::PeindreEvaluation(const TZemJourneeRessource& ligne, std::int64_t place,
                                    std::uint8_t m, QRect a, QRect b, bool indisponibleA,
                                    bool indisponibleB) {
  const std::uint32_t cours = WinGrill::CoursEvalue();
  const TBloc* courant = BlocCourant();
  if (cours == 0 || !courant || !courant->EstVisible() || CoursSelectionnes().size() != 1 ||
      !RessourceConcernee(ligne, cours, false))
    return;
  const TColor fond = GrilleColor();
  // The background colour also stands for no verdict: the code below tests against it to know
  // whether a half has anything to paint. The white mark is returned apart, since a half may carry
  // it without a colour.
  const auto couleur = [&](std::uint8_t demi, bool& marque) -> TColor {
    WinGrill::TEvaluationPlace e{};
    marque = false;
    if (!WinGrill::EvaluationDeLaPlace(place, demi, e, marque)) return fond;
    switch (e) {
      case WinGrill::TEvaluationPlace::Possible:
        return clWhite;
      case WinGrill::TEvaluationPlace::Souple:
        return WinGrill::CouleurSouple;
      default:
        return fond;
    }
  };
  bool marqueA = false, marqueB = false;
  // A row showing a single week never asks for the other one, whose colour stays the background
  // and whose mark stays false.
  const TColor ca = m != SemaineB ? couleur(SemaineA, marqueA) : fond;
  const TColor cb = m != SemaineA ? couleur(SemaineB, marqueB) : fond;
  // The evaluated places stand out of the cell's lines by an inset.
  const auto retrait = [](const QRect& r) {
    // A fifth of the smaller side, 5 pixels at most: 30 by 20 gives 4. For 30 by 15 it gives 3,
    // which is dropped to 0, so small cells are filled to their edges.
    const int e = std::min(5, std::min(r.width(), r.height()) / 5);
    return e <= 3 ? 0 : e;
  };
  // Both halves take the smaller of the two insets and so stay aligned. A half that is not shown
  // counts as 5, the largest inset, and does not weigh on the result.
  const int e = std::min(m != SemaineB ? retrait(a) : 5, m != SemaineA ? retrait(b) : 5);
  a.adjust(e, e, -e, -e);
  b.adjust(e, e, -e, -e);
  TCanevas& c = Canvas();
  // The halves are painted apart when their colours differ or one is unavailable, and an
  // unavailable half keeps the colour already under it.
  if (ca != cb || indisponibleA || indisponibleB) {
    if (m != SemaineB && ca != fond && !indisponibleA) {
      c.CouleurPinceau = ca;
      c.RemplirRect(a);
    }
    if (m != SemaineA && cb != fond && !indisponibleB) {
      c.CouleurPinceau = cb;
      c.RemplirRect(b);
    }
  } else if (ca != fond) {
    // One fill over the joined halves also covers the gap that the insets opened between them.
    c.CouleurPinceau = ca;
    c.RemplirRect(m == SemaineB ? b : m == SemaineA ? a : a.united(b));
  }
  // One mark spans the cell only for a block held in both weeks; otherwise each marked half gets
  // its own.
  if (marqueA && marqueB && courant->Semaine == SemaineAB) {
    WinGrill::DessinerMarqueBlanche(c, a.united(b));
  } else {
    if (marqueA) WinGrill::DessinerMarqueBlanche(c, a);
    if (marqueB) WinGrill::DessinerMarqueBlanche(c, b);
  }
}

// Paints in layers, each over the one before: hatching or availability, the evaluation, the
// breaks, the start of a day, then lunch. The order matters because the fills would cover the
// lines.
void TGrilleZoom::DessinerCellule(int Colonne, int LigneGrille, const QRect& Rect) {
  const bool colonnes = Orientation() == 2;
  const int indice = colonnes ? Colonne : LigneGrille;
  if (indice < 0 || indice >= NombreLignes()) return;
  const TZemJourneeRessource& ligne = Ligne(indice);
  const std::int64_t placeLigne = colonnes ? LigneGrille : Colonne;
  // In a row starting at place 40, cell 7 is place 47 of the week and, with 20 places a day, place
  // 7 of its day. The evaluation uses the first number, the breaks and lunch the second.
  const std::int64_t d = ligne.PremierePlace() + placeLigne;
  const std::int64_t ppj = std::max<std::int64_t>(ligne.PlacesParJour(ligne.StatutCours()), 1);
  const int placeDuJour = static_cast<int>(d % ppj);
  TCanevas& c = Canvas();
  const TEtatCanevas etat(c);
  // The halves of the A and B weeks.
  const std::uint8_t m = ligne.Mode();
  QRect a = Rect, b = Rect;
  if (m == SemaineAB) {
    if (colonnes) {
      // QRect's right edge is inclusive, hence the minus 1. A cell at 100, 41 pixels wide, gives A
      // 100 to 119 and B 120 to 140: the odd pixel goes to B.
      a.setRight(Rect.left() + Rect.width() / 2 - 1);
      b.setLeft(Rect.left() + Rect.width() / 2);
    } else {
      a.setBottom(Rect.top() + Rect.height() / 2 - 1);
      b.setTop(Rect.top() + Rect.height() / 2);
    }
  }
  // The occupation of the row's resource: its unavailabilities and wishes.
  std::uint32_t drapeauxA = 0, drapeauxB = 0;
  // A diagnostic of failures leaves both flags at 0, so the cells keep the plain grid colour.
  if (!ModeAffichageDiagnosticEchec()) {
    if (VueSemainesCours()) {
      // The view by weeks asks the row for its flags. The other branch reads its stored
      // occupation, where the size of A bounds both reads: the two arrays must keep the same
      // length.
      ligne.DrapeauxDisponibilite(placeLigne, drapeauxA, drapeauxB);
    } else if (placeLigne >= 0 &&
               placeLigne < static_cast<std::int64_t>(ligne.OccupationA().size())) {
      drapeauxA = Cellule::Drapeaux(ligne.OccupationA()[static_cast<std::size_t>(placeLigne)]);
      drapeauxB = Cellule::Drapeaux(ligne.OccupationB()[static_cast<std::size_t>(placeLigne)]);
    }
  }
  const auto couleur = [this](std::uint32_t drapeaux) {
    // The first bit found wins: a place both unavailable and wished for is shown as unavailable.
    if (drapeaux & Cellule::Bit30) return CouleurIndisponible;
    if (drapeaux & Cellule::Bit29) return CouleurIndisponibleSouple;
    if (drapeaux & Cellule::Bit28) return CouleurVoeu;
    return GrilleColor();
  };
  if (WinGrill::DemiJourneeNonOuvree(d, NetBase::BaseCourante)) {
    // Not worked: hatched, the pattern running on from cell to cell.
    c.CouleurPinceau = GrilleColor();
    c.RemplirRect(Rect);
    const int w = ColWidth(), h = RowHeight();
    // The shift makes up for a cell size that is not a multiple of the 12 pixel period: a width of
    // 30 gives 6, a width of 10 gives 2. The lower bound of 1 avoids a division by zero.
    const int decalageColonne = w < 13 ? 12 % std::max(w, 1) : 12 - w % 12;
    const int decalageLigne = h < 13 ? 12 % std::max(h, 1) : 12 - h % 12;
    WinGrill::HachurerCellule(c, Rect, 12, clBlack, WinGrill::CouleurSansTrait,
                              WinGrill::CouleurSansTrait, Colonne, LigneGrille, 0, decalageColonne,
                              decalageLigne);
  } else {
    // When the row shows one week only, its rectangle is still the whole cell, so a single fill is
    // enough.
    if (m != SemaineB) {
      c.CouleurPinceau = couleur(drapeauxA);
      c.RemplirRect(a);
    }
    if (m != SemaineA) {
      c.CouleurPinceau = couleur(drapeauxB);
      c.RemplirRect(b);
    }
  }
  // Only bit 30 holds the evaluation's colour back; a place carrying bit 29 or 28 alone can be
  // painted over by it.
  PeindreEvaluation(ligne, d, m, a, b, (drapeauxA & Cellule::Bit30) != 0,
                    (drapeauxB & Cellule::Bit30) != 0);
  // The breaks: a yellow line on the edge before (or after) the place.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  c.EpaisseurCrayon = 3;
  c.CouleurCrayon = clYellow;
  for (int k = 0; k < 2; ++k) {
    if (!infos.RecreationActive[k]) continue;
    const int p = infos.PositionRecreation[k];
    // A break at position 4 is drawn twice, on the first edge of place 4 here and on the last edge
    // of place 3 below, so each of the two cells paints its own side.
    if (p == placeDuJour) {
      if (colonnes)
        c.Ligne({Rect.left(), Rect.top() + 1}, {Rect.right() + 1, Rect.top() + 1});
      else
        c.Ligne({Rect.left() - 1, Rect.top()}, {Rect.left() - 1, Rect.bottom() + 1});
    }
    if (p == placeDuJour + 1) {
      if (colonnes)
        c.Ligne({Rect.left(), Rect.bottom() - 1}, {Rect.right() + 1, Rect.bottom() - 1});
      else
        c.Ligne({Rect.right() - 1, Rect.top()}, {Rect.right() - 1, Rect.bottom() + 1});
    }
  }
  // The start of a day, in a row of several days.
  if (ligne.NombrePlaces() > ppj && placeDuJour == 0) {
    c.CouleurCrayon = EstSkinne() ? CouleurDuJeu(GetXeSkinData()->SkinJeuxCouleurs(), 4) : clAqua;
    c.EpaisseurCrayon = colonnes ? 6 : 3;
    if (colonnes)
      c.Ligne({Rect.left(), Rect.top() - 1}, {Rect.right() + 1, Rect.top() - 1});
    else
      c.Ligne({Rect.left() - 1, Rect.top()}, {Rect.left() - 1, Rect.bottom() + 1});
  }
  // The lunch break.
  const int dejeuner = infos.DemiPension.DebutDemiPension;
  const int apresMidi = infos.DemiPension.FinDemiPension;
  // Lunch from 8 to 10 marks the first edge of place 8 and the last edge of place 9: the end is
  // the first place after lunch.
  if (placeDuJour == dejeuner || apresMidi == placeDuJour + 1) {
    c.CouleurCrayon = WinGrill::CouleurDemiPension();
    c.EpaisseurCrayon = 2;
    if (colonnes) {
      if (placeDuJour == dejeuner)
        c.Ligne({Rect.left(), Rect.top() + 2}, {Rect.right() + 1, Rect.top() + 2});
      // When start and end are equal, only the starting line is drawn.
      if (apresMidi == placeDuJour + 1 && dejeuner != apresMidi)
        c.Ligne({Rect.left(), Rect.bottom() - 2}, {Rect.right() + 1, Rect.bottom() - 2});
    } else {
      const int x = placeDuJour == dejeuner ? Rect.left() + 1 : Rect.right() - 2;
      c.Ligne({x, Rect.top()}, {x, Rect.bottom() + 1});
    }
  }
}

// ---------------------------------------------------------------------------

namespace WinGrill {

// Finds the time axis for the separator rule: with orientation 2 the places run down, so Y and the
// cells per line count; otherwise X and the cells per column do.
int TypeSeparation(TCustomGrille& Sender, int, TListCoord Cellule) {
  const bool colonnes = Sender.Orientation() == 2;
  return TypeSeparation(colonnes ? Cellule.Y : Cellule.X,
                        colonnes ? Sender.CellulesParLigne() : Sender.CellulesParColonne(),
                        DebutApresMidi());
}

void DimensionnerGrille(TCustomGrille& Grille, int Disposition) {
  // The row titles are built from the place labels, so nothing is sized until those are allocated.
  if (!LibellesPlacesAlloues()) return;
  const TypeGeometrieGrille& g =
      WinPreference::DimensionsGrille(NetBase::BaseCourante, Disposition);
  if (Grille.Orientation() != 2) {
    // Same order as in the constructor: the count is moved to the other axis before the turn.
    Grille.SetCellulesParLigne(Grille.CellulesParColonne());
    Grille.SetOrientation(2);
  }
  Grille.SetRowCount(g.PlacesParJour);
  Grille.SetColCount(g.NombreJours);
  Grille.SetVisibleRow(g.PlacesParJour);
  Grille.SetVisibleCol(g.NombreJours);
  Grille.SetCellulesParLigne(g.PlacesParHeure);
  Grille.SetTitreColonnes(TitresColonnes(Disposition));
  Grille.SetVertCadreAdjust(TitresCentres(Disposition) ? caCenter : caBarre);
  std::vector<std::string> titres;
  RemplirTitresLignes(titres, g.PlacesParJour, Disposition);
  Grille.SetTitreLignes(titres);
  Grille.SetTitreLignesTransparent(true);
  Grille.SetTitreColonnesTransparent(false);
  // Sizing may run many times on one grid. The property records that it already holds its share of
  // the cursors, so they are loaded once for it.
  if (!Grille.property(ProprietePartCurseurs).toBool()) {
    Grille.setProperty(ProprietePartCurseurs, true);
    Ressources::ChargerCurseurs();
  }
}

void LibererCurseurs(TCustomGrille& Grille) {
  // Gives back only a share that was taken. The property is cleared first, so a second call does
  // nothing and loads and releases stay paired.
  if (!Grille.property(ProprietePartCurseurs).toBool()) return;
  Grille.setProperty(ProprietePartCurseurs, false);
  Ressources::LibererCurseurs();
}

void HachurerCellule(TCanevas& Canvas, const QRect& Rect, int Periode, TColor Couleur1,
                     TColor Couleur2, TColor Couleur3, int Colonne, int Ligne, int Origine,
                     int DecalageColonne, int DecalageLigne) {
  // Built from the width and height, the right and bottom edges fall one pixel past the last one
  // of the cell.
  const TRectangle r{Rect.left(), Rect.top(), Rect.left() + Rect.width(),
                     Rect.top() + Rect.height()};
  const TEtatCanevas etat(Canvas);
  Canvas.EpaisseurCrayon = 1;
  for (const TTraitHachure& t : TraitsHachures(r, Periode, {Couleur1, Couleur2, Couleur3}, Colonne,
                                               Ligne, Origine, DecalageColonne, DecalageLigne)) {
    Canvas.CouleurCrayon = t.Couleur;
    // The end is carried one pixel right and one up, along the stroke: an end at (9, 3) is drawn
    // to (10, 2).
    Canvas.Ligne({t.X0, t.Y0}, {t.X1 + 1, t.Y1 - 1});
  }
}

// Same tracing as HachurerCellule with five colours handed to TraitsHachures; a change to how
// strokes are drawn has to be made in both.
void HachurerCelluleCinqCouleurs(TCanevas& Canvas, const QRect& Rect, int Periode, TColor Couleur1,
                                 TColor Couleur2, TColor Couleur3, TColor Couleur4, TColor Couleur5,
                                 int Colonne, int Ligne, int Origine, int DecalageColonne,
                                 int DecalageLigne) {
  const TRectangle r{Rect.left(), Rect.top(), Rect.left() + Rect.width(),
                     Rect.top() + Rect.height()};
  const TEtatCanevas etat(Canvas);
  Canvas.EpaisseurCrayon = 1;
  for (const TTraitHachure& t :
       TraitsHachures(r, Periode, {Couleur1, Couleur2, Couleur3, Couleur4, Couleur5}, Colonne,
                      Ligne, Origine, DecalageColonne, DecalageLigne)) {
    Canvas.CouleurCrayon = t.Couleur;
    Canvas.Ligne({t.X0, t.Y0}, {t.X1 + 1, t.Y1 - 1});
  }
}

void DessinerMarqueBlanche(TCanevas& Canvas, const QRect& Rect) {
  // A fifth of the smaller side, at least 1: a 40 by 20 cell gets a margin of 4 and a mark of 32
  // by 12.
  const int marge = std::max(1, std::min(Rect.width(), Rect.height()) / 5);
  const TColor pinceau = Canvas.CouleurPinceau;
  Canvas.CouleurPinceau = clWhite;
  Canvas.RemplirRect(Rect.adjusted(marge, marge, -marge, -marge));
  // The brush colour is put back by hand, as this function changes nothing else on the canvas.
  Canvas.CouleurPinceau = pinceau;
}

// The colour of the lunch lines in DessinerCellule: lime when the base's half-board flag is set,
// fuchsia otherwise.
TColor CouleurDemiPension() {
  return WinPreference::InfosBaseCourante().DemiPension.DemiPension ? clLime : clFuchsia;
}

}  // namespace WinGrill
}  // namespace zem
