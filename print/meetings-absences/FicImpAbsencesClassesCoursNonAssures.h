#pragma once
// The print of the courses not ensured by class (print number 6020100): the
// settings panel with the choice of the classes (the classes list's
// selection, the extracted ones, all), the options of one class a page, of
// the replaced courses and of those turned into study hall, and of the
// reason and teacher columns, kept in the print's settings; the rows at the
// level of the courses-not-held display, the period above every page.

#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpAbsencesClassesCoursNonAssures : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpAbsencesClassesCoursNonAssures(QWidget* parent = nullptr);
  ~TFicheImpAbsencesClassesCoursNonAssures() override;

  QGroupBox* GroupBoxDisposition;
  QCheckBox* CheckBoxUneClasseParPage;
  QGroupBox* GroupBoxContenu;
  QCheckBox* CheckBoxAvecLesMotifs;
  QCheckBox* CheckBoxAvecLesRemplacants;
  QCheckBox* CheckBoxAvecLesPermanences;
  QCheckBox* CheckBoxAvecLesNomsProfs;

  // The five options in their saved order: one class a page, the replaced
  // courses, the study-hall ones, the reasons, the teachers.
  std::vector<std::uint8_t> Options() const;

  // The rows of the panel's choice built into the report, its columns
  // declared; the number of rows, -1 when the page is too small (said).
  int PreparerLignes(TQRVCLReport& report);

 private:
  void EnregistrerOptions();
  bool chargement_ = true;
};

namespace FicImpAbsencesClassesCoursNonAssures {

void Initialiser();

}  // namespace FicImpAbsencesClassesCoursNonAssures
}  // namespace zem
