#pragma once
// The print of the courses list of the data work group (print number
// 3070100): a column-list print whose rows are the courses, each one tall
// cell per column over as many lines as it has teachers, classes or rooms;
// its text in its state's colour, a child course in italic and set in; the
// period boxes of its calendar, the variable or fixed mark, the week label,
// the inter-class, co-teaching and export pictures; the period legend on
// the lines the rows keep for it. Teachers and subject are always printed;
// the organiser's two cursors set the courses' two sort keys, which the
// courses list shares.

#include <cstdint>
#include <memory>
#include <vector>

#include <QRectF>

#include "print/lists/FicImpListeColonne.h"
#include "print/lists/WinImpRessourceCoursListe.h"

namespace zem {

class TFicheImpRessourceCoursListe : public TFicheImpListeColonne {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceCoursListe(QWidget* parent = nullptr);

 protected:
  std::uint8_t IndiceDessine(std::string_view nom) const override;
  bool EstObligatoire(std::string_view nom) const override;
  bool EstColonne(std::string_view nom) const override;
  bool PlaceeSurPapier(std::string_view nom, bool couleur) const override;
  std::uint8_t ColonneTri() const override;
  void DefinirColonneTri(std::uint8_t indice) override;
  std::uint8_t ColonneTriSecondaire() const override;
  void DefinirColonneTriSecondaire(std::uint8_t indice) override;
  std::uint32_t Compter(std::uint8_t choix) const override;
  int ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) override;
  void DessinerCellule(TQRVCLBande& b, std::uint8_t indice, const QRectF& r) override;

 private:
  void DessinerLegende(TQRVCLBande& b, const WinImpRessourceCoursListe::TLigneImpCours& l,
                       const QRectF& r);
  std::shared_ptr<TImpressionLignes<WinImpRessourceCoursListe::TLigneImpCours>> impression_;
  std::vector<WinImpRessourceCoursListe::TLigneLegende> legende_;
  bool noirEtBlanc_ = false;
  TQRVCLReport* report_ = nullptr;
};

namespace FicImpRessourceCoursListe {
void Initialiser();
// The columns of the catalogue offered now (the base's periods,
// calendars, sites, inter-class periods, the services' tab), written in
// the print records of the current work group.
void AdapterDisponibilite();
// A column of the catalogue (by index) that the base allows now.
bool Disponible(std::uint8_t indice);
}  // namespace FicImpRessourceCoursListe

}  // namespace zem
