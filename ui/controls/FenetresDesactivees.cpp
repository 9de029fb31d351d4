#include "ui/controls/FenetresDesactivees.h"

#include <QApplication>

namespace zem {

namespace {

// Whether a widget holds another, through any number of parents, windows
// included (QWidget::isAncestorOf stops at a window's edge).
bool Tient(const QWidget* parent, const QWidget* enfant) {
  for (const QWidget* p = enfant ? enfant->parentWidget() : nullptr; p; p = p->parentWidget())
    if (p == parent) return true;
  return false;
}

}  // namespace

void TFenetresDesactivees::Desactiver(QWidget* fenetre) {
  fenetres_.clear();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != fenetre && w->isVisible() && w->isEnabled() && !Tient(fenetre, w)) {
      w->setEnabled(false);
      fenetres_.emplace_back(w);
    }
  // A window disabled disables the windows it holds, this one too when it is
  // held by one of them (the main window): a window may be enabled again on
  // its own while its holder stays disabled.
  if (!fenetre->isEnabled()) fenetre->setEnabled(true);
}

void TFenetresDesactivees::Reactiver() {
  for (const QPointer<QWidget>& w : fenetres_)
    if (w) w->setEnabled(true);
  fenetres_.clear();
}

}  // namespace zem
