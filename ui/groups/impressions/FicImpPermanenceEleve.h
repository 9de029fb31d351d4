#pragma once
// The print of the students in study hall (print number 9900002), opened by
// the study-hall display's button: the students of the slot shown, by
// class, with their exit regime and regime.

#include "print/framework/XeSkinFormImpression.h"
#include "ui/groups/impressions/WinImpPermanenceEleve.h"

namespace zem {

class TInfosElevesPermanence;
class TQRVCLReport;

class TFicheImpPermanenceEleve : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpPermanenceEleve(const TInfosElevesPermanence& infos, QWidget* parent = nullptr);

 private:
  const TInfosElevesPermanence& infos_;
};

namespace FicImpPermanenceEleve {

// The report set up for the students of the slot. The number of lines.
int PreparerLignes(TQRVCLReport& report, const TInfosElevesPermanence& infos);

void Initialiser();

}  // namespace FicImpPermanenceEleve
}  // namespace zem
