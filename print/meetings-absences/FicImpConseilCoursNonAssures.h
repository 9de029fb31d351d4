#pragma once
// The print of the courses a council session prevents (print number
// 7010400): the rows of the session's summary display, the session named
// above the headings when it alone is chosen.

#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TQRVCLReport;

class TFicheImpConseilCoursNonAssures : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpConseilCoursNonAssures(QWidget* parent = nullptr);
  ~TFicheImpConseilCoursNonAssures() override;

  // The rows built into the report, its columns declared; their number.
  int PreparerLignes(TQRVCLReport& report);
};

namespace FicImpConseilCoursNonAssures {

void Initialiser();

}  // namespace FicImpConseilCoursNonAssures
}  // namespace zem
