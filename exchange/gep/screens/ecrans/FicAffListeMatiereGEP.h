#pragma once
// The display of the imported subjects, beside the subjects list of the
// imported data's work group: the GEP subjects of the establishment shown
// (code, label), and for the one selected the formations in which it is
// taught with the election modalities of each. Over them the title and the
// caption telling when the data were exported.

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "exchange/gep/screens/WinAffListeMatiereGEP.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheAffListeMatiereGEP : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffListeMatiereGEP(QWidget* parent = nullptr);
  ~TFicheAffListeMatiereGEP() override;

  const char* ClasseFiche() const override { return "TFicheAffListeMatiereGEP"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelPrincipal;
  TXeSkinPanelTitre* PanelTitre;
  QLabel* DonneesExportees;
  TXeSkinListe* ListeMatiereGEP;
  TXeSkinListe* ListeMatiereMEFS;

  // The rows shown: the GEP subjects, the formations of the one selected.
  const std::vector<std::uint32_t>& MatieresGEP() const { return matieres_; }
  const std::vector<WinAffListeMatiereGEP::TLigneMEF>& MEFs() const { return mefs_; }
  bool Actif() const { return actif_; }

  // The formations' rows of the GEP subject selected.
  void ListeMatiereGEPSurSelection();

 private:
  void DefinirColonnes();
  void Disposer();
  std::uint32_t etablissement_ = 0;
  std::vector<std::uint32_t> matieres_;
  std::vector<WinAffListeMatiereGEP::TLigneMEF> mefs_;
  bool actif_ = false;
};

namespace FicAffListeMatiereGEP {
void Initialiser();
void Finaliser();
}  // namespace FicAffListeMatiereGEP

}  // namespace zem
