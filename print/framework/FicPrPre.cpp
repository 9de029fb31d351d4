/*
 * Shows one drawn preview page in a modal window and turns the user's click into flags for the
 * code that runs the preview. Afficher loads image_ into the label and blocks in exec; a button
 * then sets WinPrUtl flags and ends the dialog. The buttons all end it with Accepted, so the
 * choice is read from those flags, not from the dialog's result. The zoom lives in the shared
 * ZemCanvasDestination, while FicPrPre::IndiceZoom keeps the matching list entry from one window
 * to the next. Initialiser must run first, as it registers the texts and the factory for these
 * windows.
 */
#include "print/framework/FicPrPre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <memory>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "print/framework/VclCanva.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

// The & marks the shortcut letter of a button. FicPrGenApercu is also the title of
// TFichePrevoirPanel, so its key is shared.
const Traduction::TTexte TextesApercu[] = {
    {"FicPrGenApercu", "Aperçu"},
    {"FicPrPreBtnSuivant", "&Suivant"},
    {"FicPrPreBtnTerminer", "&Fermer"},
    {"FicPrPreBtnLancerImpression", "&Lancer l'impression"},
    {"FicPrPreGenererHTML", "&Générer les pages HTML"},
};

QString TexteApercu(const char* cle) { return VersQString(Traduction::Traduire(cle)); }

}  // namespace

QRect FicPrPre::EcranPrincipal() {
  // Takes the screen of the first visible main window, then the primary screen, then a fixed 1024
  // x 768, so callers get a usable size even with no screen.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->isVisible() && w->screen())
      return w->screen()->geometry();
  if (QScreen* e = QApplication::primaryScreen()) return e->geometry();
  return QRect(0, 0, 1024, 768);
}

TFichePrevoir::TFichePrevoir(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FichePrevoir"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setWindowTitle(TexteApercu("FicPrGenApercu"));
  setModal(true);
  PanelPrevoir = new QFrame(this);
  PanelPrevoir->setObjectName(QStringLiteral("PanelPrevoir"));
  PanelPrevoir->setFrameShape(QFrame::Box);
  ScrollBox1 = new QScrollArea(PanelPrevoir);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setAlignment(Qt::AlignCenter);
  ImagePrevoir = new QLabel;
  ImagePrevoir->setObjectName(QStringLiteral("ImagePrevoir"));
  // The scroll area takes ownership of the label, which is why it is created without a parent.
  ScrollBox1->setWidget(ImagePrevoir);
  BtnPercentage = new QComboBox(PanelPrevoir);
  BtnPercentage->setObjectName(QStringLiteral("BtnPercentage"));
  // Entry i stands for (i + 1) * 10 %: index 0 is 10 %, index 9 is 100 %, index 19 is 200 %.
  for (int i = 1; i <= 20; ++i) BtnPercentage->addItem(QString::number(i * 10) + QLatin1Char('%'));
  const auto bouton = [this](const char* nom, const QString& texte) {
    auto* b = new QPushButton(texte, PanelPrevoir);
    b->setObjectName(VersQString(nom));
    // Without this, Enter in the dialog could press one of these buttons.
    b->setAutoDefault(false);
    return b;
  };
  BtnDiminuer = bouton("BtnDiminuer", QStringLiteral("-"));
  BtnGrandir = bouton("BtnGrandir", QStringLiteral("+"));
  BtnSuivant = bouton("BtnSuivant", TexteApercu("FicPrPreBtnSuivant"));
  BtnLancerImpression = bouton("BtnLancerImpression", TexteApercu("FicPrPreBtnLancerImpression"));
  BtnTerminer = bouton("BtnTerminer", TexteApercu("FicPrPreBtnTerminer"));
  connect(BtnSuivant, &QPushButton::clicked, this, [this] { BtnSuivant1Click(); });
  connect(BtnTerminer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
  connect(BtnLancerImpression, &QPushButton::clicked, this, [this] { BtnLancerImpression1Click(); });
  connect(BtnGrandir, &QPushButton::clicked, this, [this] { BtnGrandirClick(); });
  connect(BtnDiminuer, &QPushButton::clicked, this, [this] { BtnDiminuerClick(); });
  // Set before the signal is connected, so the initial choice does not count as a zoom request.
  BtnPercentage->setCurrentIndex(std::clamp(FicPrPre::IndiceZoom, 0, 19));
  connect(BtnPercentage, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!changement_) BtnPercentageChange(i);
  });
  FormResize();
}

// Gives the outer size of the scroll area, which FormResize has already laid out in the
// constructor.
bool TFichePrevoir::Boite(std::int32_t& Largeur, std::int32_t& Hauteur) const {
  Largeur = ScrollBox1->width();
  Hauteur = ScrollBox1->height();
  return true;
}

void TFichePrevoir::FormResize() {
  const QRect ecran = FicPrPre::EcranPrincipal();
  // Resizing comes back here through resizeEvent; the test stops the loop once the size matches.
  if (size() != ecran.size()) resize(ecran.size());
  PanelPrevoir->setGeometry(rect());
  const int w = width(), h = height();
  const int hauteurBouton = BtnTerminer->sizeHint().height();
  const int largeurBouton = std::max(BtnTerminer->sizeHint().width(),
                                     BtnLancerImpression->sizeHint().width());
  // The box takes about 99 % of the width and a third of the rest is its left and top margin: for
  // 1920, lb is 1901 and gauche is 19 / 3 = 6. Two button heights are kept free below for the
  // button line.
  const int lb = w - w / 100;
  const int gauche = (w - lb) / 3;
  ScrollBox1->setGeometry(gauche, gauche, lb, std::max(h - 2 * hauteurBouton, 1));
  BtnTerminer->resize(largeurBouton, hauteurBouton);
  BtnSuivant->resize(largeurBouton, hauteurBouton);
  BtnLancerImpression->resize(largeurBouton, hauteurBouton);
  // changement_ mutes the list's signal: setting the index from code must not start a redraw
  // through BtnPercentageChange.
  changement_ = true;
  BtnPercentage->setCurrentIndex(std::clamp(FicPrPre::IndiceZoom, 0, 19));
  changement_ = false;
  Placer();
  // No zoom when it is forbidden, or for a 1 by 1 layout with the list of renvois on and a nonzero
  // NumeroRenvoi.
  const bool zoom = !(WinPrUtl::ZoomApercuInterdit ||
                      (WinPrUtl::NombreX == 1 && WinPrUtl::NombreY == 1 &&
                       WinPrUtl::AvecListeRenvois && WinPrUtl::NumeroRenvoi != 0));
  BtnDiminuer->setVisible(zoom);
  BtnPercentage->setVisible(zoom);
  BtnGrandir->setVisible(zoom);
}

// The buttons on one line under the box: closing at its right edge, then
// next and print to its left; the zoom at its left edge.
void TFichePrevoir::Placer() {
  // The steps of l rely on the three right-hand buttons sharing one width, which FormResize gives
  // them beforehand.
  const QRect b = ScrollBox1->geometry();
  const int l = BtnTerminer->width();
  const int haut = b.top() + b.height() + BtnTerminer->height() / 4;
  const int droite = b.left() + b.width();
  BtnTerminer->move(droite - l, haut);
  BtnSuivant->move(droite - 2 * l, haut);
  BtnLancerImpression->move(droite - 3 * l, haut);
  BtnDiminuer->move(b.left(), haut);
  BtnPercentage->move(BtnDiminuer->x() + BtnDiminuer->width(), haut);
  BtnGrandir->move(BtnPercentage->x() + BtnPercentage->width(), haut);
}

void TFichePrevoir::Afficher(const WinPrUtl::TEtatApercu& Etat) {
  ImagePrevoir->setPixmap(QPixmap::fromImage(image_));
  // The scroll area does not resize its widget here, so the label must take the size of the new
  // pixmap itself.
  ImagePrevoir->adjustSize();
  Placer();
  changement_ = true;
  BtnPercentage->setCurrentIndex(std::clamp(FicPrPre::IndiceZoom, 0, 19));
  changement_ = false;
  BtnSuivant->setEnabled(!Etat.DernierePage);
  BtnDiminuer->setVisible(Etat.ZoomVisible);
  BtnPercentage->setVisible(Etat.ZoomVisible);
  BtnGrandir->setVisible(Etat.ZoomVisible);
  BtnDiminuer->setEnabled(Etat.DiminuerActif);
  BtnGrandir->setEnabled(Etat.GrandirActif);
  // Blocks until a button calls done, so the state above has to be set first. FormShow runs from
  // within this call, through showEvent.
  exec();
}

// Runs at each show: aims the shared destination at the screen and clears the redraw request left
// by an earlier zoom. The third button's text follows ModeHTML.
void TFichePrevoir::FormShow() {
  ZemCanvasDestination().SetSurImprimante(false);
  WinPrUtl::ApercuARedessiner = false;
  BtnLancerImpression->setEnabled(true);
  BtnSuivant->setText(TexteApercu("FicPrPreBtnSuivant"));
  BtnTerminer->setText(TexteApercu("FicPrPreBtnTerminer"));
  BtnLancerImpression->setText(
      TexteApercu(WinPrUtl::ModeHTML ? "FicPrPreGenererHTML" : "FicPrPreBtnLancerImpression"));
}

// Common end of next, close and print: the list's index is saved for the next window before the
// dialog ends.
void TFichePrevoir::Fermer() {
  FicPrPre::IndiceZoom = BtnPercentage->currentIndex();
  done(QDialog::Accepted);
}

void TFichePrevoir::BtnSuivant1Click() {
  WinPrUtl::ContinuerApercu = true;
  WinPrUtl::ApercuARedessiner = false;
  Fermer();
}

void TFichePrevoir::BtnFermerClick() {
  WinPrUtl::ContinuerApercu = false;
  WinPrUtl::ApercuARedessiner = false;
  Fermer();
}

void TFichePrevoir::BtnLancerImpression1Click() {
  WinPrUtl::ContinuerApercu = false;
  // The same button prints or generates HTML pages; the mode is copied here, at the moment of the
  // click.
  WinPrUtl::GenerationHTML = WinPrUtl::ModeHTML;
  WinPrUtl::LancerImpressionDemandee = true;
  Fermer();
}

// The zoom moved by steps of 10 % within 10 and 200; the same page drawn
// again at it, even when it could not move.
void TFichePrevoir::Zoomer(int pas) {
  TZemCanvasDestination& d = ZemCanvasDestination();
  const int zoom = static_cast<int>(d.Zoom());
  // At 100 %, pas = 1 gives 110 and moves the index from 9 to 10. At 200 % the clamp gives 200
  // again, so zoom and index stay put.
  const int nouveau = std::clamp(zoom + pas * 10, 10, 200);
  if (nouveau != zoom) {
    d.SetZoom(static_cast<unsigned>(nouveau));
    FicPrPre::IndiceZoom = std::clamp(FicPrPre::IndiceZoom + (nouveau - zoom) / 10, 0, 19);
    changement_ = true;
    BtnPercentage->setCurrentIndex(FicPrPre::IndiceZoom);
    changement_ = false;
  }
  // Both flags go together: the preview goes on, but with the same page redrawn. ZoomApercu is
  // read back from the destination after the change.
  WinPrUtl::ApercuARedessiner = true;
  WinPrUtl::ContinuerApercu = true;
  WinPrUtl::ZoomApercu = static_cast<std::int32_t>(d.Zoom());
  done(QDialog::Accepted);
}

void TFichePrevoir::BtnGrandirClick() { Zoomer(1); }
void TFichePrevoir::BtnDiminuerClick() { Zoomer(-1); }

void TFichePrevoir::BtnPercentageChange(int indice) {
  // A list with no current entry reports -1, which is no zoom.
  if (indice < 0) return;
  // The jump is counted in list entries: from index 9 to 14, pas is 5 and 100 % becomes 150 %.
  const int pas = indice - FicPrPre::IndiceZoom;
  Zoomer(pas);
  // Keeps the chosen entry even if Zoomer's clamping or whole division moved the index less. It
  // still runs before exec returns, since done only ends the event loop.
  FicPrPre::IndiceZoom = indice;
}

void TFichePrevoir::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TFichePrevoir::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Skips the layout while the frame does not exist, as FormResize uses the child controls.
  if (PanelPrevoir) FormResize();
}

void TFichePrevoir::closeEvent(QCloseEvent* e) {
  // Closing the window itself does not pass through Fermer, so the index is saved here too.
  FicPrPre::IndiceZoom = BtnPercentage->currentIndex();
  TZemCanvasDestination& d = ZemCanvasDestination();
  // Detaches the shared destination only if it still draws into this window's image; otherwise it
  // would keep a pointer to an image that dies with the window, or lose one set by someone else.
  if (d.Image() == &image_) {
    d.SetImage(nullptr);
    d.SetBoite(std::nullopt);
  }
  QDialog::closeEvent(e);
}

namespace FicPrPre {

void Initialiser() {
  Traduction::AjouterTextes(TextesApercu);
  // Index 9 is 100 %, the starting zoom of the list.
  IndiceZoom = 9;
  // Each call builds a new window, owned by the caller.
  WinPrUtl::Services.CreerApercu = []() -> std::unique_ptr<WinPrUtl::TApercuPage> {
    return std::make_unique<TFichePrevoir>();
  };
}

}  // namespace FicPrPre

}  // namespace zem
