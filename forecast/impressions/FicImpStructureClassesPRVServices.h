#pragma once
// The print of the planned classes' services (print number 1040100), the
// print of the services display of the planned classes: the selected
// classes or every named one, one after the other or one a page.

#include <cstdint>
#include <vector>

#include "forecast/impressions/WinImpStructureClassesPRVServices.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpStructureClassesPRVServices : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpStructureClassesPRVServices(QWidget* parent = nullptr);
  // The classes the panel's choice gives: the display's selection in its
  // order, or its rows in their order but the unnamed ones.
  std::vector<std::uint32_t> ClassesAImprimer() const;
  WinImpStructureClassesPRVServices::TOptions Options() const;

  QGroupBox* GroupBoxDisposition;
  QGroupBox* GroupBoxContenu;
  QCheckBox* CheckBoxUneClasseParPage;
  QCheckBox* CheckBoxAvecServicesDesactives;
  QCheckBox* CheckBoxAvecPonderation;
  QCheckBox* CheckBoxAvecModalite;
};

namespace FicImpStructureClassesPRVServices {

// The named planned classes of the display's rows, in their order.
std::vector<std::uint32_t> ClassesDeLaListe();

// The report set up for those classes' services. The number of lines; -1
// when a page holds too few lines (said to the user).
int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& classes,
                   const WinImpStructureClassesPRVServices::TOptions& options);

void Initialiser();

}  // namespace FicImpStructureClassesPRVServices
}  // namespace zem
