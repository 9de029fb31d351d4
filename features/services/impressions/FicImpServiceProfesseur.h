#pragma once
// The print of the services of the teachers (print number 4010100), the
// print of the services display of the teachers: its options (one page per
// discipline or per teacher, the optional columns), the lines of the
// display's visible rows with the totals line, and their drawing.

#include "features/services/impressions/WinImpService.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpServiceProfesseur : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpServiceProfesseur(QWidget* parent = nullptr);
  WinImpService::TOptionsProfesseurs Options() const;
  void EnregistrerParametres();

  QGroupBox* GroupBoxOption;
  QGroupBox* GroupBoxRubrique;
  QCheckBox* UnePageParDiscipline;
  QCheckBox* UnePageParProfesseur;
  QCheckBox* colModalite;
  QCheckBox* colAlternance;
  QCheckBox* colApport;
  QCheckBox* colOccupation;
  QCheckBox* colPonderation;
  QCheckBox* colHEff;
  QCheckBox* colAHE;
  QCheckBox* colHSA;
  QCheckBox* colBesoins;
};

namespace FicImpServiceProfesseur {

// The report set up for the visible rows of the teachers' services. The
// number of lines; -1 when a page holds no line (said to the user).
int PreparerLignes(TQRVCLReport& report, const WinImpService::TOptionsProfesseurs& options);

void Initialiser();

}  // namespace FicImpServiceProfesseur
}  // namespace zem
