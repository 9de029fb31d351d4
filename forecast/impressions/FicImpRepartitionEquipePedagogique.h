#pragma once
// The print of the teaching teams (print number 3080300), the print of the
// teaching-team display: the extracted or the selected classes (never all),
// each class's team under its heading, one class per page as an option.

#include <cstdint>
#include <vector>

#include "forecast/impressions/WinImpRepartitionEquipePedagogique.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpRepartitionEquipePedagogique : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  // colonneTri: the sort column of the display's teams.
  explicit TFicheImpRepartitionEquipePedagogique(int colonneTri = 1, QWidget* parent = nullptr);
  // The classes the panel's choice gives, in the classes list's order.
  std::vector<std::uint32_t> ClassesAImprimer() const;

  QGroupBox* GroupBoxDisposition;
  QCheckBox* CheckBoxClasseParPage;

 private:
  int colonneTri_;
};

namespace FicImpRepartitionEquipePedagogique {

// The report set up for those classes' teams. The number of lines; -1 when
// a page holds no line (said to the user).
int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& classes,
                   int colonneTri, bool uneClasseParPage);

void Initialiser();

}  // namespace FicImpRepartitionEquipePedagogique
}  // namespace zem
