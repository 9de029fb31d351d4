/*
 * Builds the welcome panel, moves it into an area of the main window and keeps its contents placed
 * as it changes size. The form stays behind as the owner of the slots and as the event filter of
 * the panel: a resize or a show of the panel refits the picture, then places the buttons and the
 * signature. Clicks go through Lancer to the shared Ficlogo::Commandes, which Disposer also reads
 * to enable the buttons.
 */
#include "app/Ficlogo.h"

#include <QEvent>
#include <QMainWindow>
#include <QVBoxLayout>

#include "framework/Traduction.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeFlatBoutonImage.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicLogo[] = {
    {"FicLogoOuvrirUneBase", "Ouvrir une base"},
    {"FicLogoConstruireDepuisSTSWEB", "Construire une base\ndepuis STS-Web"},
    {"FicLogoConstruireDepuisGEP", "Construire une base\ndepuis GEP"},
    {"FicLogoCreerUneBase", "Créer une\nnouvelle base"},
    {"FicLogoGrandePoliceInf800",
     "L'écran de ce poste est petit : choisissez de grandes polices dans les réglages de "
     "l'affichage pour que les fenêtres restent lisibles."},
};

constexpr int LargeurBouton = 180, HauteurBouton = 96;

using Traduction::Traduire;

// The glyph is a resource name and the caption a translation key. The size is fixed because no
// layout manages the buttons: Disposer steps by their width.
TXeFlatBoutonImage* Bouton(QWidget* parent, const char* nom, const char* glyphe, const char* cle) {
  auto* b = new TXeFlatBoutonImage(parent);
  b->setObjectName(VersQString(nom));
  b->ChargerGlyphe(glyphe);
  b->SetCaption(Traduire(cle));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setFixedSize(LargeurBouton, HauteurBouton);
  b->setStyleSheet(QStringLiteral(
      "QToolButton { color: white; font-weight: bold; border: none; border-radius: 8px; }"
      "QToolButton:hover { background: rgba(255, 255, 255, 40); }"
      "QToolButton:disabled { color: rgba(255, 255, 255, 90); }"));
  return b;
}

}  // namespace

TFicheLogo::TFicheLogo(QMainWindow* principale, QWidget* zone, bool policeTaille12,
                       int largeurEcran)
    : QWidget(nullptr), principale_(principale) {
  setObjectName(QStringLiteral("FicheLogo"));
  PanelLogo = new QWidget(this);
  PanelLogo->setObjectName(QStringLiteral("PanelLogo"));
  // A plain child widget does not paint its palette's window colour unless this is set; the colour
  // shows wherever the picture does not cover.
  PanelLogo->setAutoFillBackground(true);
  QPalette palette = PanelLogo->palette();
  palette.setColor(QPalette::Window, QColor(0x1F, 0x3A, 0x5F));
  PanelLogo->setPalette(palette);
  Logo = new QLabel(PanelLogo);
  Logo->setObjectName(QStringLiteral("Logo"));
  Logo->setPixmap(QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Jpeg, "AccueilZem2006")));
  Logo->lower();
  Signature = new QLabel(PanelLogo);
  Signature->setObjectName(QStringLiteral("Signature"));
  Signature->setPixmap(QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(
      Patienc2::TClasseGraphique::Png, "AccueilZem2006Signature")));
  // No layout sizes this label, and Disposer needs its width and height to align it to the corner.
  Signature->resize(Signature->pixmap().size());
  ButtonOuvrir =
      Bouton(PanelLogo, "ButtonOuvrir", "AccueilBoutonOuvrirUneBase", "FicLogoOuvrirUneBase");
  ButtonSTSWEB = Bouton(PanelLogo, "ButtonSTSWEB", "AccueilBoutonConstruireDepuisSconet",
                        "FicLogoConstruireDepuisSTSWEB");
  BtnPrevisionGEPAvecPrev =
      Bouton(PanelLogo, "BtnPrevisionGEPAvecPrev", "AccueilBoutonConstruireDepuisGep",
             "FicLogoConstruireDepuisGEP");
  ButtonCreerAvecPrev =
      Bouton(PanelLogo, "ButtonCreerAvecPrev", "AccueilBoutonCreerUneBase", "FicLogoCreerUneBase");
  connect(ButtonOuvrir, &QAbstractButton::clicked, this, &TFicheLogo::ButtonOuvrirClick);
  connect(ButtonSTSWEB, &QAbstractButton::clicked, this, &TFicheLogo::ButtonSTSWEBClick);
  connect(BtnPrevisionGEPAvecPrev, &QAbstractButton::clicked, this,
          &TFicheLogo::BtnPrevisionnelClick);
  connect(ButtonCreerAvecPrev, &QAbstractButton::clicked, this,
          &TFicheLogo::ButtonCreerAvecPrevClick);
  // Installed before the panel joins the area, so that the resize and show events caused by the
  // move already reach the filter.
  PanelLogo->installEventFilter(this);

  // The panel moves into the main window.
  if (!zone->layout()) {
    // A widget accepts a single layout, so one that the area already has is reused. Without
    // margins the panel reaches the edges of the area.
    auto* disposition = new QVBoxLayout(zone);
    disposition->setContentsMargins(0, 0, 0, 0);
  }
  // Adding the panel to the layout makes it a child of the area, no longer of this form.
  zone->layout()->addWidget(PanelLogo);
  Disposer();
  PanelLogo->setVisible(true);
  PanelLogo->repaint();
  // A width of 800 warns, 801 does not; 0 is excluded since the width is then unknown.
  if (!policeTaille12 && largeurEcran > 0 && largeurEcran <= 800)
    VclDialogue::AfficherMessage(true, Traduire("FicLogoGrandePoliceInf800"), "", gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
}

// The form has to be destroyed before the area: until this point the panel is the area's child and
// would be freed with it. The filter is removed first, so no event of the panel reaches a form
// being destroyed.
TFicheLogo::~TFicheLogo() {
  // The panel given back to the form, which frees it.
  PanelLogo->removeEventFilter(this);
  PanelLogo->setParent(this);
}

void TFicheLogo::Disposer() {
  // Nothing is lost by leaving here: the panel's next show or resize event calls this again.
  if (!principale_ || !principale_->isVisible()) return;
  const bool creation = !WinFichier::EnConsultation();
  ButtonOuvrir->setVisible(true);
  ButtonSTSWEB->setVisible(creation);
  BtnPrevisionGEPAvecPrev->setVisible(creation);
  ButtonCreerAvecPrev->setVisible(creation);
  // A button whose command the main menu does not give is not offered.
  const Ficlogo::TCommandes& c = Ficlogo::Commandes;
  // The commands are read at each placement, so one given afterwards enables its button only at
  // the next call.
  ButtonOuvrir->setEnabled(static_cast<bool>(c.Ouvrir));
  ButtonSTSWEB->setEnabled(static_cast<bool>(c.STSWEB));
  BtnPrevisionGEPAvecPrev->setEnabled(static_cast<bool>(c.Previsionnel));
  ButtonCreerAvecPrev->setEnabled(static_cast<bool>(c.Creer));
  int x = Ficlogo::Marge;
  for (TXeFlatBoutonImage* b :
       {ButtonOuvrir, ButtonSTSWEB, BtnPrevisionGEPAvecPrev, ButtonCreerAvecPrev}) {
    // Visibility is asked relative to the panel, so the row is right even while the panel itself
    // is hidden. Hidden buttons leave no gap: with a margin of 20 and widths of 180, four buttons
    // start at 20, 200, 380 and 560.
    if (!b->isVisibleTo(PanelLogo)) continue;
    b->move(x, PanelLogo->height() - Ficlogo::Marge - b->height());
    x += b->width();
  }
  Signature->move(PanelLogo->width() - Ficlogo::Marge - Signature->width(),
                  PanelLogo->height() - Ficlogo::Marge - Signature->height());
}

void TFicheLogo::PanelLogoResize() {
  const QSize image = Logo->pixmap().size();
  const QSize panel = PanelLogo->size();
  // Both dimensions must cover the panel to keep the size. A 1000 by 680 picture in a 900 by 600
  // panel goes to y = -80, losing 80 pixels at the top and 100 at the right; in a 1200 by 600
  // panel it is stretched to 1200 by 600, without keeping its proportions.
  if (image.width() >= panel.width() && image.height() >= panel.height()) {
    // Kept at its size, its bottom on the panel's: the top and the right are cut.
    Logo->setScaledContents(false);
    Logo->setGeometry(0, panel.height() - image.height(), image.width(), image.height());
  } else {
    Logo->setScaledContents(true);
    Logo->setGeometry(0, 0, panel.width(), panel.height());
  }
}

bool TFicheLogo::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelLogo && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) {
    PanelLogoResize();
    Disposer();
  }
  // The event is not consumed, so the panel still handles it itself.
  return QWidget::eventFilter(objet, e);
}

namespace {
// Calling an empty std::function throws, hence the test: the click methods are public and can be
// called whatever the state of the buttons.
void Lancer(const std::function<void()>& commande) {
  if (commande) commande();
}
}  // namespace

void TFicheLogo::ButtonOuvrirClick() { Lancer(Ficlogo::Commandes.Ouvrir); }

void TFicheLogo::ButtonSTSWEBClick() { Lancer(Ficlogo::Commandes.STSWEB); }

void TFicheLogo::BtnPrevisionnelClick() { Lancer(Ficlogo::Commandes.Previsionnel); }

void TFicheLogo::ButtonCreerAvecPrevClick() { Lancer(Ficlogo::Commandes.Creer); }

namespace Ficlogo {

// This also empties the commands, so the main menu has to give its own after this call.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicLogo);
  Commandes = {};
}

}  // namespace Ficlogo
}  // namespace zem
