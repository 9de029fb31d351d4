/*
 * Builds a whole preferences form, keeps it hidden and lends its panel to another window.
 */
#include "solver/placement/windows/PanneauPreferencesPlacement.h"

#include <QWidget>

#include "solver/placement/windows/FicPreferencesPlacement.h"

namespace zem::PanneauPreferencesPlacement {

QWidget* Creer(QWidget* parent, bool consultation) {
  auto* fiche = new TFichePreferencesPlacement(parent);
  fiche->hide();
  QWidget* panneau = fiche->PanelPreferences;
  panneau->setParent(parent);
  panneau->move(0, 0);
  fiche->DefinirTaillePolice(9);
  // Comes before the disabling below, which would otherwise be undone for the controls whose state
  // Afficher sets.
  fiche->Afficher(false);
  // Outside consultation the reset button keeps the state Afficher gave it.
  if (consultation)
    for (QWidget* w : panneau->findChildren<QWidget*>()) w->setEnabled(false);
  // Qt hides a widget that setParent moves, so the panel has to be shown again.
  panneau->show();
  return panneau;
}

}  // namespace zem::PanneauPreferencesPlacement
