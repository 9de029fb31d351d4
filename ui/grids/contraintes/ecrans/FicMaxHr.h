#pragma once
// The window of the maximum hours a day, a morning and an afternoon of the
// teachers and classes selected in the current list, which the lists'
// maximum-hours columns and the menu's command open.

#include <QDialog>

#include <vector>

#include "ui/grids/contraintes/WinJoursGarantis.h"

class QLabel;

namespace zem {

class TPanelMaximumHoraire;
class TXebsSkinButton;

// The window of the maximum hours of the teachers and classes selected,
// run modally: Valider writes the three maxima, after a confirmation when
// there are several; Annuler writes nothing. One resource is named.
class TFicheMaxHeures : public QDialog {
  Q_OBJECT

 public:
  TFicheMaxHeures(const std::vector<WinJoursGarantis::TRessource>& ressources,
                  QWidget* parent = nullptr);

  QLabel* LabelNomRessource;
  TPanelMaximumHoraire* PanelMaximumHoraire;
  TXebsSkinButton *BtnValider, *BtnAnnuler;

  void BtnValiderClick();
};

namespace FicMaxHr {

// The window opened for the resources; its modal result (Annuler when none
// of them is a teacher or a class).
int AfficherMaxHeures(const std::vector<WinJoursGarantis::TRessource>& ressources);

void Initialiser();

}  // namespace FicMaxHr
}  // namespace zem
