#pragma once
// The print of next year's needs of one level (print number 1050100), the
// print of the structures display: the rows it shows, subject by subject,
// in landscape, under a heading giving the level and the way of counting
// and the column titles, repeated on every page; the total of the needs
// ends it.

#include <memory>
#include <string>

#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TInfosAffichageStructurePrev;
class TQRVCLReport;

class TFicheImpStructurePRV : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpStructurePRV(QWidget* parent = nullptr);
  ~TFicheImpStructurePRV() override;

  bool ParClasse = false;
  // Its own rows, built for the level the display shows and folded as its
  // list is.
  std::unique_ptr<TInfosAffichageStructurePrev> InfosStructure;
};

namespace FicImpStructurePRV {

// The report set up for the rows of `donnees` (built for its level): the
// number of its lines; -1 when a page holds no line (said to the user).
int PreparerLignes(TQRVCLReport& report, TInfosAffichageStructurePrev& donnees);

void Initialiser();

}  // namespace FicImpStructurePRV
}  // namespace zem
