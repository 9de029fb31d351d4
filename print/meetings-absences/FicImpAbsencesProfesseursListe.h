#pragma once
// The print of the teachers' absences as the absences list or the absences
// grid shows them (print number 6010200), in the layout of the display it is
// opened on: the settings panel with the choice of the teachers (the
// list's selection, the extracted ones, all), the options of the dated
// detail rows (all of them, or those unfolded on screen, one or the other),
// kept in the print's settings; the rows laid out in columns measured from
// the report's font (nine for the list, with the period above every page;
// eight for the grid, with the subjects).

#include <cstdint>

#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpAbsencesProfesseursListe : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  // `liste`: the list's layout, else the grid's.
  explicit TFicheImpAbsencesProfesseursListe(bool liste = true, QWidget* parent = nullptr);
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
  bool liste_;
  bool chargement_ = true;
};

namespace FicImpAbsencesProfesseursListe {

void Initialiser();

}  // namespace FicImpAbsencesProfesseursListe
}  // namespace zem
