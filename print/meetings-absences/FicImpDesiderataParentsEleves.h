#pragma once
// The print of the parents' wishes for the meetings of the chosen students
// (print number 8020201): the list of the wishes recorded, one list per
// student (per parent when they meet apart) or one list for all with the
// student and parents columns; its options kept in the print's settings.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "print/meetings-absences/WinImpDesiderataParentsEleves.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpDesiderataParentsEleves : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpDesiderataParentsEleves(QWidget* parent = nullptr);
  ~TFicheImpDesiderataParentsEleves() override;

  QGroupBox* GroupBoxOption;
  QCheckBox* CheckBoxUneListeParEleve;

  const WinImpDesiderataParentsEleves::TOptions& Options() const { return options_; }
  void CheckBoxUneListeParEleveClick();
  int PreparerLignes(TQRVCLReport& report);
  // The students of the panel's choice, in print order.
  std::vector<std::uint32_t> Eleves() const;

 private:
  void EnregistrerOptions();
  WinImpDesiderataParentsEleves::TOptions options_;
  bool chargement_ = true;
};

namespace FicImpDesiderataParentsEleves {

void Initialiser();

}  // namespace FicImpDesiderataParentsEleves
}  // namespace zem
