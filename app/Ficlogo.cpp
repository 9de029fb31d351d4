#include "app/Ficlogo.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/MenuProvisoire.h"
#include "framework/Traduction.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/XeFlatBoutonImage.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicLogo[] = {
    {"FicLogoOuvrirUneBase", "Ouvrir une base"},
    {"FicLogoConstruireDepuisSTSWEB", "Construire une base\ndepuis STS-Web"},
    {"FicLogoConstruireDepuisGEP", "Construire une base\ndepuis GEP"},
    {"FicLogoCreerUneBase", "Créer une\nnouvelle base"},
    {"FicLogoSousTitre", "Emplois du temps des collèges et des lycées"},
    {"FicLogoSignature", "ZEM"},
    {"FicLogoGrandePoliceInf800",
     "L'écran de ce poste est petit : choisissez de grandes polices dans les réglages de "
     "l'affichage pour que les fenêtres restent lisibles."},
};

constexpr int LargeurBouton = 180, HauteurBouton = 96;
constexpr int TailleGlyphe = 48;

using Traduction::Traduire;

// --- The pictures, our own drawings ---------------------------------------------------------

QImage ImageLogo() {
  QImage image(Ficlogo::LargeurLogo, Ficlogo::HauteurLogo, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fond(0, 0, image.width(), image.height());
  fond.setColorAt(0, QColor(0x1F, 0x3A, 0x5F));
  fond.setColorAt(1, QColor(0x2E, 0x7D, 0x83));
  p.fillRect(image.rect(), fond);
  // A week's timetable: five days of eight hours, some courses placed.
  const QRectF grille(520, 90, 420, 380);
  const int jours = 5, heures = 8;
  const double l = grille.width() / jours, h = grille.height() / heures;
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  p.setBrush(QColor(255, 255, 255, 25));
  for (int j = 0; j < jours; ++j)
    for (int k = 0; k < heures; ++k)
      p.drawRoundedRect(QRectF(grille.left() + j * l + 3, grille.top() + k * h + 3, l - 6, h - 6),
                        4, 4);
  const struct {
    int jour, debut, duree;
    QColor couleur;
  } cours[] = {{0, 0, 2, QColor(0xF2, 0xB1, 0x34)}, {1, 1, 1, QColor(0xE8, 0x6A, 0x5C)},
               {2, 0, 3, QColor(0x7F, 0xC8, 0x7A)}, {3, 4, 2, QColor(0x6F, 0xA8, 0xDC)},
               {4, 2, 2, QColor(0xC3, 0x8D, 0xD6)}, {0, 5, 1, QColor(0x6F, 0xA8, 0xDC)},
               {1, 4, 3, QColor(0xF2, 0xB1, 0x34)}, {4, 6, 2, QColor(0x7F, 0xC8, 0x7A)}};
  p.setPen(Qt::NoPen);
  for (const auto& c : cours) {
    p.setBrush(c.couleur);
    p.drawRoundedRect(QRectF(grille.left() + c.jour * l + 5, grille.top() + c.debut * h + 5, l - 10,
                             c.duree * h - 10),
                      5, 5);
  }
  // The product's name.
  QFont titre(QStringLiteral("Liberation Sans"));
  titre.setPixelSize(150);
  titre.setBold(true);
  p.setFont(titre);
  p.setPen(Qt::white);
  p.drawText(QRectF(60, 120, 440, 180), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZEM"));
  QFont sousTitre(QStringLiteral("Liberation Sans"));
  sousTitre.setPixelSize(24);
  p.setFont(sousTitre);
  p.setPen(QColor(0xDD, 0xEE, 0xF5));
  p.drawText(QRectF(64, 300, 440, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             VersQString(Traduire("FicLogoSousTitre")));
  return image;
}

QImage ImageSignature() {
  QImage image(220, 44, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont police(QStringLiteral("Liberation Serif"));
  police.setPixelSize(30);
  police.setItalic(true);
  p.setFont(police);
  p.setPen(QColor(255, 255, 255, 200));
  p.drawText(image.rect(), Qt::AlignRight | Qt::AlignVCenter,
             VersQString(Traduire("FicLogoSignature")));
  return image;
}

// A glyph: a white symbol on a coloured disc.
QImage Glyphe(const QColor& couleur, const std::function<void(QPainter&)>& symbole) {
  QImage image(TailleGlyphe, TailleGlyphe, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  p.drawEllipse(QRectF(1, 1, TailleGlyphe - 2, TailleGlyphe - 2));
  p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  symbole(p);
  return image;
}

void EnregistrerImages() {
  Patienc2::EnregistrerGraphique("AccueilZem2006", ImageLogo());
  Patienc2::EnregistrerGraphique("AccueilZem2006Signature", ImageSignature());
  // An open folder.
  Patienc2::EnregistrerGraphique(
      "AccueilBoutonOuvrirUneBase", Glyphe(QColor(0xE0, 0x9A, 0x2B), [](QPainter& p) {
        const QPointF dossier[] = {{11, 17}, {20, 17}, {23, 20}, {37, 20}, {37, 33}, {11, 33}};
        p.drawPolygon(dossier, 6);
        p.drawLine(QPointF(14, 25), QPointF(39, 25));
      }));
  // A globe, for the staff and services files of the national systems.
  Patienc2::EnregistrerGraphique("AccueilBoutonConstruireDepuisSconet",
                                 Glyphe(QColor(0x3A, 0x7C, 0xC2), [](QPainter& p) {
                                   p.drawEllipse(QRectF(12, 12, 24, 24));
                                   p.drawEllipse(QRectF(19, 12, 10, 24));
                                   p.drawLine(QPointF(12, 24), QPointF(36, 24));
                                 }));
  // A database.
  Patienc2::EnregistrerGraphique("AccueilBoutonConstruireDepuisGep",
                                 Glyphe(QColor(0x5B, 0x9B, 0x5A), [](QPainter& p) {
                                   p.drawEllipse(QRectF(14, 11, 20, 7));
                                   p.drawLine(QPointF(14, 14.5), QPointF(14, 33.5));
                                   p.drawLine(QPointF(34, 14.5), QPointF(34, 33.5));
                                   p.drawArc(QRectF(14, 30, 20, 7), 180 * 16, 180 * 16);
                                   p.drawArc(QRectF(14, 21, 20, 7), 180 * 16, 180 * 16);
                                 }));
  // A new page.
  Patienc2::EnregistrerGraphique(
      "AccueilBoutonCreerUneBase", Glyphe(QColor(0xC2, 0x4E, 0x4E), [](QPainter& p) {
        const QPointF page[] = {{15, 11}, {28, 11}, {33, 16}, {33, 37}, {15, 37}};
        p.drawPolygon(page, 5);
        p.drawLine(QPointF(24, 19), QPointF(24, 31));
        p.drawLine(QPointF(18, 25), QPointF(30, 25));
      }));
}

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

bool& ImagesEnregistrees() {
  static bool enregistrees = false;
  return enregistrees;
}

}  // namespace

TFicheLogo::TFicheLogo(QMainWindow* principale, QWidget* zone, bool policeTaille12,
                       int largeurEcran)
    : QWidget(nullptr), principale_(principale) {
  setObjectName(QStringLiteral("FicheLogo"));
  if (!ImagesEnregistrees()) {
    EnregistrerImages();
    ImagesEnregistrees() = true;
  }
  PanelLogo = new QWidget(this);
  PanelLogo->setObjectName(QStringLiteral("PanelLogo"));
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
  PanelLogo->installEventFilter(this);

  // The panel moves into the main window.
  if (!zone->layout()) {
    auto* disposition = new QVBoxLayout(zone);
    disposition->setContentsMargins(0, 0, 0, 0);
  }
  zone->layout()->addWidget(PanelLogo);
  Disposer();
  PanelLogo->setVisible(true);
  PanelLogo->repaint();
  if (!policeTaille12 && largeurEcran > 0 && largeurEcran <= 800)
    VclDialogue::AfficherMessage(true, Traduire("FicLogoGrandePoliceInf800"), "", gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
}

TFicheLogo::~TFicheLogo() {
  // The panel given back to the form, which frees it.
  PanelLogo->removeEventFilter(this);
  PanelLogo->setParent(this);
}

void TFicheLogo::Disposer() {
  if (!principale_ || !principale_->isVisible()) return;
  const bool creation = !WinFichier::EnConsultation();
  ButtonOuvrir->setVisible(true);
  ButtonSTSWEB->setVisible(creation);
  BtnPrevisionGEPAvecPrev->setVisible(creation);
  ButtonCreerAvecPrev->setVisible(creation);
  // The commands not built yet are not offered.
  ButtonSTSWEB->setEnabled(static_cast<bool>(MenuProvisoire::STSWEBConstruireClick));
  BtnPrevisionGEPAvecPrev->setEnabled(
      static_cast<bool>(MenuProvisoire::CmdConstruirePrevisionnelClick));
  int x = Ficlogo::Marge;
  for (TXeFlatBoutonImage* b :
       {ButtonOuvrir, ButtonSTSWEB, BtnPrevisionGEPAvecPrev, ButtonCreerAvecPrev}) {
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
  return QWidget::eventFilter(objet, e);
}

void TFicheLogo::ButtonOuvrirClick() {
  MenuProvisoire::Differer(&MenuProvisoire::CmdChargerBaseClick);
}

void TFicheLogo::ButtonSTSWEBClick() {
  MenuProvisoire::Differer(MenuProvisoire::STSWEBConstruireClick);
}

void TFicheLogo::BtnPrevisionnelClick() {
  MenuProvisoire::Differer(MenuProvisoire::CmdConstruirePrevisionnelClick);
}

void TFicheLogo::ButtonCreerAvecPrevClick() {
  MenuProvisoire::Differer(&MenuProvisoire::CmdNouvelleBaseClick);
}

namespace Ficlogo {

void Initialiser() {
  Traduction::AjouterTextes(TextesFicLogo);
  ImagesEnregistrees() = false;
}

}  // namespace Ficlogo
}  // namespace zem
