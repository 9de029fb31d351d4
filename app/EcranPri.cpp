#include "app/EcranPri.h"

#include <QCloseEvent>
#include <QPointer>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"

namespace zem {

namespace {

const Traduction::TTexte TextesEcranPri[] = {
    {"EcranPriTitre", "ZEM"},
};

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

void TEcranPrincipal::RestaurerPlacement() {
  TPlacementFenetreQt p(this);
  Registre::RestaurerFenetre(p);
}

void TEcranPrincipal::SauverPlacement() const {
  TPlacementFenetreQt p(const_cast<TEcranPrincipal*>(this));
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
  w_->setGeometry(left, top, width, height);
}

void TPlacementFenetreQt::Maximiser() {
  w_->setWindowState(w_->windowState() | Qt::WindowMaximized);
}

namespace EcranPri {

TEcranPrincipal* EcranPrincipal() { return Ecran().data(); }
void DefinirEcranPrincipal(TEcranPrincipal* ecran) { Ecran() = ecran; }
void Initialiser() { Traduction::AjouterTextes(TextesEcranPri); }

}  // namespace EcranPri
}  // namespace zem
