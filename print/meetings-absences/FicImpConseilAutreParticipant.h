#pragma once
// The print of the council participants (print number 7020100): the persons
// the participants list shows, one a line, in its order.

#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TQRVCLReport;

class TFicheImpConseilAutreParticipant : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpConseilAutreParticipant(QWidget* parent = nullptr);
  ~TFicheImpConseilAutreParticipant() override;

  // The rows built into the report, its columns declared; their number.
  int PreparerLignes(TQRVCLReport& report);
};

namespace FicImpConseilAutreParticipant {

void Initialiser();

}  // namespace FicImpConseilAutreParticipant
}  // namespace zem
