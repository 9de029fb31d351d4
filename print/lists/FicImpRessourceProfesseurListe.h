#pragma once
// The print of the teachers list of the data work group (print number
// 3020100), in landscape: a column-list print of 31 columns, among them the
// timetable's statistics; the half-day work column a tick (an "X" in black
// and white), the councils column the councils and, in blue, the mandatory
// ones; name and first name always printed.

#include <memory>

#include "print/lists/FicImpListeColonne.h"
#include "print/lists/WinImpRessourceProfesseurListe.h"

namespace zem {

class TFicheImpRessourceProfesseurListe : public TFicheImpListeColonne {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceProfesseurListe(QWidget* parent = nullptr);

 protected:
  // Another teacher list print over the same rows.
  TFicheImpRessourceProfesseurListe(const TMembreListeColonne& membre, QWidget* parent);
  std::uint8_t IndiceDessine(std::string_view nom) const override;
  bool EstObligatoire(std::string_view nom) const override;
  std::uint8_t ColonneTri() const override;
  void DefinirColonneTri(std::uint8_t indice) override;
  std::uint32_t Compter(std::uint8_t choix) const override;
  int ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) override;
  void DessinerCellule(TQRVCLBande& b, std::uint8_t indice, const QRectF& r) override;
  std::string TitreEntete(const TColonneListe& c, std::uint8_t indice) const override;
  // Every column of the catalogue, those never placed on paper too.
  bool EstColonne(std::string_view nom) const override;

 private:
  std::shared_ptr<TImpressionLignes<WinImpRessourceProfesseurListe::TLigneImpProfesseur>> impression_;
  bool noirEtBlanc_ = false;
  // The report being printed (its pictures).
  TQRVCLReport* report_ = nullptr;
};

namespace FicImpRessourceProfesseurListe {
void Initialiser();
}

// The print of the teachers list of the forecast work group (print number
// 1020000): the same rows, eleven of their columns placed on paper.
class TFicheImpStructureProfesseurListe : public TFicheImpRessourceProfesseurListe {
  Q_OBJECT

 public:
  explicit TFicheImpStructureProfesseurListe(QWidget* parent = nullptr);

 protected:
  std::uint8_t IndiceDessine(std::string_view nom) const override;
};

namespace FicImpStructureProfesseurListe {
void Initialiser();
}

}  // namespace zem
