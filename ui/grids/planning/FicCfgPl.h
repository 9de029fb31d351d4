#pragma once
// The configuration of the course planning's days: the first and the last
// worked day it shows and the most days on screen at once, with the choices
// of what its blocks show. The first day
// is never after the last: choosing one past the other moves the other to
// it.

#include <QDialog>

#include <memory>

#include "model/resources/WinAffPlanning.h"

class QGroupBox;
class QLabel;

namespace zem {

class TFicheChoixAffichagePlanning;
class TXebsSkinButton;
class TXebsSkinComboBox;

class TFicheConfigurerPlanning : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheConfigurerPlanning(QWidget* parent = nullptr);
  ~TFicheConfigurerPlanning() override;

  QGroupBox *JourAAfficher, *GroupBox1;
  QLabel *Label21, *Label22;
  TXebsSkinComboBox *PremierJour, *DernierJour, *NombreJours;
  TXebsSkinButton* BoutonFermer;
  // The display choices, edited in the same window: the choice dialog's
  // panel, lent for the time of this one.
  QWidget* PanelGenrePriorite;
  TFicheChoixAffichagePlanning* Choix() const { return choix_.get(); }

  void PremierJourChange();
  void DernierJourChange();
  // The days shown by the combos (the count from its item).
  void DefinirJours(const TJoursPlanning& jours);
  TJoursPlanning Jours() const;

 private:
  std::unique_ptr<TFicheChoixAffichagePlanning> choix_;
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
