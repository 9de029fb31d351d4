#pragma once
// The print of the groups list of the data work group (print number
// 3050100): a column-list print whose lines are the groups, followed by
// their components when the groups list shows them: a group without
// component in red bold, a group with components and a class with parts
// in bold, the parts in italic behind the square of their partition's
// colour; the name column always printed.

#include <memory>

#include "print/lists/FicImpListeColonne.h"
#include "print/lists/WinImpRessourceGroupeListe.h"

namespace zem {

class TFicheImpRessourceGroupeListe : public TFicheImpListeColonne {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceGroupeListe(QWidget* parent = nullptr);

 protected:
  std::uint8_t IndiceDessine(std::string_view nom) const override;
  bool EstObligatoire(std::string_view nom) const override;
  bool EstColonne(std::string_view nom) const override;
  std::uint8_t ColonneTri() const override;
  void DefinirColonneTri(std::uint8_t indice) override;
  std::uint32_t Compter(std::uint8_t choix) const override;
  int ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) override;
  void DessinerCellule(TQRVCLBande& b, std::uint8_t indice, const QRectF& r) override;

 private:
  std::shared_ptr<TImpressionLignes<WinImpRessourceGroupeListe::TLigneImpGroupe>> impression_;
  bool composantes_ = false;
};

namespace FicImpRessourceGroupeListe {
void Initialiser();
}

}  // namespace zem
