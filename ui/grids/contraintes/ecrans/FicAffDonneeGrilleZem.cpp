/*
 * Shows the constraints of the selected resources or courses on a week grid and lets the user
 * paint availabilities on it. Entrer and Actualiser load the selection, and AutoriserModification
 * then connects or removes the mouse handlers. A stroke goes through SourisBas, SourisDeplacee and
 * SourisHaut, which writes it and calls Actualiser so that the grid shows the stored state again.
 * In course mode, strokes and painting use the shared selection's Diagnostic instead of
 * occupation_. The brush kind and the period live outside the form, so they outlast it.
 */
#include "ui/grids/contraintes/ecrans/FicAffDonneeGrilleZem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <tuple>

#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/Patience.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/BoutonsPinceaux.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/PeintureDispo.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinMulti.h"
#include "ui/grids/contraintes/ecrans/FicJoursGarantis.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace T = WinTraceDispo;

// Pairs of key and French text, registered by Initialiser. The two wait messages read the same but
// have separate keys, one for writing several resources and one for courses.
const Traduction::TTexte TextesFicAffDonneeGrilleZem[] = {
    {"FicAffDonneeGrilleZemTitre", "Contraintes"},
    {"FicAffDonneeGrilleZemMessage", "Sélectionnez une ressource pour afficher"},
    {"FicAffDonneeGrilleZemMessaSelecProf",
     "Sélectionnez un ou plusieurs professeurs pour afficher leurs contraintes"},
    {"FicAffDonneeGrilleZemMessaSelecClasse",
     "Sélectionnez une ou plusieurs classes pour afficher leurs contraintes"},
    {"FicAffDonneeGrilleZemMessaSelecGroupe",
     "Sélectionnez un ou plusieurs groupes pour afficher leurs contraintes"},
    {"FicAffDonneeGrilleZemMessaSelecSalle",
     "Sélectionnez une ou plusieurs salles pour afficher leurs contraintes"},
    {"FicAffDonneeGrilleZemMessaSelecCours",
     "Sélectionnez un ou plusieurs cours pour afficher leurs contraintes"},
    {"FicAffDonneeGrilleZemIndisponibilites", "Indisponibilités"},
    {"FicgrzemIndisponibilitesOptionnelles", "Indisponibilités optionnelles"},
    {"FicAffDonneeGrilleZemVoeux", "Voeux"},
    {"FicAffDonneeGrilleZemHebdomadaire", "Hebdomadaire"},
    {"FicAffDonneeGrilleZemQuinzaine1", "Quinzaine 1"},
    {"FicAffDonneeGrilleZemQuinzaine2", "Quinzaine 2"},
    {"FicgrzemTraitementEnCours", "Traitement en cours..."},
    {"FicAffDonneeGrilleZemRessources", "ressources"},
    {"FicAffDonneeGrilleZemCours", "cours"},
    {"FicAffDonneeGrilleZEMTraitementEnCours", "Traitement en cours..."},
};

// The cursor of a grid that takes no stroke, and of one that does.
const QCursor& CurseurInterdit() {
  // Built at the first call rather than at program start, because a QCursor needs the Qt
  // application object to exist.
  static const QCursor c(Qt::ForbiddenCursor);
  return c;
}

// The list kinds are the ones RessourcesSelectionnees knows, plus 7 for the courses; others get
// the general message.
const char* CleMessage(std::uint8_t genreListe) {
  switch (genreListe) {
    case 2:
      return "FicAffDonneeGrilleZemMessaSelecProf";
    case 3:
      return "FicAffDonneeGrilleZemMessaSelecClasse";
    case 5:
      return "FicAffDonneeGrilleZemMessaSelecGroupe";
    case 6:
      return "FicAffDonneeGrilleZemMessaSelecSalle";
    case 7:
      return "FicAffDonneeGrilleZemMessaSelecCours";
    default:
      return "FicAffDonneeGrilleZemMessage";
  }
}

bool Consultation() { return WinFichier::ModeAccesBase == WinFichier::ModeConsultation; }

// The cells of a place read by the two halves: each its own weeks, or the
// other half's when the base has none of them.
std::pair<std::uint32_t, std::uint32_t> CellulesDesMoities(const TOccupation& o,
                                                           std::size_t indice) {
  // If the base has A weeks but no B weeks, both halves show the A cell, so that the right half
  // does not look free. If it has neither, each half shows its own cell. The index is used
  // untested, so check it before calling.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  const bool avecA = !(infos.SemainesQ1 * annee).Vide(), avecB = !(infos.SemainesQ2 * annee).Vide();
  return {avecA || !avecB ? o.A[indice] : o.B[indice], avecB || !avecA ? o.B[indice] : o.A[indice]};
}

// The course picture, centred in the rectangle.
void DessinerImageCours(TCanevas& c, const QRect& r) {
  // Loaded once, at the first drawing, since a QPixmap cannot be made before the Qt application
  // object.
  static const QPixmap image = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "FicheCours"));
  c.DessinerImage(
      {r.left() + (r.width() - image.width()) / 2, r.top() + (r.height() - image.height()) / 2},
      image);
}

}  // namespace

TFormAffGrilleZem::TFormAffGrilleZem(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FormAffGrilleZem"));
  setWindowTitle(VersQString(Traduire("FicAffDonneeGrilleZemTitre")));
  RemplacerInstance(FicAffDonneeGrilleZem::FicheAffGrilleZem);
  Construire();
  // Must follow Construire, which creates PanelGrilleZem.
  DefinirPanneauPrincipal(PanelGrilleZem);
}

// The grid is a child widget, destroyed by the base class after this body, so it is still alive
// when its cursors are released.
TFormAffGrilleZem::~TFormAffGrilleZem() {
  WinGrill::LibererCurseurs(*GrilleZemRessource);
  // Another form may have taken the global pointer in the meantime; clearing it without this test
  // would lose that form.
  if (FicAffDonneeGrilleZem::FicheAffGrilleZem == this)
    FicAffDonneeGrilleZem::FicheAffGrilleZem = nullptr;
}

// Creates the widget tree, whose parents own their children, then restores the period from
// PeriodeGrille. It ends with editing off: the mouse handlers are connected when Actualiser finds
// an editable selection.
void TFormAffGrilleZem::Construire() {
  PanelGrilleZem = new QWidget(this);
  PanelGrilleZem->setObjectName(QStringLiteral("PanelGrilleZem"));
  PanelMessageGrilleZem = new QLabel(PanelGrilleZem);
  PanelMessageGrilleZem->setObjectName(QStringLiteral("PanelMessageGrilleZem"));
  PanelMessageGrilleZem->setAlignment(Qt::AlignCenter);
  PanelMessageGrilleZem->setWordWrap(true);
  PanelMessageGrilleZem->setText(VersQString(Traduire("FicAffDonneeGrilleZemMessage")));
  PanelGrille = new QWidget(PanelGrilleZem);
  PanelGrille->setObjectName(QStringLiteral("PanelGrille"));
  TitreGrilleZem = new TXeSkinPanelTitre(PanelGrille);
  TitreGrilleZem->setObjectName(QStringLiteral("TitreGrilleZem"));

  auto* g = new TXeCustomGrille(PanelGrille);
  GrilleZemRessource = g;
  g->setObjectName(QStringLiteral("GrilleZemRessource"));
  g->SetColCount(6);
  g->SetRowCount(20);
  g->SetVisibleCol(6);
  g->SetVisibleRow(20);
  g->SetEpaisseurTitreColonnes(20);
  g->SetEpaisseurTitreLignes(46);
  g->SetMargeDroite(4);
  g->SetMargeBasse(6);
  g->LinesColor = clBlack;
  g->SetHorzCadreAdjust(caCenter);
  g->SetGrilleColor(WinGrill::CouleurSansTrait);
  // The grid calls back into the form for its cells. Capturing `this` is sound because the grid is
  // the form's descendant and does not outlive it.
  g->OnDrawCell = [this](TCustomGrille& grille, int c, int r, const QRect& rect) {
    DessinerCellule(grille, c, r, rect);
  };
  g->SurRequeteSeparateurGrille = [](TCustomGrille& grille, int i, TListCoord cellule) {
    return WinGrill::TypeSeparation(grille, i, cellule);
  };
  WinGrill::DimensionnerGrille(*g, 0);
  // The preview of a course follows the pointer over the cells.
  g->PanneauCellules()->setMouseTracking(true);
  // Installed once GrilleZemRessource is set, because eventFilter reads that pointer for each
  // event it receives.
  g->PanneauCellules()->installEventFilter(this);

  PanelDisposEtPeriode = new QWidget(PanelGrille);
  PanelDisposEtPeriode->setObjectName(QStringLiteral("PanelDisposEtPeriode"));
  // Makes the action of a brush button; the kind is captured by value because the action runs long
  // after this function has returned.
  const auto choisir = [this](std::uint8_t genre) { return [this, genre] { ChoisirPinceau(genre); }; };
  int x = 8;
  // The order of this list fixes the indices 0, 1 and 2 read just below.
  const std::vector<BoutonsPinceaux::TBoutonPinceau> boutons = BoutonsPinceaux::Creer(
      PanelDisposEtPeriode, 1,
      {{"BtnIndisponibilites", "PinceauRouge", "LabelDisponibilites",
        "FicAffDonneeGrilleZemIndisponibilites", choisir(WinDisponibilite::GD_IndisponibiliteDure)},
       {"BtnOptionnelles", "PinceauOrange", "LabelOptionnelles",
        "FicgrzemIndisponibilitesOptionnelles", choisir(WinDisponibilite::GD_IndisponibiliteSouple)},
       {"BtnVoeux", "PinceauVert", "LabelVoeux", "FicAffDonneeGrilleZemVoeux",
        choisir(WinDisponibilite::GD_Voeu)}},
      x, 4, 5, 16);
  BtnIndisponibilites = boutons[0].Bouton;
  LabelDisponibilites = boutons[0].Libelle;
  BtnOptionnelles = boutons[1].Bouton;
  LabelOptionnelles = boutons[1].Libelle;
  BtnVoeux = boutons[2].Bouton;
  LabelVoeux = boutons[2].Libelle;

  PanelPeriode = new QWidget(PanelDisposEtPeriode);
  PanelPeriode->setObjectName(QStringLiteral("PanelPeriode"));
  // The button's action keeps its own copy of `tag`; the captures by reference serve only while
  // Construire is running.
  const auto periode = [&](const char* nom, const char* cle, std::uint8_t tag, int gauche) {
    auto* r = new TXeSkinRadioButton(PanelPeriode);
    r->setObjectName(VersQString(nom));
    r->SetCaption(Traduire(cle));
    r->Tag = tag;
    r->setGeometry(gauche, 2, 115, 18);
    connect(r, &QAbstractButton::released, this, [this, tag] { ChoisirPeriode(tag); });
    return r;
  };
  BoutonSAB = periode("BoutonSAB", "FicAffDonneeGrilleZemHebdomadaire", T::PeriodeAB, 8);
  BoutonSA = periode("BoutonSA", "FicAffDonneeGrilleZemQuinzaine1", T::PeriodeA, 128);
  BoutonSB = periode("BoutonSB", "FicAffDonneeGrilleZemQuinzaine2", T::PeriodeB, 248);
  PanelPeriode->setGeometry(0, 32, 370, 22);

  PanelContraintes = new QWidget(PanelGrille);
  PanelContraintes->setObjectName(QStringLiteral("PanelContraintes"));
  PanelMaximumHoraire = new TPanelMaximumHoraire(PanelContraintes);
  PanelPlagesLibresGaranties = new TPanelPlagesLibresGaranties(PanelContraintes);
  // A change saved: the display shows what the resources now hold.
  PanelMaximumHoraire->ApresEnregistrement = [this](const auto&) { Actualiser(0); };
  PanelPlagesLibresGaranties->ApresEnregistrement = [this](const auto&) { Actualiser(0); };

  // A base without fortnights edits every week.
  if (T::SansQuinzaines()) {
    // Forced as well as hidden: a period A or B kept from earlier could no longer be changed by
    // the user.
    FicAffDonneeGrilleZem::PeriodeGrille = T::PeriodeAB;
    PanelPeriode->hide();
  }
  switch (FicAffDonneeGrilleZem::PeriodeGrille) {
    case T::PeriodeA:
      // Checked without notification, as the button is here brought into line with PeriodeGrille
      // and not the reverse.
      BoutonSA->SetCheckedSansNotification(true);
      break;
    case T::PeriodeB:
      BoutonSB->SetCheckedSansNotification(true);
      break;
    default:
      BoutonSAB->SetCheckedSansNotification(true);
      break;
  }
  AutoriserModification(false);
  resize(500, 420);
}

void TFormAffGrilleZem::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // A detached form sizes its main panel itself. Disposer runs in both cases, since it works from
  // the panel's size.
  if (!EstAttache()) PanelGrilleZem->setGeometry(rect());
  Disposer();
}

// Stacks the title (24 pixels), the grid, the constraints and the brush band, the grid taking what
// is left. At a height of 420 with the periods shown and no constraints, the band takes 58 and the
// grid 338; with the periods hidden, the band takes 34 and the grid 362.
void TFormAffGrilleZem::Disposer() {
  const QRect r(QPoint(0, 0), PanelGrilleZem->size());
  PanelMessageGrilleZem->setGeometry(r);
  PanelGrille->setGeometry(r);
  // isVisibleTo asks whether the panel would show if its parent did. isVisible would answer false
  // while the form is still hidden and would give wrong heights.
  const int bas = PanelDisposEtPeriode->isVisibleTo(PanelGrille)
                      ? (PanelPeriode->isVisibleTo(PanelDisposEtPeriode) ? 58 : 34)
                      : 0;
  // The constraints: the maximum hours over the free periods, both as wide
  // as their panel.
  int contraintes = 0;
  if (PanelContraintes->isVisibleTo(PanelGrille)) {
    const int maximum =
        PanelMaximumHoraire->isVisibleTo(PanelContraintes) ? PanelMaximumHoraire->minimumHeight() : 0;
    const int plages = PanelPlagesLibresGaranties->isVisibleTo(PanelContraintes)
                           ? PanelPlagesLibresGaranties->minimumHeight()
                           : 0;
    contraintes = maximum + plages + 4;
    PanelMaximumHoraire->setGeometry(0, 0, r.width(), maximum);
    PanelPlagesLibresGaranties->setGeometry(0, maximum, r.width(), plages);
  }
  TitreGrilleZem->setGeometry(0, 0, r.width(), 24);
  // The height is held at 0 when the panel is too low for the fixed bands.
  GrilleZemRessource->setGeometry(0, 24, r.width(),
                                  std::max(r.height() - 24 - bas - contraintes, 0));
  PanelContraintes->setGeometry(0, r.height() - bas - contraintes, r.width(), contraintes);
  PanelDisposEtPeriode->setGeometry(0, r.height() - bas, r.width(), bas);
}

std::uint8_t TFormAffGrilleZem::GenreListe() const { return WinAffichage::GenreListeCourante(); }

// Prepares an occupation and the brush before loading the selection. ChoisirPinceau is given the
// kind already in force, which brings the buttons and both brushes of this form into line with it.
void TFormAffGrilleZem::Entrer() {
  FicAffDonneeGrilleZem::GrilleContraintesAffichee = true;
  PanelMessageGrilleZem->hide();
  TitreGrilleZem->SetAide(GenreListe() != 5);
  WinDispo::CreerOccupation(occupation_);
  ChoisirPinceau(WinDisponibilite::GenreDisponibiliteEnEdition);
  Actualiser(0);
}

// The result of Terminer is ignored, so a stroke still under way is abandoned and not written.
// With occupation_ emptied, PeindreCellule finds every resource index out of range and draws a
// blank cell.
void TFormAffGrilleZem::Sortir() {
  if (trace_.EnCours()) trace_.Terminer();
  QuitterGrille();
  occupation_ = {};
  AutoriserModification(false);
  FicAffDonneeGrilleZem::GrilleContraintesAffichee = false;
}

std::int32_t TFormAffGrilleZem::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  return taille.IndiceLargeur <= 1 ? 400 : 500;
}

// Reloads everything from the current selection; the argument is not used. The mode, the resources
// and the selected courses are set before AutoriserModification, which reads them to choose
// between the grid and the message. The layout and the constraint panels come last because they
// depend on what that call makes visible.
void TFormAffGrilleZem::Actualiser(std::int32_t) {
  PanelContraintes->setEnabled(!Consultation());
  const std::uint8_t genreListe = GenreListe();
  modeCours_ = genreListe == 7;
  ressources_ = T::RessourcesSelectionnees(genreListe);
  bool edition = false;
  if (modeCours_) {
    // The course list: the availabilities of the courses selected.
    selectionCours_ = &T::RemplirSelectionCours();
    // In course mode the cells are read from the selection's Diagnostic, so nothing of the last
    // resources should stay in occupation_.
    WinDispo::CreerOccupation(occupation_);
    const auto n = static_cast<std::int32_t>(selectionCours_->Cours.Nombre);
    TitreGrilleZem->SetCaption(
        n == 0 ? std::string{} : TitreAvecRessource({}, n, Traduire("FicAffDonneeGrilleZemCours")));
    edition = T::SelectionCoursEditable(*selectionCours_);
  } else if (ressources_.empty()) {
    WinDispo::CreerOccupation(occupation_);
    TitreGrilleZem->SetCaption({});
  } else {
    T::RemplirOccupation(ressources_, occupation_, comptage_);
    edition = T::SelectionEditable(ressources_, genreListe);
    // One resource gives its own name to the title; several share a general word, with their count
    // passed beside it.
    const std::string nom =
        ressources_.size() == 1
            ? WinMulti::NomRessource(ressources_.front().first, ressources_.front().second)
            : Traduire("FicAffDonneeGrilleZemRessources");
    TitreGrilleZem->SetCaption(TitreAvecRessource(nom,
                                                  static_cast<std::int32_t>(ressources_.size()),
                                                  Traduire("FicAffDonneeGrilleZemRessources")));
  }
  PanelMessageGrilleZem->setText(VersQString(Traduire(CleMessage(genreListe))));
  // An editable selection is not enough: a base opened for consultation never takes strokes.
  AutoriserModification(edition && !Consultation());
  WinGrill::DimensionnerGrille(*GrilleZemRessource, 0);
  GrilleZemRessource->setMinimumHeight(0);
  // primaryScreen can be null when no screen is connected; the row minimum is then 15, as on a
  // wide screen. It is 11 on screens less than 800 pixels wide.
  GrilleZemRessource->SetMinRowHeight(QGuiApplication::primaryScreen() &&
                                              QGuiApplication::primaryScreen()->size().width() < 800
                                          ? 11
                                          : 15);
  Disposer();
  GrilleZemRessource->MettreEnPage();
  GrilleZemRessource->Rafraichir();
  RemplirContraintes();
}

// Hidden panels are skipped, so this must run after AutoriserModification has set their
// visibility.
void TFormAffGrilleZem::RemplirContraintes() {
  if (PanelMaximumHoraire->isVisibleTo(PanelContraintes)) PanelMaximumHoraire->Remplir(ressources_);
  if (PanelPlagesLibresGaranties->isVisibleTo(PanelContraintes))
    PanelPlagesLibresGaranties->Remplir(ressources_);
}

// Besides switching the handlers, this decides which panels show, so it must be called again
// whenever the mode or the selection changes, even if the right to edit does not.
void TFormAffGrilleZem::AutoriserModification(bool autorisee) {
  edition_ = autorisee;
  if (autorisee) {
    GrilleZemRessource->SurGrilleMouseDown =
        [this](TCustomGrille&, Qt::MouseButton b, Qt::KeyboardModifiers m, int, int,
               TListCoord cellule) { SourisBas(b, m, cellule); };
    GrilleZemRessource->SurGrilleMouseMove =
        [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
               TListCoord cellule) { SourisDeplacee(cellule); };
    GrilleZemRessource->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton,
                                                  Qt::KeyboardModifiers, int, int,
                                                  TListCoord) { SourisHaut(); };
  } else {
    // With no handler, a press cannot start a stroke, in addition to the test of edition_ in
    // SourisBas.
    GrilleZemRessource->SurGrilleMouseDown = nullptr;
    GrilleZemRessource->SurGrilleMouseMove = nullptr;
    GrilleZemRessource->SurGrilleMouseUp = nullptr;
  }
  FicAffDonneeGrilleZem::AppliquerCurseur(*GrilleZemRessource, autorisee);
  const bool consultation = Consultation();
  // Depends on the access mode and not on `autorisee`: the brush can still be chosen while the
  // selection takes no stroke.
  PanelDisposEtPeriode->setEnabled(!consultation);
  PanelPeriode->setEnabled(!consultation);
  if (T::SansQuinzaines()) FicAffDonneeGrilleZem::PeriodeGrille = T::PeriodeAB;
  // The courses' availabilities hold over the year.
  PanelPeriode->setVisible(!T::SansQuinzaines() && !modeCours_);
  const int affichee = WinGrill::Affichages.GenreListeAffichee;
  PanelDisposEtPeriode->setVisible(affichee != 4);
  // The maximum hours of teachers and classes; the free periods of teachers.
  PanelContraintes->setVisible(affichee == 1 || affichee == 2);
  PanelMaximumHoraire->setVisible(affichee == 1 || affichee == 2);
  PanelPlagesLibresGaranties->setVisible(affichee == 1);
  // In course mode a missing selection counts as empty, since this can run before any course has
  // been loaded.
  const bool vide = modeCours_ ? !selectionCours_ || selectionCours_->Cours.Nombre == 0
                               : ressources_.empty();
  PanelGrille->setVisible(!vide);
  PanelMessageGrilleZem->setVisible(vide);
  // Last, because the heights are computed from the visibilities set above.
  Disposer();
}

// A kind that is neither the wish nor the optional one presses the hard button, which agrees with
// the default of PinceauDuGenre.
void TFormAffGrilleZem::ChoisirPinceau(std::uint8_t genre) {
  WinDisponibilite::GenreDisponibiliteEnEdition = genre;
  TXeFlatBoutonImage* bouton = genre == WinDisponibilite::GD_Voeu ? BtnVoeux
                               : genre == WinDisponibilite::GD_IndisponibiliteSouple
                                   ? BtnOptionnelles
                                   : BtnIndisponibilites;
  if (!bouton->EstEnfonce()) bouton->SetEnfonce(true);
  AppliquerPinceau();
}

// One kind gives two brushes whose bits differ: a wish is bit 28 for a resource and 29 for a
// course, an optional unavailability is 29 and 25, a hard one is bit 30 for both. Bit 29 therefore
// means optional on a resource and wish on a course, and the two brushes must not be exchanged.
void TFormAffGrilleZem::AppliquerPinceau() {
  WinDispo::PinceauRessource = T::PinceauDuGenre(WinDisponibilite::GenreDisponibiliteEnEdition);
  WinDispo::PinceauCours =
      WinDisponibilite::GenreDisponibiliteEnEdition == WinDisponibilite::GD_Voeu ? Cellule::Bit29
      : WinDisponibilite::GenreDisponibiliteEnEdition == WinDisponibilite::GD_IndisponibiliteSouple
          ? Cellule::Bit25
          : Cellule::Bit30;
  FicAffDonneeGrilleZem::AppliquerCurseur(*GrilleZemRessource, edition_);
}

// Affects the next stroke: the one under way keeps the period it was given by Commencer. The grid
// needs no repainting, as it shows both halves whatever the period.
void TFormAffGrilleZem::ChoisirPeriode(std::uint8_t periode) {
  FicAffDonneeGrilleZem::PeriodeGrille = periode;
}

// Takes a plain left press on a cell, with no modifier key and no stroke under way.
void TFormAffGrilleZem::SourisBas(Qt::MouseButton bouton, Qt::KeyboardModifiers touches,
                                  TListCoord cellule) {
  if (!edition_ || trace_.EnCours() || bouton != Qt::LeftButton || touches != Qt::NoModifier)
    return;
  // Must precede the index computation, where a negative coordinate would turn into a huge
  // unsigned value.
  if (cellule.X < 0 || cellule.Y < 0) return;
  const int ppj = T::PlacesParJour();
  // Day 2 and place 3 with 10 places per day give 23, the same index as the painting uses.
  const auto indice = static_cast<std::size_t>(cellule.X * ppj + cellule.Y);
  if (modeCours_) {
    // A course stroke holds over the year; it is written even when it came
    // back to its start cell.
    const std::uint32_t pinceau = WinDispo::PinceauCours;
    // The removal test is an argument, so it reads the cell before Commencer paints it; afterwards
    // the cell could carry the brush through the stroke itself.
    trace_.Commencer(OccupationTrace(), ppj, cellule.X, cellule.Y, pinceau, T::PeriodeAB,
                     T::TraceCoursRetire(OccupationTrace(), indice, pinceau), false, true);
  } else {
    const std::uint32_t pinceau = WinDispo::PinceauRessource;
    const std::uint8_t periode = FicAffDonneeGrilleZem::PeriodeGrille;
    // The final `true` lets the user cancel a resource stroke by dragging back to the start cell.
    trace_.Commencer(occupation_, ppj, cellule.X, cellule.Y, pinceau, periode,
                     T::TraceRetire(occupation_, indice, pinceau, periode), true);
  }
  GrilleZemRessource->InvaliderZone({cellule.X, cellule.Y, cellule.X, cellule.Y});
}

// A pointer outside the cells is ignored, so the rectangle stays at the last cell reached. The
// zone to redraw covers the old and new rectangles, and is empty while the pointer stays within
// one cell.
void TFormAffGrilleZem::SourisDeplacee(TListCoord cellule) {
  if (!trace_.EnCours() || cellule.X < 0 || cellule.Y < 0) return;
  const TZoneTrace z = trace_.Etendre(OccupationTrace(), cellule.X, cellule.Y);
  if (!z.EstVide()) GrilleZemRessource->InvaliderZone({z.Left, z.Top, z.Right, z.Bottom});
}

// Terminer ends the stroke first, but its zone, brush, mode and period remain readable and are
// what gets written. Actualiser runs even for a dropped resource stroke, which removes from the
// grid the start cell it had painted.
void TFormAffGrilleZem::SourisHaut() {
  if (!trace_.EnCours()) return;
  if (modeCours_) {
    // The result is not needed: course strokes start without the cancel option, so a stroke under
    // way always ends as one to write.
    trace_.Terminer();
    if (selectionCours_ && selectionCours_->Cours.Nombre > 0) {
      // Three courses or more are written under a wait window.
      const auto ecrire = [this] {
        T::EcrireTraceCours(*selectionCours_, trace_.Zone(),
                            WinDisponibilite::GenreDisponibiliteEnEdition, !trace_.Retire(),
                            coursReussis_, coursPartiels_);
      };
      if (selectionCours_->Cours.Nombre >= 3)
        Patience::ExecuterEnPatientant(Traduire("FicAffDonneeGrilleZEMTraitementEnCours"), ecrire);
      else
        ecrire();
      WinFichier::SignalerBaseModifiee();
    }
  } else if (trace_.Terminer()) {
    // Several resources are written under a wait window.
    if (ressources_.size() > 1)
      Patience::ExecuterEnPatientant(Traduire("FicgrzemTraitementEnCours"),
                                     [this] { EnregistrerDisposRessources(); });
    else
      EnregistrerDisposRessources();
    WinFichier::SignalerBaseModifiee();
  }
  // Filled again from the table, which has the last word.
  Actualiser(0);
}

// Watches the cell panel for the course preview without consuming anything: the event goes on to
// the base class, so strokes and preview see the same moves.
bool TFormAffGrilleZem::eventFilter(QObject* objet, QEvent* e) {
  if (objet == GrilleZemRessource->PanneauCellules()) {
    switch (e->type()) {
      case QEvent::Enter:
        EntrerGrille(static_cast<QEnterEvent*>(e)->position().toPoint());
        break;
      case QEvent::Leave:
        QuitterGrille();
        break;
      case QEvent::MouseMove:
        DeplacerApercu(static_cast<QMouseEvent*>(e)->position().toPoint());
        break;
      default:
        break;
    }
  }
  return TFormAffichageZEM::eventFilter(objet, e);
}

// Requires a loaded selectionCours_, which EntrerGrille checks before the preview becomes active.
// Outside the cells it returns false and leaves the preview as it was.
bool TFormAffGrilleZem::PlacerApercu(QPoint point) {
  const TListCoord cellule = GrilleZemRessource->CelluleDuPoint(point);
  if (cellule.X < 0 || cellule.Y < 0) return false;
  const QRect r = GrilleZemRessource->RectCellule(cellule);
  // Tells which half of the cell is under the pointer: in a cell 80 wide, an offset of 50 gives
  // 100 / 80 = 1, the right half, and an offset of 30 gives 60 / 80 = 0, the left half. The width
  // is tested first to avoid dividing by zero.
  const bool droite = r.width() > 0 && (point.x() - r.left()) * 2 / r.width() % 2 == 1;
  // A course held in both kinds of week ignores the half under the pointer.
  apercu_.Semaine = selectionCours_->Semaine == SemaineAB ? SemaineAB
                    : droite                               ? SemaineB
                                                           : SemaineA;
  // A place counted from the start of the week: day 2, place 3 with 10 places per day is 23. The
  // day is widened before the multiplication.
  apercu_.Place = static_cast<std::int64_t>(cellule.X) * T::PlacesParJour() + cellule.Y;
  return true;
}

void TFormAffGrilleZem::EntrerGrille(QPoint point) {
  // One course of the course list, in failure, and no stroke under way.
  if (!modeCours_ || !edition_ || trace_.EnCours() || !selectionCours_ ||
      selectionCours_->Cours.Nombre != 1 || !selectionCours_->CoursEnEchec)
    return;
  if (!PlacerApercu(point)) return;
  // Set after the placement has succeeded, because DeplacerApercu and QuitterGrille rely on it to
  // know that a preview was started.
  apercu_.Actif = true;
  apercu_.Cours = selectionCours_->Cours.Valeur(1);
  // The hook may be unset, in which case the preview is tracked but shown nowhere.
  if (FicAffDonneeGrilleZem::Services.MontrerApercuCours)
    FicAffDonneeGrilleZem::Services.MontrerApercuCours(apercu_);
}

// The hook is called when the place or the half changes, not for each pixel the pointer moves.
void TFormAffGrilleZem::DeplacerApercu(QPoint point) {
  if (!apercu_.Actif) return;
  const TApercu avant = apercu_;
  if (PlacerApercu(point) && !(apercu_ == avant) && FicAffDonneeGrilleZem::Services.MontrerApercuCours)
    FicAffDonneeGrilleZem::Services.MontrerApercuCours(apercu_);
}

// Sends the reset, inactive preview so that the receiver can take the display down. Without an
// active preview nothing is sent, so repeated calls are harmless.
void TFormAffGrilleZem::QuitterGrille() {
  if (!apercu_.Actif) return;
  apercu_ = {};
  if (FicAffDonneeGrilleZem::Services.MontrerApercuCours)
    FicAffDonneeGrilleZem::Services.MontrerApercuCours(apercu_);
}

// Gives the occupation a stroke paints. Commencer and Etendre must receive the same one, because
// the cells restored during a move come from the copy taken at the start.
TOccupation& TFormAffGrilleZem::OccupationTrace() {
  return modeCours_ && selectionCours_ ? selectionCours_->Diagnostic : occupation_;
}

// The records are written with the brush and period kept by the stroke, not with the current
// settings. The resources are marked as stale after the writing.
void TFormAffGrilleZem::EnregistrerDisposRessources() {
  T::EcrireTraceRessources(ressources_, trace_.Zone(), trace_.Pinceau(), !trace_.Retire(),
                           trace_.Periode());
  // What the painted resources and those linked to them compute is stale.
  for (const WinTraceDispo::TRessourceChoisie& r : ressources_)
    WinMAJRessource::MarquerRessourceEtLiees(GenreDe(r.first), r.second, true);
}

void TFormAffGrilleZem::DessinerCellule(TCustomGrille& grille, int jour, int place,
                                        const QRect& rect) {
  // Passes the canvas and the sizes as plain values, so PeindreCellule itself does not depend on a
  // grid widget.
  PeindreCellule(grille.Canvas(), grille.ColWidth(), grille.RowHeight(), jour, place, rect);
}

// Paints from the bottom up: the fill or hatching of the halves, the break lines, then the count
// or the course picture, which would be hidden if drawn earlier.
void TFormAffGrilleZem::PeindreCellule(TCanevas& c, int largeurColonne, int hauteurLigne, int jour,
                                       int place, const QRect& rect) {
  if (modeCours_) {
    PeindreCelluleCours(c, largeurColonne, hauteurLigne, jour, place, rect);
    return;
  }
  const int ppj = T::PlacesParJour();
  const auto indice = static_cast<std::size_t>(jour * ppj + place);
  // The right half takes the odd pixel: a width of 81 splits into 40 and 41, leaving no gap at the
  // edge.
  const int milieu = rect.width() / 2;
  const QRect gauche(rect.left(), rect.top(), milieu, rect.height());
  const QRect droite(rect.left() + milieu, rect.top(), rect.width() - milieu, rect.height());
  // Half-days that are not worked and indices past the occupation are left blank, and this return
  // also protects the reads that follow.
  if (WinGrill::DemiJourneeNonOuvree(static_cast<std::int64_t>(indice), NetBase::BaseCourante) ||
      indice >= occupation_.A.size()) {
    c.CouleurPinceau = WinGrill::CouleurSansTrait;
    c.RemplirRect(rect);
    return;
  }
  const auto [celluleA, celluleB] = CellulesDesMoities(occupation_, indice);
  // The phase is taken for half a column, since each half of the week pair is hatched as a column
  // of its own.
  const int phaseColonne = T::PhaseHachures(largeurColonne / 2);
  const int phaseLigne = T::PhaseHachures(hauteurLigne);
  // Halves are numbered across the week, so day 3 uses hatch columns 6 and 7.
  FicAffDonneeGrilleZem::PeindreDrapeaux(c, gauche, Cellule::Drapeaux(celluleA), 2 * jour, place,
                                         phaseColonne, phaseLigne);
  FicAffDonneeGrilleZem::PeindreDrapeaux(c, droite, Cellule::Drapeaux(celluleB), 2 * jour + 1,
                                         place, phaseColonne, phaseLigne);
  PeintureDispo::LignesPause(c, rect, place);
  // What occupies the place: a count, or the course picture.
  const std::uint32_t va = Cellule::Valeur(celluleA), vb = Cellule::Valeur(celluleB);
  if (comptage_) {
    const TEtatCanevas etat(c);
    // A size of 0 means no special font, and the canvas keeps the one it has.
    if (const int taille = FicAffDonneeGrilleZem::TaillePoliceComptage(
            WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParHeure)) {
      QFont police(QStringLiteral("Arial"));
      police.setPointSize(taille);
      c.Police = police;
    }
    for (auto [v, r, drapeaux] : {std::tuple{va, gauche, Cellule::Drapeaux(celluleA)},
                                  std::tuple{vb, droite, Cellule::Drapeaux(celluleB)}}) {
      if (v == 0) continue;
      const T::TCouleursDispo couleurs = T::CouleursDispo(drapeaux, WinGrill::CouleurSansTrait);
      // Black is used on the solid optional colour, white otherwise.
      c.CouleurPolice = couleurs.Fond == WinDispo::Couleurs.SoupleEntiere ? clBlack : clWhite;
      c.EcrireTexte(r.adjusted(0, 2, 0, -2), std::to_string(v),
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    return;
  }
  // Equal values in both halves are drawn as one picture across the whole cell; different ones get
  // a picture in each occupied half.
  if (va != 0 && va == vb) {
    DessinerImageCours(c, rect);
  } else {
    if (va != 0) DessinerImageCours(c, gauche);
    if (vb != 0) DessinerImageCours(c, droite);
  }
}

// Relies on selectionCours_ being set, which Actualiser does when it enters course mode. The
// occupation comes from the selection and not from occupation_.
void TFormAffGrilleZem::PeindreCelluleCours(TCanevas& c, int largeurColonne, int hauteurLigne,
                                            int jour, int place, const QRect& rect) {
  const int ppj = T::PlacesParJour();
  const auto indice = static_cast<std::size_t>(jour * ppj + place);
  const int milieu = rect.width() / 2;
  const QRect gauche(rect.left(), rect.top(), milieu, rect.height());
  const QRect droite(rect.left() + milieu, rect.top(), rect.width() - milieu, rect.height());
  const TOccupation& o = selectionCours_->Diagnostic;
  // Both halves are checked because CellulesDesMoities may read either of them.
  if (WinGrill::DemiJourneeNonOuvree(static_cast<std::int64_t>(indice), NetBase::BaseCourante) ||
      indice >= o.A.size() || indice >= o.B.size()) {
    c.CouleurPinceau = WinGrill::CouleurSansTrait;
    c.RemplirRect(rect);
    return;
  }
  const auto [celluleA, celluleB] = CellulesDesMoities(o, indice);
  const int phaseColonne = T::PhaseHachures(largeurColonne / 2);
  const int phaseLigne = T::PhaseHachures(hauteurLigne);
  // The mask keeps bits 24 to 30, the flags CouleursDispoCours interprets; CouleursDispo would
  // read the same bits with their resource meanings.
  for (auto [cellule, r, colonne] :
       {std::tuple{celluleA, gauche, 2 * jour}, std::tuple{celluleB, droite, 2 * jour + 1}})
    FicAffDonneeGrilleZem::PeindreCouleurs(
        c, r, T::CouleursDispoCours(cellule & 0x7F000000u, WinGrill::CouleurSansTrait), colonne,
        place, phaseColonne, phaseLigne);
  PeintureDispo::LignesPause(c, rect, place);
  // A single course shows where it lies, in the halves of its weeks.
  std::int64_t premiere = 0;
  std::int32_t duree = 0;
  std::uint8_t semaine = 0;
  if (selectionCours_->Cours.Nombre != 1 ||
      !T::PlacesDuCours(selectionCours_->Cours.Valeur(1), premiere, duree, semaine))
    return;
  const auto i = static_cast<std::int64_t>(indice);
  // The end is excluded: a first place of 22 and a duration of 2 cover 22 and 23.
  if (i < premiere || i >= premiere + duree) return;
  DessinerImageCours(c, semaine == SemaineAB ? rect : semaine == SemaineB ? droite : gauche);
}

namespace FicAffDonneeGrilleZem {

// For resource flags only: course flags must be converted with CouleursDispoCours and given to
// PeindreCouleurs directly.
void PeindreDrapeaux(TCanevas& canevas, const QRect& rect, std::uint32_t drapeaux, int colonne,
                     int ligne, int phaseColonne, int phaseLigne) {
  PeindreCouleurs(canevas, rect, T::CouleursDispo(drapeaux, WinGrill::CouleurSansTrait), colonne,
                  ligne, phaseColonne, phaseLigne);
}

void PeindreCouleurs(TCanevas& canevas, const QRect& rect, const T::TCouleursDispo& couleurs,
                     int colonne, int ligne, int phaseColonne, int phaseLigne) {
  PeintureDispo::PeindreCouleurs(canevas, rect, couleurs.Fond, couleurs.Hachuree, couleurs.Souple,
                                 couleurs.Voeu, couleurs.Dure, colonne, ligne, phaseColonne,
                                 phaseLigne);
}

void AppliquerCurseur(TCustomGrille& grille, bool edition) {
  grille.SetGrilleCursor(edition ? QCursor(Qt::CrossCursor) : CurseurInterdit());
}

// The numbers of places per hour not listed return 0, which the caller takes as keeping the
// current font.
int TaillePoliceComptage(int placesParHeure) {
  switch (placesParHeure) {
    case 6:
      return 6;
    case 4:
      return 8;
    default:
      return 0;
  }
}

void Initialiser() {
  Crochets::Declarer("FicAffDonneeGrilleZem::Services", "zem_ui_grids_contraintes_ecrans", Services,
                     {ZEM_CROCHET(TServices, MontrerApercuCours, "FicRubri")});
  // Empties the hooks, so anything connected to Services before this call is lost.
  Services = {};
  // The texts must be registered before a form is built, since its constructor already translates
  // its title and labels.
  Traduction::AjouterTextes(TextesFicAffDonneeGrilleZem);
  // The constraint displays of the resources' and courses' tabs.
  for (const char* onglet : {"PROF", "CLA", "GROUPE", "SALLE", "COURS"})
    WinArborescenceZEM::EnregistrerFiche(
        "ZEM", onglet, "INDISPO", {"TFormAffGrilleZem", [] { return new TFormAffGrilleZem; }});
}

// The hooks go first, so nothing can call them while the form is being destroyed. Deleting a null
// pointer does nothing, so this also works when no form was opened. The period returns to both
// halves for the next start.
void Finaliser() {
  Services = {};
  delete FicheAffGrilleZem;
  FicheAffGrilleZem = nullptr;
  GrilleContraintesAffichee = false;
  PeriodeGrille = WinTraceDispo::PeriodeAB;
}

}  // namespace FicAffDonneeGrilleZem
}  // namespace zem
