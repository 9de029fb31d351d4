#pragma once
// The display "Moyens horaires" of the forecast work group: a row per
// discipline with the hours its needs take against what its definitive and
// provisional teachers bring, its overtime (typed in its cell) and the gaps;
// the totals row; and the school's allocation (DGH) with its overtime part,
// typed by a double-click, set against the totals, a gap in red when the
// allocation falls short.

#include <cstdint>
#include <memory>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TPrevisionTRMD;
class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TZemCustomList;

class TFicheAffichagePrevisionTRMD : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffichagePrevisionTRMD(QWidget* parent = nullptr);
  ~TFicheAffichagePrevisionTRMD() override;

  const char* ClasseFiche() const override { return "TFicheAffichagePrevisionTRMD"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }
  bool AvecBarrePeriodes() override { return false; }

  TXeSkinPanel* PanelAffichagePrevisionTRMD;
  TXeSkinPanelTitre* TitreTRMD;
  TXeSkinListe* ListeTRMD;
  TXeSkinListe* ListeTotauxTRMD;
  QWidget* PanelTotauxTRMD;
  QLabel* LabelTotalDGH;
  QLabel* PanelTotalDGH;
  QLabel* LabelHSDGH;
  QLabel* PanelHSASaisir;
  QLabel* LabelHS;
  QLabel* PanelEcartTotal;
  QLabel* LabelEcartHS;
  QLabel* PanelEcartHSDGH;
  QLabel* LabelHPoste;
  QLabel* PanelHPoste;
  QLabel* LabelEcartHPoste;
  QLabel* PanelEcartTotaux;

  bool ParClasse = false;
  bool Actif = false;
  std::unique_ptr<TPrevisionTRMD> Prevision;

  // The allocation or its overtime part stored (consultation refuses).
  bool ModifierDGH(bool heuresSupplementaires, std::int32_t minutes);
  // The overtime of a row's discipline typed in its cell.
  bool SaisirHSA(int ligneListe);
  void ActualiserPanneauTotaux();
  // The weighted hours (column 2), definitive (6) and provisional (10)
  // cells of a row open its needs or its teachers' contributions.
  bool CelluleAvecDetail(int colonne, std::size_t ligne) const;
  bool OuvrirDetail(int colonne, int ligneListe);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DefinirColonnes();
  void Disposer();
};

namespace FicAffichagePrevisionTRMD {
inline TFicheAffichagePrevisionTRMD* FicheAffichagePrevisionTRMD = nullptr;
void Initialiser();
}  // namespace FicAffichagePrevisionTRMD

}  // namespace zem
