#pragma once
// The configuration of the course planning's days: the first and the last
// worked day it shows and the most days on screen at once. The first day
// is never after the last: choosing one past the other moves the other to
// it.

#include <QDialog>

#include "model/resources/WinAffPlanning.h"

class QGroupBox;
class QLabel;

namespace zem {

class TXebsSkinButton;
class TXebsSkinComboBox;

class TFicheConfigurerPlanning : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheConfigurerPlanning(QWidget* parent = nullptr);

  QGroupBox *JourAAfficher, *GroupBox1;
  QLabel *Label21, *Label22;
  TXebsSkinComboBox *PremierJour, *DernierJour, *NombreJours;
  TXebsSkinButton* BoutonFermer;

  void PremierJourChange();
  void DernierJourChange();
  // The days shown by the combos (the count from its item).
  void DefinirJours(const TJoursPlanning& jours);
  TJoursPlanning Jours() const;
};

namespace FicCfgPl {

// The days of the dialog made the planning's: true when they differ from
// those it had.
bool Appliquer(const TFicheConfigurerPlanning& f);
// The dialog run over the planning's days, then applied.
bool ConfigurerJoursPlanning();

void Initialiser();
void Finaliser();

}  // namespace FicCfgPl
}  // namespace zem
