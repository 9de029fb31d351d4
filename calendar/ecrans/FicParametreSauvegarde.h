#pragma once
// The saving and archiving page of the settings: the automatic save of the
// base (on or off, and how often) and its automatic archives (when, where
// and how many are kept). The settings belong to the base; the save and
// archive timers follow each change at once.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <string>
#include <string_view>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheParametreSauvegarde : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParametreSauvegarde(QWidget* owner = nullptr);

  QGroupBox* GroupBoxSauvegardeAuto;
  QWidget* PanelSauveAuto;
  QLabel* LabelEnregistrement;
  QComboBox* ComboDelaiSauvegarde;
  QGroupBox* GroupBoxArchivageAuto;
  QCheckBox* CBArchivageALOuverture;
  QCheckBox* CBArchivageQuotidien;
  QCheckBox* CBArchivageUneFoisALOuverture;
  QLabel* LabelSuiteCBArchivage;
  QTimeEdit* PanelSaisieArchivageHeure;
  QLabel* LabelArchivageRepertoire;
  QLabel* LabelRepertoireArchivage;
  QPushButton* BtnParcourir;
  QLabel* LabelNombreArchive;
  QLineEdit* PanelSaisieNbreArchive;

  void SauvegardeAutomaticClick();
  void ComboDelaiSauvegardeChange(int indice);
  void CBArchivageAutomatiqueClick();
  // The archive moment of the bit (ArchivageAChaqueOuverture...) set or cleared.
  void CBArchivageModeClick(std::uint8_t bit, bool coche);
  void SaisirHeureArchivage(int minutes);
  // The number of archives kept typed: a number from 1 to 30, else ignored
  // and the stored number shown again.
  bool SaisirNombreArchives(std::string_view texte);
  // The archive folder chosen (its trailing separator dropped).
  void ChoisirDossierArchives(const std::string& dossier);
  void BtnParcourirClick();
  void ActualiserPanelArchivage();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ArchivageModifie();
  bool initialisation_ = false;
};

namespace FicParametreSauvegarde {
void Initialiser();
}  // namespace FicParametreSauvegarde

}  // namespace zem
