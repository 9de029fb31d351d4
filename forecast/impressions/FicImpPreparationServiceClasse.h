#pragma once
// The print of the classes' planned services (print number 2020100), the
// print of the preparation of services by class: the rows the display
// shows under its heading (Sélection), or every class of every level, its
// rows built for it alone, each from a new page (Extraction).

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"

namespace zem {

class TInfosAffichagePreparationService;
class TQRVCLReport;

class TFicheImpPreparationServiceClasse : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpPreparationServiceClasse(QWidget* parent = nullptr);
};

namespace FicImpPreparationServiceClasse {

// Every class of every level, the levels in their order, the classes of a
// level by name.
std::vector<std::uint32_t> ClassesParNiveau();

// The report set up for the display's rows (`infos`, under the selection's
// heading) or, without them, for every class given. The number of lines;
// -1 when a page holds no line (said to the user).
int PreparerLignes(TQRVCLReport& report, const TInfosAffichagePreparationService* infos,
                   const std::vector<std::uint32_t>& classes);

void Initialiser();

}  // namespace FicImpPreparationServiceClasse
}  // namespace zem
