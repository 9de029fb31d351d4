/*
 * Sizes a frameless, disabled, stay-on-top dialog to the screen chosen by
 * FicPrPre::EcranPrincipal, and checks that size again at each show and resize.
 */
#include "print/framework/FicPrPan.h"

#include <QFrame>
#include <QVBoxLayout>

#include "framework/Traduction.h"
#include "print/framework/FicPrPre.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

TFichePrevoirPanel::TFichePrevoirPanel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FichePrevoirPanel"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setEnabled(false);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  PanelPrevoir = new QFrame(this);
  PanelPrevoir->setObjectName(QStringLiteral("PanelPrevoir"));
  l->addWidget(PanelPrevoir);
  FormResize();
}

void TFichePrevoirPanel::FormResize() {
  setWindowTitle(VersQString(Traduction::Traduire("FicPrGenApercu")));
  const QRect ecran = FicPrPre::EcranPrincipal();
  // The size test ends the recursion: resize brings back resizeEvent, which calls FormResize again
  // and finds nothing left to change.
  if (size() != ecran.size()) resize(ecran.size());
}

void TFichePrevoirPanel::showEvent(QShowEvent* e) {
  FormResize();
  QDialog::showEvent(e);
}

void TFichePrevoirPanel::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  FormResize();
}

}  // namespace zem
