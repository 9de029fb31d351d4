#include "app/EcranPri.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRegion>
#include <QScreen>

#include <algorithm>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"

namespace zem {

namespace {

const Traduction::TTexte TextesEcranPri[] = {
    {"EcranPriTitre", "ZEM"},
};

// Far beyond any screen, far below where window arithmetic overflows.
constexpr int LimiteBornes = 1 << 20;

QPointer<TEcranPrincipal>& Ecran() {
  static QPointer<TEcranPrincipal> ecran;
  return ecran;
}

}  // namespace

TEcranPrincipal::TEcranPrincipal(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("EcranPrincipal"));
  zone_ = new QWidget(this);
  zone_->setObjectName(QStringLiteral("ZoneAffichage"));
  setCentralWidget(zone_);
  SetCaption(Traduction::Traduire("EcranPriTitre"));
  resize(1024, 720);
}

void TEcranPrincipal::SetCaption(const std::string& caption) {
  setWindowTitle(VersQString(caption));
}

std::string TEcranPrincipal::Caption() const { return DepuisQString(windowTitle()); }

void TEcranPrincipal::RestaurerPlacement() { RestaurerPlacement(EcranPri::ZonesEcrans()); }

void TEcranPrincipal::RestaurerPlacement(const std::vector<QRect>& zones) {
  TPlacementFenetreQt p(this, zones);
  Registre::RestaurerFenetre(p);
}

void TEcranPrincipal::SauverPlacement() const {
  TPlacementFenetreQt p(const_cast<TEcranPrincipal*>(this), {});
  Registre::SauverFenetre(p);
}

void TEcranPrincipal::closeEvent(QCloseEvent* e) {
  SauverPlacement();
  QMainWindow::closeEvent(e);
  if (e->isAccepted() && OnFermeture) OnFermeture();
}

int TPlacementFenetreQt::Left() const {
  return w_->normalGeometry().isValid() ? w_->normalGeometry().x() : w_->x();
}
int TPlacementFenetreQt::Top() const {
  return w_->normalGeometry().isValid() ? w_->normalGeometry().y() : w_->y();
}
int TPlacementFenetreQt::Width() const {
  return w_->normalGeometry().isValid() ? w_->normalGeometry().width() : w_->width();
}
int TPlacementFenetreQt::Height() const {
  return w_->normalGeometry().isValid() ? w_->normalGeometry().height() : w_->height();
}
bool TPlacementFenetreQt::EstMaximisee() const { return w_->windowState() & Qt::WindowMaximized; }

void TPlacementFenetreQt::Placer(int left, int top, int width, int height) {
  w_->setWindowState(w_->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  // A hand-edited setting may hold any number: bounds far beyond any screen
  // are cut first, so that no arithmetic on them can overflow.
  const QRect bornes(std::clamp(left, -LimiteBornes, LimiteBornes),
                     std::clamp(top, -LimiteBornes, LimiteBornes),
                     std::clamp(width, 0, LimiteBornes), std::clamp(height, 0, LimiteBornes));
  // Also before a maximization: the window is maximized on the screen it
  // stands on, and comes back to these bounds when it is restored.
  w_->setGeometry(EcranPri::RamenerSurEcrans(bornes, zones_));
}

void TPlacementFenetreQt::Maximiser() {
  w_->setWindowState(w_->windowState() | Qt::WindowMaximized);
}

namespace EcranPri {

std::vector<QRect> ZonesEcrans() {
  std::vector<QRect> zones;
  for (const QScreen* e : QGuiApplication::screens()) zones.push_back(e->availableGeometry());
  return zones;
}

QRect RamenerSurEcrans(const QRect& bornes, const std::vector<QRect>& zones) {
  if (zones.empty()) return bornes;
  QRegion ecrans;
  for (const QRect& z : zones) ecrans += z;
  if (!bornes.isEmpty() && (QRegion(bornes) - ecrans).isEmpty()) return bornes;
  // The area the window overlaps most, in 64 bits: a stored bound may be huge.
  const QRect* zone = &zones.front();
  long long meilleure = 0;
  for (const QRect& z : zones) {
    const QRect commun = z.intersected(bornes);
    const long long surface = commun.isEmpty() ? 0 : 1LL * commun.width() * commun.height();
    if (surface > meilleure) {
      meilleure = surface;
      zone = &z;
    }
  }
  if (bornes.isEmpty()) return *zone;
  QRect r(bornes.topLeft(), QSize(std::min(bornes.width(), zone->width()),
                                  std::min(bornes.height(), zone->height())));
  r.moveLeft(std::clamp(r.left(), zone->left(), zone->right() - r.width() + 1));
  r.moveTop(std::clamp(r.top(), zone->top(), zone->bottom() - r.height() + 1));
  return r;
}

TEcranPrincipal* EcranPrincipal() { return Ecran().data(); }
void DefinirEcranPrincipal(TEcranPrincipal* ecran) { Ecran() = ecran; }
void Initialiser() { Traduction::AjouterTextes(TextesEcranPri); }

}  // namespace EcranPri
}  // namespace zem
