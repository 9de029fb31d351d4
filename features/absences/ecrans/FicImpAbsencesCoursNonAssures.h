#pragma once
// The print of the courses not ensured (print number 6030100): the rows the
// absence summary shows, one printed line each under the column titles and
// the absence period, in the columns the user chose and ordered in the
// form's two lists.

#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TQRVCLReport;
class TXeSkinTransfert;

class TFicheImpAbsencesCoursNonAssures : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpAbsencesCoursNonAssures(QWidget* parent = nullptr);

  // The two lists filled from the columns (available ones only).
  void DefinirContenuListe();
  // The columns take the order and the printed flags of the lists.
  void ZemSelectionListeChange();

  TXeSkinTransfert* ZemSelectionListe;
};

namespace FicImpAbsencesCoursNonAssures {

// The report set up for the rows the summary shows: its page, its columns,
// its lines. The number of lines; -1 when a page cannot hold two lines (said
// to the user).
int PreparerLignes(TQRVCLReport& report);

void Initialiser();

}  // namespace FicImpAbsencesCoursNonAssures
}  // namespace zem
