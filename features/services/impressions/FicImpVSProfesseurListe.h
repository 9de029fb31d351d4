#pragma once
// The print of the teachers' service-sheet list (print number 4020100): one
// line per teacher of those the printer panel chooses, a column-list print
// whose columns the user lays out on the strip of the page's width (name and
// first name always printed), titled on two rows where the grade and the
// assignment columns share a title.

#include <cstdint>
#include <memory>
#include <vector>

#include "features/services/impressions/WinImpVSProfesseurListe.h"
#include "print/lists/FicImpListeColonne.h"

namespace zem {

class TFicheImpVSProfesseurListe : public TFicheImpListeColonne {
  Q_OBJECT

 public:
  explicit TFicheImpVSProfesseurListe(QWidget* parent = nullptr);

 protected:
  std::uint8_t IndiceDessine(std::string_view nom) const override;
  bool EstColonne(std::string_view nom) const override;
  bool EstObligatoire(std::string_view nom) const override;
  std::uint8_t ColonneTri() const override;
  void DefinirColonneTri(std::uint8_t indice) override;
  std::uint32_t Compter(std::uint8_t choix) const override;
  int ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) override;
  void DessinerCellule(TQRVCLBande& b, std::uint8_t indice, const QRectF& r) override;
  std::uint32_t LignesDeTitre() const override { return 2; }
  void ColonnesDeLaPage(const std::vector<WinImpListeColonneImpression::TColonneBande>& c) override;
  void DessinerEntete(TQRVCLBande& b, const TColonneListe& c, std::uint8_t indice, int colonne,
                      const QRectF& r) override;

 private:
  std::shared_ptr<TImpressionLignes<WinImpVSProfesseurListe::TLigneVSProfesseur>> impression_;
  std::vector<WinImpVSProfesseurListe::TColonneImprimee> colonnes_;
};

namespace FicImpVSProfesseurListe {

void Initialiser();

}  // namespace FicImpVSProfesseurListe
}  // namespace zem
