#pragma once
// The window in which the user confirms an export to another program: where
// it will be written (with a browse button), what the target needs to be
// told (the establishment, the date of the national data, the counts of
// courses by export status) and, for the targets that go by period, the
// period. It serves the export driver and the national staff-and-services
// export without its wizard, which gives the window what it shows through
// TExportSansAssistant.

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/courses/WinAffPeriodeCalendrier.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QComboBox;
class QLabel;

namespace zem {

class TExportation;
class TXebsSkinButton;
class TXebsSkinEdit;
class TXeSkinCheckBox;

// What the staff-and-services export without its wizard gives the window:
// its proposed file, its establishment, its option of courses that do not
// conform (the window's box ticked when they are not ignored).
struct TExportSansAssistant {
  std::string FichierPropose;
  std::uint32_t Etablissement = 0;
  bool IgnorerCoursNonConformes = false;
};

class TFicheExportation : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheExportation(QWidget* owner = nullptr);
  ~TFicheExportation() override;

  // The owner sets one of the two before showing the window.
  TExportation* Exportation = nullptr;
  TExportSansAssistant* ImportExport = nullptr;
  std::uint32_t PeriodeProposee = 0;
  // The period Numero of each item of ComboBoxPeriode after the prompt.
  std::vector<std::uint32_t> NumerosPeriodes;

  std::string Destination() const;

  void FormShow();
  void BtnExporterClick();
  void BtnAnnulerClick();
  void BtnParcourirClick();
  void ComboBoxPeriodeChange();
  void CtrlCheckBoxClick();

  QWidget* PanelCommun;
  QLabel* LabelExporterDans;
  TXebsSkinEdit* EditPath;
  TXebsSkinButton *BtnExporter, *BtnAnnuler, *BtnParcourir;
  QWidget* PanelText;
  QLabel *LabelTitre, *LabelEspace, *LabelMessage;
  QLabel *Imageservice, *ImageZEM, *ImagePasExporter;
  QWidget* PanelCtrl;
  TXeSkinCheckBox* CtrlCheckBox;
  QWidget* PanelPeriode;
  QLabel* LabelChoixPeriode;
  QComboBox* ComboBoxPeriode;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void RemplirPeriodes();
  void TextesDuPanneau();
  void Disposer();
  std::uint8_t Genre() const;
  std::array<TListePeriodes, 2> listesPeriodes_{};
};

namespace FicExportation {

// The window shown modally for a driver, the period proposed: the
// destination typed when it closes with OK.
std::optional<std::string> ChoisirDestination(TExportation& exportation, std::uint32_t periodeProposee);
// The same for the staff-and-services export without its wizard.
std::optional<std::string> ChoisirDestinationSansAssistant(TExportSansAssistant& export_);

// The folder dialog: the folder chosen, with a trailing separator.
std::optional<std::string> ChoisirRepertoire(const std::string& depart, const std::string& titre,
                                             const std::string& bouton);
// The save dialog; an existing file is replaced only when the user says so.
std::optional<std::string> ChoisirFichierAEnregistrer(const std::string& depart, const std::string& filtre,
                                                      const std::string& extension, const std::string& titre,
                                                      const std::string& bouton);

// The three export-status counts of the teaching courses that are not
// child courses (of the current establishment when restricted): status 0,
// 1, 2.
std::array<std::uint32_t, 3> CompterStatutsExport(bool restreindreAEtablissement);

void Initialiser();

}  // namespace FicExportation
}  // namespace zem
