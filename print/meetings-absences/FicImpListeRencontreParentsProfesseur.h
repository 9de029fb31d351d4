#pragma once
// The print of the meetings of the chosen teachers, or of the chosen
// students and their parents (print number 8020300): one list per teacher
// or student, each with its title, or one list for all; the option kept in
// the print's settings.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;

namespace zem {

class TQRVCLReport;

class TFicheImpListeRencontreParentsProfesseur : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  // `genre`: the list kind it prints for, 2 teachers or 4 students.
  explicit TFicheImpListeRencontreParentsProfesseur(std::uint8_t genre, QWidget* parent = nullptr);
  ~TFicheImpListeRencontreParentsProfesseur() override;

  QGroupBox* GroupBoxOption;
  QCheckBox* CheckBoxUnElementParPage;

  bool UnElementParPage() const { return unElementParPage_; }
  void CheckBoxUnElementParPageClick();
  int PreparerLignes(TQRVCLReport& report);
  // The teachers or students of the panel's choice, in print order.
  std::vector<std::uint32_t> Elements() const;

 private:
  void EnregistrerOptions();
  std::uint8_t genre_;
  bool unElementParPage_ = true;
  bool chargement_ = true;
};

namespace FicImpListeRencontreParentsProfesseur {

void Initialiser();

}  // namespace FicImpListeRencontreParentsProfesseur
}  // namespace zem
