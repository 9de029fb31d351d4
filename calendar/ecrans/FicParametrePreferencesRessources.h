#pragma once
// The resource preferences page of the settings: how the two parts of a
// class split in two are named and how the names of parts are shown,
// whether groups built from the national student data take that source's
// names, the default weekly service of a new teacher, and whether the
// teacher's discipline is shown in the titles of plannings; and, a setting
// of the program rather than of the base, whether the display of the
// disciplinary poles stands among the teachers' displays of the data.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheParametrePreferencesRessources : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParametrePreferencesRessources(QWidget* owner = nullptr);

  // The four namings, tags 0 to 3.
  std::array<QRadioButton*, 4> RBNomPartie{};
  QCheckBox* CheckBoxNomParties;         // the complete form, tag 1
  QCheckBox* CheckBoxNomPartiesPartiel;  // the partial form, tag 2
  QCheckBox* CheckOptionNommerGroupesZem;
  QGroupBox* GroupBox5;
  QLabel* LabelApport;
  QLabel* PanelSaisieQuotite;
  QCheckBox* CheckBoxDiscipline;
  QCheckBox* CheckBoxAfficherPoles;

  void RBNomPartie1Click(int tag);
  void CheckBoxNomPartiesClick(QCheckBox* boite);
  void CheckOptionNommerGroupesZemClick();
  // The default service of a teacher entered (in minutes, 0 to 99h00).
  bool SaisirApport(std::int32_t minutes);
  void CheckBoxDisciplineClick();
  void CheckBoxAfficherPolesClick();
  void ActualiserRBNomParties();
  void ActualiserCBNomParties();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void PanelSaisieQuotite1DblClick();
  void AfficherApport();
};

namespace FicParametrePreferencesRessources {

// The longest default service of a teacher (99h00), in minutes.
inline constexpr std::int32_t ApportMaximum = 5940;

void Initialiser();

}  // namespace FicParametrePreferencesRessources
}  // namespace zem
