#pragma once
// The print of the teachers' absences as the absences list shows them (print
// number 6010200): the settings panel with the choice of the teachers (the
// list's selection, the extracted ones, all), the options of the dated
// detail rows (all of them, or those unfolded on screen, one or the other),
// kept in the print's settings; the rows laid out in nine columns measured
// from the report's font, the period above every page.

#include <cstdint>

#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpAbsencesProfesseursListe : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpAbsencesProfesseursListe(QWidget* parent = nullptr);
  ~TFicheImpAbsencesProfesseursListe() override;

  QGroupBox* GroupBoxContenu;
  QCheckBox* CheckBoxAvecDetailDates;
  QCheckBox* CheckBoxIdentiqueAffichage;

  bool AvecDetailDates() const { return avecDetailDates_; }
  bool IdentiqueAffichage() const { return identiqueAffichage_; }

  // The options' handlers, as the user's clicks run them.
  void CheckBoxAvecDetailDatesClick();
  void CheckBoxIdentiqueAffichageClick();
  void ChoixSelectionClick();
  void ChoixAutreClick();

  // The rows of the panel's choice built into the report, its columns
  // declared; the number of rows, -1 when the page is too small (said).
  int PreparerLignes(TQRVCLReport& report);

 private:
  void EnregistrerOptions();
  bool avecDetailDates_ = false, identiqueAffichage_ = true;
  bool chargement_ = true;
};

namespace FicImpAbsencesProfesseursListe {

void Initialiser();

}  // namespace FicImpAbsencesProfesseursListe
}  // namespace zem
