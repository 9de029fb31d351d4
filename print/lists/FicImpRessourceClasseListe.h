#pragma once
// The print of the classes list of the data work group (print number
// 3030100): a column-list print whose lines are the classes, each followed
// by its parts when the classes list shows them, in italic behind a square
// of their partition's colour; a class in bold when its parts are shown or
// it has some; a rate above 100 % in red; the parts outside teaching
// marked by the red cross; the name column always printed.

#include <cstdint>
#include <memory>

#include <QRectF>

#include "print/lists/FicImpListeColonne.h"
#include "print/lists/WinImpRessourceClasseListe.h"

namespace zem {

class TFicheImpRessourceClasseListe : public TFicheImpListeColonne {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceClasseListe(QWidget* parent = nullptr);

 protected:
  std::uint8_t IndiceDessine(std::string_view nom) const override;
  bool EstObligatoire(std::string_view nom) const override;
  std::uint8_t ColonneTri() const override;
  void DefinirColonneTri(std::uint8_t indice) override;
  std::uint32_t Compter(std::uint8_t choix) const override;
  int ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) override;
  void DessinerCellule(TQRVCLBande& b, std::uint8_t indice, const QRectF& r) override;

 private:
  std::shared_ptr<TImpressionLignes<WinImpRessourceClasseListe::TLigneImpClasse>> impression_;
  bool noirEtBlanc_ = false;
  bool deployee_ = false;
  TQRVCLReport* report_ = nullptr;
};

namespace FicImpRessourceClasseListe {
void Initialiser();
// The square of a part's partition colour before its name in a name cell
// (0xBBGGRR); the rectangle left for the name.
QRectF DessinerMarquePartie(TQRVCLBande& b, const QRectF& r, std::uint32_t couleur);
}

}  // namespace zem
