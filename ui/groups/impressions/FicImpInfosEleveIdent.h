#pragma once
// The print of the student sheets (print number 3040200), the print of the
// students' sheet displays: one sheet per student, the selected students or
// those of the list, each from a new page, in portrait.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "ui/groups/impressions/WinImpInfosEleveIdent.h"

namespace zem {

class TQRVCLReport;

class TFicheImpInfosEleveIdent : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpInfosEleveIdent(QWidget* parent = nullptr);
  // The students the panel's choice gives, in the list's order.
  std::vector<std::uint32_t> ElevesAImprimer() const;
};

namespace FicImpInfosEleveIdent {

// The report set up for the sheets of those students. The number of lines;
// -1 when a page holds no line (said to the user).
int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& eleves,
                   TDateTime maintenant);

void Initialiser();

}  // namespace FicImpInfosEleveIdent
}  // namespace zem
