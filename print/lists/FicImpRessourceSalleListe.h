#pragma once
// The print of the rooms list of the data work group (print number
// 3060100): a column-list print whose lines are the rooms, every room group
// in bold followed by its rooms in italic, indented by a twentieth of the
// name column per level; the name column always printed.

#include <memory>

#include "print/lists/FicImpListeColonne.h"
#include "print/lists/WinImpRessourceSalleListe.h"

namespace zem {

class TFicheImpRessourceSalleListe : public TFicheImpListeColonne {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceSalleListe(QWidget* parent = nullptr);

 protected:
  std::uint8_t IndiceDessine(std::string_view nom) const override;
  bool EstObligatoire(std::string_view nom) const override;
  std::uint8_t ColonneTri() const override;
  void DefinirColonneTri(std::uint8_t indice) override;
  std::uint32_t Compter(std::uint8_t choix) const override;
  int ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) override;
  void DessinerCellule(TQRVCLBande& b, std::uint8_t indice, const QRectF& r) override;

 private:
  std::shared_ptr<TImpressionLignes<WinImpRessourceSalleListe::TLigneImpSalle>> impression_;
};

namespace FicImpRessourceSalleListe {
void Initialiser();
}

}  // namespace zem
