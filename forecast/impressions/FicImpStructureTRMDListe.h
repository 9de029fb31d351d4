#pragma once
// The print of the TRMD table (print number 1060100), the print of the
// hours means display: its table in landscape under a header of three
// lines, its totals, the allocation and the gaps.

#include <memory>

#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TPrevisionTRMD;
class TQRVCLReport;

class TFicheImpStructureTRMDListe : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpStructureTRMDListe(QWidget* parent = nullptr);
  ~TFicheImpStructureTRMDListe() override;

 private:
  // The table computed when the display is not open.
  std::unique_ptr<TPrevisionTRMD> propre_;
  const TPrevisionTRMD* prevision_ = nullptr;
};

namespace FicImpStructureTRMDListe {

// The report set up for the table: the number of its lines.
int PreparerLignes(TQRVCLReport& report, const TPrevisionTRMD& prevision);

void Initialiser();

}  // namespace FicImpStructureTRMDListe
}  // namespace zem
