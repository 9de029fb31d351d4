#pragma once
// The print of the courses not ensured by teacher (print number 6010501) or
// by absence reason (6010502): the choice of the mode, each with its own
// saved settings, the teachers of the panel's choice, the option of one
// teacher a page, kept in both modes' settings; the rows at the level of the
// courses-not-held display, the period above every page by teacher.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace zem {

class TQRVCLReport;

class TFicheImpAbsencesProfesseursCoursNonAssures : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpAbsencesProfesseursCoursNonAssures(QWidget* parent = nullptr);
  ~TFicheImpAbsencesProfesseursCoursNonAssures() override;

  QGroupBox* RadioGroupChoixImpression;
  QRadioButton* RadioButtonParProfesseur;
  QRadioButton* RadioButtonParMotif;
  QGroupBox* GroupBoxDisposition;
  QCheckBox* CheckBoxUnProfParPage;

  bool ParProfesseur() const { return parProfesseur_; }
  bool UnProfParPage() const { return unProfParPage_; }
  // The mode chosen, as the radio buttons do: the panel takes that mode's
  // settings.
  void ChoisirMode(bool parProfesseur);

  int PreparerLignes(TQRVCLReport& report);

 private:
  void EnregistrerOptions();
  void MettreAJourControles();
  void DonnerNombres();
  bool parProfesseur_ = true, unProfParPage_ = true;
  bool chargement_ = true;
};

namespace FicImpAbsencesProfesseursCoursNonAssures {

void Initialiser();

}  // namespace FicImpAbsencesProfesseursCoursNonAssures
}  // namespace zem
