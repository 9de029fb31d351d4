#pragma once
// The print of the planned classes' distribution over the formations
// (print number 1040200), the print of the distribution display: its table
// in landscape, in as many groups of formation columns as the page needs.

#include <memory>

#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TMefsClassesPrev;
class TQRVCLReport;

class TFicheImpRepartitionClassePrev : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRepartitionClassePrev(QWidget* parent = nullptr);
  ~TFicheImpRepartitionClassePrev() override;

  // Every formation, every planned class, as the display reads them.
  std::unique_ptr<TMefsClassesPrev> MefsClassesPrev;
};

namespace FicImpRepartitionClassePrev {

// The report set up for the table: the number of its lines; -1 when no
// formation column or no line fits a page (said to the user).
int PreparerLignes(TQRVCLReport& report, const TMefsClassesPrev& table);

void Initialiser();

}  // namespace FicImpRepartitionClassePrev
}  // namespace zem
