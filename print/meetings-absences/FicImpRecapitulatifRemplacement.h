#pragma once
// The print of the replacements summary (print number 6010400), landscape:
// the settings panel with the choice of the teachers (the teachers list's
// selection, the extracted ones, all), the option of one teacher a page and,
// under it, of the signature, kind and room columns, kept in the print's
// settings; the period of the absence displays above every page.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "print/meetings-absences/WinImpRecapitulatifRemplacement.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpRecapitulatifRemplacement : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRecapitulatifRemplacement(QWidget* parent = nullptr);
  ~TFicheImpRecapitulatifRemplacement() override;

  QGroupBox* GroupBoxDisposition;
  QCheckBox* CheckBoxUnProfesseurParPage;
  QCheckBox* CheckBoxSignature;
  QCheckBox* CheckBoxTypeRemplacement;
  QCheckBox* CheckBoxSalle;

  WinImpRecapitulatifRemplacement::TOptions Options() const;

  // The rows of the panel's choice built into the report, its columns
  // declared; the number of rows, -1 when no line fits a page (said).
  int PreparerLignes(TQRVCLReport& report);

 private:
  void EnregistrerOptions();
  void ActiverOptions();
  bool chargement_ = true;
};

namespace FicImpRecapitulatifRemplacement {

void Initialiser();

}  // namespace FicImpRecapitulatifRemplacement
}  // namespace zem
