#include "ui/controls/FenetresDesactivees.h"

#include <QApplication>

namespace zem {

void TFenetresDesactivees::Desactiver(QWidget* fenetre) {
  fenetres_.clear();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != fenetre && w->isVisible() && w->isEnabled() && !fenetre->isAncestorOf(w)) {
      w->setEnabled(false);
      fenetres_.emplace_back(w);
    }
}

void TFenetresDesactivees::Reactiver() {
  for (const QPointer<QWidget>& w : fenetres_)
    if (w) w->setEnabled(true);
  fenetres_.clear();
}

}  // namespace zem
