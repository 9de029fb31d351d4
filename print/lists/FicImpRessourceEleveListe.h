#pragma once
// The print of the students list of the data work group (print number
// 3040100): a column-list print whose lines are the students in the print's
// own order; a student in no class has his name in red; the family column
// headed by the family the students list shows; name, first name and birth
// date always printed.

#include <memory>
#include <string>

#include "print/lists/FicImpListeColonne.h"
#include "print/lists/WinImpRessourceEleveListe.h"

namespace zem {

class TFicheImpRessourceEleveListe : public TFicheImpListeColonne {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceEleveListe(QWidget* parent = nullptr);

 protected:
  std::uint8_t IndiceDessine(std::string_view nom) const override;
  bool EstObligatoire(std::string_view nom) const override;
  bool EstColonne(std::string_view nom) const override;
  // The organiser's two cursors set the print's two keys.
  std::uint8_t ColonneTri() const override;
  void DefinirColonneTri(std::uint8_t indice) override;
  std::uint8_t ColonneTriSecondaire() const override;
  void DefinirColonneTriSecondaire(std::uint8_t indice) override;
  std::uint32_t Compter(std::uint8_t choix) const override;
  int ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) override;
  void DessinerCellule(TQRVCLBande& b, std::uint8_t indice, const QRectF& r) override;
  std::string TitreEntete(const TColonneListe& c, std::uint8_t indice) const override;

 private:
  std::shared_ptr<TImpressionLignes<WinImpRessourceEleveListe::TLigneImpEleve>> impression_;
};

namespace FicImpRessourceEleveListe {
void Initialiser();
// What the students list's filter shows, after the page title: the
// students of some class, group or level, of none, or of one by its name;
// empty when the filter takes every student.
std::string TexteFiltre();
}

}  // namespace zem
