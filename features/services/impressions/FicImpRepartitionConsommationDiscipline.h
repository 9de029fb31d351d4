#pragma once
// The print of the distribution by discipline (print number 3080200), the
// print of that display: for each discipline its totals, its unassigned
// time and its teachers, then the totals of the base, under two title
// lines repeated on every page.

#include "model/repartition/WinAffRepartitionParDiscipline.h"
#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TQRVCLReport;

class TFicheImpRepartitionConsommationDiscipline : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpRepartitionConsommationDiscipline(
      const WinAffRepartitionParDiscipline::TLignesDisciplines& lignes, QWidget* parent = nullptr);

 private:
  const WinAffRepartitionParDiscipline::TLignesDisciplines& lignes_;
};

namespace FicImpRepartitionConsommationDiscipline {

// The report set up for those lines. The number of lines; -1 when a page
// holds no line (said to the user).
int PreparerLignes(TQRVCLReport& report,
                   const WinAffRepartitionParDiscipline::TLignesDisciplines& lignes);

void Initialiser();

}  // namespace FicImpRepartitionConsommationDiscipline
}  // namespace zem
