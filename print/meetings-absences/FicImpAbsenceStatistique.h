#pragma once
// The print of the absence statistics (print number 6040100): what the
// statistics display shows, in the columns the user ticks among nine (kept
// in the print's settings); no choice of resources, no page title unless
// typed.

#include <array>

#include "print/framework/XeSkinFormImpression.h"
#include "print/meetings-absences/WinImpAbsenceStatistique.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpAbsenceStatistique : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpAbsenceStatistique(QWidget* parent = nullptr);
  ~TFicheImpAbsenceStatistique() override;

  QGroupBox* GroupBoxRubrique;
  // ColonneJour, ColonneCoursPrevus, ColonneNonAssures, ColonneTaux,
  // ColonneRemplaces, ColonneRempl, ColonnePercu, ColonneHeures, ColonneReel.
  std::array<QCheckBox*, WinImpAbsenceStatistique::NombreColonnes> Colonnes;

  WinImpAbsenceStatistique::TColonnes ColonnesCochees() const;

  // The rows built into the report, its columns declared; the number of
  // rows, -1 when no line fits a page (said).
  int PreparerLignes(TQRVCLReport& report);

 private:
  void EnregistrerOptions();
  bool chargement_ = true;
};

namespace FicImpAbsenceStatistique {

void Initialiser();

}  // namespace FicImpAbsenceStatistique
}  // namespace zem
