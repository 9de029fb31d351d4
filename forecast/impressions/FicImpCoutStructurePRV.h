#pragma once
// The print of the structure's cost (print number 1050200), the print of
// the cost display: its table in portrait, in as many strips of level
// columns as the page needs.

#include <memory>

#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TCoutStructure;
class TQRVCLReport;

class TFicheImpCoutStructurePRV : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpCoutStructurePRV(QWidget* parent = nullptr);
  ~TFicheImpCoutStructurePRV() override;

 private:
  // The cost computed for the chosen levels when no cost display is open.
  std::unique_ptr<TCoutStructure> propre_;
  const TCoutStructure* cout_ = nullptr;
};

namespace FicImpCoutStructurePRV {

// The report set up for the cost's table: the number of its lines; -1 when
// a page holds no line (said to the user).
int PreparerLignes(TQRVCLReport& report, const TCoutStructure& cout);

void Initialiser();

}  // namespace FicImpCoutStructurePRV
}  // namespace zem
