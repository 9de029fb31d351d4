#pragma once
// The print of the subjects list (print number 1010000), of the data and of
// the forecast work groups, each keeping its own columns: the colour column
// filled with the subject's colour (left out in black and white, taking no
// room), code and label always printed.

#include <memory>

#include "print/lists/FicImpListeColonne.h"
#include "print/lists/WinImpStructureMatiereListe.h"

namespace zem {

class TFicheImpStructureMatiereListe : public TFicheImpListeColonne {
  Q_OBJECT

 public:
  explicit TFicheImpStructureMatiereListe(QWidget* parent = nullptr);

 protected:
  std::uint8_t IndiceDessine(std::string_view nom) const override;
  bool EstObligatoire(std::string_view nom) const override;
  bool PlaceeSurPapier(std::string_view nom, bool couleur) const override;
  std::uint8_t ColonneTri() const override;
  void DefinirColonneTri(std::uint8_t indice) override;
  std::uint32_t Compter(std::uint8_t choix) const override;
  int ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) override;
  void DessinerCellule(TQRVCLBande& b, std::uint8_t indice, const QRectF& r) override;
  std::string TitreEntete(const TColonneListe& c, std::uint8_t indice) const override;

 private:
  std::shared_ptr<TImpressionLignes<WinImpStructureMatiereListe::TLigneImpMatiere>> impression_;
};

namespace FicImpStructureMatiereListe {
void Initialiser();
}

}  // namespace zem
