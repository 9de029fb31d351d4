/*
 * Runs a modal dialog that paints the weekly grid kept by the default record of the teachers or of
 * the classes. OuvrirGrilleStandard drives it: Ouvrir takes a snapshot of the base and fills the
 * grid, ShowModal lets the user paint, then Valider or Annuler settles the snapshot. The mouse
 * handlers hand each stroke to trace_, and releasing the button writes it to the table and reloads
 * occupation_, from which the cells are drawn. The brush is the global WinDispo::PinceauRessource,
 * borrowed while the dialog lives and put back by the destructor.
 */
#include "ui/grids/contraintes/ecrans/FicStand.h"

#include <QLabel>

#include <algorithm>

#include "framework/Traduction.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/contraintes/ecrans/FicAffDonneeGrilleZem.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace T = WinTraceDispo;

// Each key must match, letter for letter, the string given to Traduire further down; Initialiser
// registers the table.
const Traduction::TTexte TextesFicStand[] = {
    {"FicStandardGrilleStandardProfesseurs", "Grille standard des professeurs"},
    {"FicStandardGrilleStandardClasses", "Grille standard des classes"},
    {"FicStandGrilleAppliqueeDefautProf",
     "Cette grille sera appliquée par défaut à la création d'un nouveau professeur"},
    {"FicStandGrilleAppliqueeDefaut",
     "Cette grille sera appliquée par défaut à la création d'une nouvelle classe"},
    {"FicStandValider", "&Valider"},
    {"FicStandAnnuler", "&Annuler"},
    {"FicStandVoeux", "Voeux"},
    {"FicStandIndisponibilites", "Indisponibilités"},
    {"FicStandIndisponibilitesOptionnelles", "Indisponibilités optionnelles"},
    {"FicStandSansRessourceParDefaut",
     "La grille standard ne peut pas être modifiée : la base n'a pas de fiche par défaut pour "
     "la porter."},
};

}  // namespace

// pinceauAvantAffichage_ has to be read in the initialiser list, before ChoisirPinceau overwrites
// the global brush. numero_ may come out as 0 when the table has no default record; the dialog is
// still built, and Ouvrir is what refuses.
TFicheStandard::TFicheStandard(QWidget* owner, std::uint8_t genre)
    : TXeSkinFormArrondie(owner),
      genre_(genre),
      numero_(WinRessource::NumeroRessourceParDefaut(GenreDe(genre))),
      pinceauAvantAffichage_(WinDispo::PinceauRessource) {
  setObjectName(QStringLiteral("FicheStandard"));
  SetXeSkinData(Habillage(1));
  Construire();
  // Comes after Construire because it presses one of the brush buttons and sets the cursor of the
  // grid.
  ChoisirPinceau(Cellule::Bit30);
}

TFicheStandard::~TFicheStandard() {
  // Never leave a snapshot behind: what was not kept is given back.
  if (instantane_) Annuler();
  WinDispo::PinceauRessource = pinceauAvantAffichage_;
  // The grid is a child widget, deleted by Qt only in the base class destructor, so it can still
  // be reached here.
  WinGrill::LibererCurseurs(*GrilleStandard);
}

void TFicheStandard::Construire() {
  QWidget* c = Client();
  const bool classes = genre_ == OctetDe(TGenreRessource::Classe);
  SetCaption(Traduire(classes ? "FicStandardGrilleStandardClasses"
                              : "FicStandardGrilleStandardProfesseurs"));
  // Builds one brush button with its label and returns the button; the label goes out through the
  // reference, straight into the member. The label is sized after its translated text is set, so
  // its width follows the language.
  const auto pinceau = [&](const char* nom, const char* image, const char* nomLibelle,
                           const char* cle, QLabel*& libelle, std::uint32_t drapeau, int y) {
    auto* b = new TXeFlatBoutonImage(c);
    b->setObjectName(VersQString(nom));
    b->SetGroupIndex(1);
    b->ChargerGlyphe(image);
    b->setGeometry(10, y, 24, 24);
    libelle = new QLabel(VersQString(Traduire(cle)), c);
    libelle->setObjectName(VersQString(nomLibelle));
    libelle->adjustSize();
    libelle->move(40, y + 4);
    // The flag is captured by value because the click arrives long after this helper has returned.
    connect(b, &QAbstractButton::clicked, this, [this, drapeau] { ChoisirPinceau(drapeau); });
    return b;
  };
  BtnIndisponibilites =
      pinceau("BtnIndisponibilites", "PinceauRouge", "LabelDisponibilites",
              "FicStandIndisponibilites", LabelDisponibilites, Cellule::Bit30, 10);
  BtnOptionnelles =
      pinceau("BtnOptionnelles", "PinceauOrange", "LabelOptionnelles",
              "FicStandIndisponibilitesOptionnelles", LabelOptionnelles, Cellule::Bit29, 40);
  BtnVoeux = pinceau("BtnVoeux", "PinceauVert", "LabelVoeux", "FicStandVoeux", LabelVoeux,
                     Cellule::Bit28, 70);

  auto* g = new TXeCustomGrille(c);
  GrilleStandard = g;
  g->setObjectName(QStringLiteral("GrilleStandard"));
  g->SetEpaisseurTitreColonnes(25);
  g->SetEpaisseurTitreLignes(40);
  g->SetMargeBasse(10);
  g->LinesColor = clBlack;
  g->SetGrilleColor(clSilver);
  g->SetHorzCadreAdjust(caCenter);
  // Done before ColCount and RowCount are read for the size of the control below.
  WinGrill::DimensionnerGrille(*g, 0);
  const int parHeure = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParHeure;
  // The more places an hour has, the lower a row may be, so that an hour keeps a readable height:
  // 1 x 22 = 22, 2 x 11 = 22, 4 x 6 = 24, 6 x 5 = 30 pixels. Another division leaves the grid's
  // own minimum.
  switch (parHeure) {
    case 1:
      g->SetMinRowHeight(22);
      break;
    case 2:
      g->SetMinRowHeight(11);
      break;
    case 4:
      g->SetMinRowHeight(6);
      break;
    case 6:
      g->SetMinRowHeight(5);
      break;
    default:
      break;
  }
  g->OnDrawCell = [this](TCustomGrille& grille, int col, int row, const QRect& rect) {
    DessinerCellule(grille, col, row, rect);
  };
  g->SurRequeteSeparateurGrille = [](TCustomGrille& grille, int i, TListCoord cellule) {
    return WinGrill::TypeSeparation(grille, i, cellule);
  };
  g->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                                 TListCoord cellule) { SourisBas(cellule); };
  g->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                                 TListCoord cellule) { SourisDeplacee(cellule); };
  g->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                               TListCoord) { SourisHaut(); };
  // The 40, 25 and 10 repeat the title sizes and bottom margin set above and must change with
  // them. Six columns give 40 + 6 * 72 + 4 = 476 pixels. A row counts for at least 16 pixels, so
  // only the minimum of 22 makes the control taller than that.
  const int largeurGrille = 40 + g->ColCount() * 72 + 4;
  const int hauteurGrille = 25 + g->RowCount() * std::max(g->MinRowHeight(), 16) + 10;
  g->setGeometry(250, 10, largeurGrille, hauteurGrille);
  g->MettreEnPage();

  LabelCommentaire = new QLabel(c);
  LabelCommentaire->setObjectName(QStringLiteral("LabelCommentaire"));
  LabelCommentaire->setWordWrap(true);
  LabelCommentaire->setText(VersQString(
      Traduire(classes ? "FicStandGrilleAppliqueeDefaut" : "FicStandGrilleAppliqueeDefautProf")));
  LabelCommentaire->setGeometry(10, 110, 230, 60);
  const int y = g->geometry().bottom() + 10;
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicStandValider"));
  BtnValider->ModalResult = mrOk;
  // The two buttons are aligned on the right of the grid: this one ends 90 pixels before its right
  // edge, the other starts 85 before it and ends 5 before it, leaving 5 pixels between them.
  BtnValider->setGeometry(250 + largeurGrille - 170, y, 80, 25);
  BtnFermer = new TXebsSkinButton(c);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnFermer->SetCaption(Traduire("FicStandAnnuler"));
  BtnFermer->Cancel = true;
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->setGeometry(250 + largeurGrille - 85, y, 80, 25);
  SetClientSize(250 + largeurGrille + 10, y + 25 + 10);
}

bool TFicheStandard::Ouvrir() {
  // Without a default record the grid would be written into no one's
  // records (or someone else's): refused.
  if (numero_ == 0) {
    VclDialogue::AfficherMessage(true, Traduire("FicStandSansRessourceParDefaut"), "", gmMessage,
                                 {mdbOk});
    return false;
  }
  // Read before any stroke is written, since strokes go to the table at once; Annuler needs the
  // state from before them.
  modifieeALOuverture_ = MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante);
  // The snapshot gives the records back, not the last Ident the table gave.
  if (!WinDisponibilite::Unite().LireDernierIdent(dernierIdent_)) dernierIdent_ = 0;
  // Without a current base no snapshot is taken and instantane_ stays false, which turns both
  // Valider and Annuler into no-ops.
  if (TNetBase* base = NetBase::Courante()) {
    base->PrendreInstantane();
    instantane_ = true;
  }
  RemplirGrilleStandard();
  return true;
}

// Dropping the snapshot is what keeps the changes, as the strokes are already in the table.
// instantane_ is cleared first, so the destructor will not undo them afterwards.
void TFicheStandard::Valider() {
  if (!instantane_) return;
  instantane_ = false;
  if (TNetBase* base = NetBase::Courante()) base->AbandonnerInstantane();
  WinFichier::SignalerBaseModifiee();
}

// Acts once per snapshot: after a cancel, the destructor finds instantane_ false and does not
// restore again. The last Ident is put back after the tables, as the snapshot does not cover it.
void TFicheStandard::Annuler() {
  if (!instantane_) return;
  instantane_ = false;
  if (TNetBase* base = NetBase::Courante()) base->RestaurerInstantane(false);
  WinDisponibilite::Unite().FixerDernierIdent(dernierIdent_);
  // Nothing was changed: the base is as modified as it was.
  if (!modifieeALOuverture_) {
    MultiFichier::FichiersZEM().SetModifie(NetBase::BaseCourante, false);
    // This second flag is cleared only when the current base is number 0.
    if (NetBase::BaseCourante == 0) WinFichier::ComposantBaseModifie = false;
  }
  RemplirGrilleStandard();
}

// Serves both the clicks and the constructor. A value other than Bit28 or Bit29 presses the
// unavailability button, while the global brush takes the value as given. A button that the click
// has already pressed is left alone.
void TFicheStandard::ChoisirPinceau(std::uint32_t pinceau) {
  WinDispo::PinceauRessource = pinceau;
  TXeFlatBoutonImage* bouton = pinceau == Cellule::Bit28   ? BtnVoeux
                               : pinceau == Cellule::Bit29 ? BtnOptionnelles
                                                           : BtnIndisponibilites;
  if (!bouton->EstEnfonce()) bouton->SetEnfonce(true);
  FicAffDonneeGrilleZem::AppliquerCurseur(*GrilleStandard, true);
}

// Loads the weeks of both periods, though SourisBas and DessinerCellule read only the A half of
// occupation_.
void TFicheStandard::RemplirGrilleStandard() {
  T::RemplirOccupationStandard(WinDisponibilite::GenreArticleDeGenreRessource(genre_), numero_,
                               T::SemainesDePeriode(T::PeriodeAB), occupation_);
  GrilleStandard->Rafraichir();
}

// Starts a stroke, unless there is no record to write to, a stroke is already running or the
// pointer is outside the cells.
void TFicheStandard::SourisBas(TListCoord cellule) {
  if (numero_ == 0 || trace_.EnCours() || cellule.X < 0 || cellule.Y < 0) return;
  const int ppj = T::PlacesParJour();
  // Cells are stored day after day: with 10 places a day, day 2 and place 3 give 2 * 10 + 3 = 23.
  const auto i = static_cast<std::size_t>(cellule.X * ppj + cellule.Y);
  const std::uint32_t pinceau = WinDispo::PinceauRessource;
  // The first cell decides for the whole stroke whether it paints or erases; a cell beyond the
  // stored week counts as painting.
  const bool retire = i < occupation_.A.size() && T::TraceStandardRetire(occupation_.A[i], pinceau);
  trace_.Commencer(occupation_, ppj, cellule.X, cellule.Y, pinceau, T::PeriodeA, retire, false);
  GrilleStandard->InvaliderZone({cellule.X, cellule.Y, cellule.X, cellule.Y});
}

void TFicheStandard::SourisDeplacee(TListCoord cellule) {
  if (!trace_.EnCours() || cellule.X < 0 || cellule.Y < 0) return;
  // The trace returns the zone to redraw, which is empty when the move changes nothing on screen.
  const TZoneTrace z = trace_.Etendre(occupation_, cellule.X, cellule.Y);
  if (!z.EstVide()) GrilleStandard->InvaliderZone({z.Left, z.Top, z.Right, z.Bottom});
}

void TFicheStandard::SourisHaut() {
  if (!trace_.EnCours()) return;
  // The brush, zone and direction are taken from the trace after Terminer, so they must outlive
  // it. The brush comes from the trace and not from the global one.
  if (trace_.Terminer())
    T::EcrireTrace(WinDisponibilite::GenreArticleDeGenreRessource(genre_), numero_,
                   T::GenreDuPinceau(trace_.Pinceau()), trace_.Zone(), T::PlacesParJour(),
                   !trace_.Retire(), T::SemainesDePeriode(T::PeriodeAB));
  // Reloaded even when nothing was written, so that the screen shows what the table holds and not
  // the preview of the stroke.
  RemplirGrilleStandard();
}

void TFicheStandard::DessinerCellule(TCustomGrille& grille, int jour, int place,
                                     const QRect& rect) {
  const auto i = static_cast<std::size_t>(jour * T::PlacesParJour() + place);
  // Same day-by-day index as in SourisBas; a cell beyond the stored week is painted without flags.
  const std::uint32_t drapeaux = i < occupation_.A.size() ? Cellule::Drapeaux(occupation_.A[i]) : 0;
  // The painter gets twice the day as its column, with a hatch phase taken from half the column
  // width: day 3 is passed as 6.
  FicAffDonneeGrilleZem::PeindreDrapeaux(grille.Canvas(), rect, drapeaux, 2 * jour, place,
                                         T::PhaseHachures(grille.ColWidth() / 2),
                                         T::PhaseHachures(grille.RowHeight()));
}

namespace FicStand {

void OuvrirGrilleStandard() {
  // Only the value 2 selects the classes; whatever else is displayed opens the teachers' grid.
  const std::uint8_t genre = WinGrill::Affichages.GenreListeAffichee == 2
                                 ? OctetDe(TGenreRessource::Classe)
                                 : OctetDe(TGenreRessource::Professeur);
  TFicheStandard fiche(FenetreDeRattachement(), genre);
  if (!fiche.Ouvrir()) return;
  // Any result other than mrOk, closing the window included, gives the tables back.
  if (fiche.ShowModal() == mrOk)
    fiche.Valider();
  else
    fiche.Annuler();
}

void Initialiser() { Traduction::AjouterTextes(TextesFicStand); }

void Finaliser() {}

}  // namespace FicStand
}  // namespace zem
