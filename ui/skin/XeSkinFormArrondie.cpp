/*
 * Builds a frameless dialog from two child widgets, a title bar and a client area, and keeps them
 * laid out inside a one-pixel border. Both constructors go through Construire, which creates the
 * children before any sizing, since Disposer and HauteurTitre dereference them. Sizes are given
 * for the client area: SetClientSize adds the title and border, then Disposer splits the window
 * again, as it does after a resize event. The skin also supplies the colour of the outline drawn
 * by paintEvent.
 */
#include "ui/skin/XeSkinFormArrondie.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

TXeCustomFormArrondie::TXeCustomFormArrondie(QWidget* owner)
    : TForme(owner, Qt::Dialog | Qt::FramelessWindowHint), TXeCustomSkinnable(this) {
  Construire();
}

TXeCustomFormArrondie::TXeCustomFormArrondie(QWidget* owner, const std::string& titre)
    : TForme(owner, Qt::Dialog | Qt::FramelessWindowHint), TXeCustomSkinnable(this) {
  Construire();
  SetCaption(titre);
}

void TXeCustomFormArrondie::Construire() {
  titre_ = new TXeSkinPanelTitre(this);
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("Client"));
  titre_->OnFermerClick = [this] { reject(); };
  // OnAide is read at the click, so it may be set or replaced after construction; an empty one is
  // ignored.
  titre_->OnAideClick = [this] {
    if (OnAide) OnAide();
  };
  SetXeSkinData(Habillage(0));
  resize(300, 200);
}

void TXeCustomFormArrondie::SetCaption(const std::string& caption) {
  titre_->SetCaption(caption);
  setWindowTitle(VersQString(caption));
}

std::string TXeCustomFormArrondie::Caption() const { return titre_->GetCaption(); }

void TXeCustomFormArrondie::SetAide(bool avecAide) { titre_->SetAide(avecAide); }

void TXeCustomFormArrondie::DemanderPeintureTitre() { titre_->update(); }

void TXeCustomFormArrondie::SetAvecTitre(bool avecTitre) {
  // Taken before the title changes, because SetClientSize works out the window height from the new
  // visibility.
  const QSize client = client_->size();
  titre_->setVisible(avecTitre);
  SetClientSize(client.width(), client.height());
}

int TXeCustomFormArrondie::HauteurTitre() const {
  // isHidden() tells an explicit hide; isVisible() would also be false while the window itself is
  // not yet shown, and the title would then count for 0.
  return titre_->isHidden() ? 0 : titre_->height();
}

void TXeCustomFormArrondie::AppliquerSkin(const TXebsSkinData* skin) {
  AppliquerPaletteSkin(this, skin);
  setAutoFillBackground(true);
}

const TXebsSkinData* TXeCustomFormArrondie::SkinDe(const QWidget* w) {
  const TXebsSkinData* skin = SkinParent(w);
  // Habillage(0) makes its skin on demand, so callers never get null.
  return skin ? skin : Habillage(0);
}

const TXebsSkinData* TXeCustomFormArrondie::SkinParent(const QWidget* w) {
  return SkinAutour(w);
}

void TXeCustomFormArrondie::SetClientSize(int largeur, int hauteur) {
  // Never narrower than its title: a caption longer than the controls below
  // it widens the window rather than being cut.
  if (!titre_->isHidden()) largeur = std::max(largeur, titre_->LargeurNecessaire());
  // A 200 x 100 client area under a 24-pixel title gives a window of 202 x 126.
  resize(largeur + 2 * Bordure, hauteur + HauteurTitre() + 2 * Bordure);
  Disposer();  // a hidden window gets its resize event only when shown
}

void TXeCustomFormArrondie::Disposer() {
  titre_->setGeometry(Bordure, Bordure, width() - 2 * Bordure, titre_->height());
  client_->setGeometry(Bordure, Bordure + HauteurTitre(), width() - 2 * Bordure,
                       height() - HauteurTitre() - 2 * Bordure);
  // Rounded corners where the platform can shape windows.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QPainterPath forme;
    forme.addRoundedRect(QRectF(0, 0, width(), height()), Rayon, Rayon);
    setMask(QRegion(forme.toFillPolygon().toPolygon()));
  }
}

void TXeCustomFormArrondie::resizeEvent(QResizeEvent* e) {
  TForme::resizeEvent(e);
  Disposer();
}

void TXeCustomFormArrondie::paintEvent(QPaintEvent* e) {
  TForme::paintEvent(e);
  if (!GetXeSkinData()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(VersQColor(GetXeSkinData()->CouleurBordure()), Bordure));
  p.setBrush(Qt::NoBrush);
  // The half-pixel offsets centre the one-pixel pen on the outermost pixels: at width 300 the
  // outline runs from 0.5 to 299.5.
  p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), Rayon, Rayon);
}

}  // namespace zem
