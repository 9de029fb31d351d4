#pragma once
// The display of the imported groups, beside the groups list of the
// imported data's work group: each GEP group of the establishment shown, in
// bold, with its divisions beneath (a part by its head count and its
// division), under the title and the caption telling when the data were
// exported.

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "exchange/gep/screens/WinAffListeGroupeGEP.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheAffListeGroupeGEP : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffListeGroupeGEP(QWidget* parent = nullptr);

  const char* ClasseFiche() const override { return "TFicheAffListeGroupeGEP"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelPrincipal;
  TXeSkinPanelTitre* PanelTitre;
  QLabel* DonneesExportees;
  TXeSkinListe* ListeGroupeGEP;

  const std::vector<WinAffListeGroupeGEP::TLigneGroupeGEP>& Lignes() const { return lignes_; }

 private:
  void Disposer();
  std::vector<WinAffListeGroupeGEP::TLigneGroupeGEP> lignes_;
  bool actif_ = false;
};

namespace FicAffListeGroupeGEP {
void Initialiser();
void Finaliser();
}  // namespace FicAffListeGroupeGEP

}  // namespace zem
