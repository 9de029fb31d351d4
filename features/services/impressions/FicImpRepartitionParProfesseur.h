#pragma once
// The print of the distribution by teacher (print number 3080100), the
// print of that display: the services grid, a heading for each group.

#include "model/repartition/WinAffRepartition.h"
#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TQRVCLReport;

class TFicheImpRepartitionParProfesseur : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRepartitionParProfesseur(const WinAffRepartition::TGrille& grille,
                                             QWidget* parent = nullptr);

 private:
  const WinAffRepartition::TGrille& grille_;
};

namespace FicImpRepartitionParProfesseur {

// The report set up for the grid's lines. The number of lines; -1 when a
// page holds no line (said to the user).
int PreparerLignes(TQRVCLReport& report, const WinAffRepartition::TGrille& grille);

void Initialiser();

}  // namespace FicImpRepartitionParProfesseur
}  // namespace zem
