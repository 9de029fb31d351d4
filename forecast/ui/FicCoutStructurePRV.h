#pragma once
// The display "Coûts" of the forecast work group: what next year's structure
// costs in teaching hours. A column per chosen level (students, classes,
// average size in its title), a row per subject grouped under the
// sub-families of the family chosen in the box, each row's total at its
// right, the level totals and hours per student below. The "..." button
// chooses the levels; the title's configuration button the way of counting.

#include <cstdint>
#include <memory>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TCoutStructure;
class TXeFlatBoutonImage;
class TXeSkinGroupBox;
class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinComboBox;
class TZemCustomList;

class TFicheCoutStructurePRV : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheCoutStructurePRV(QWidget* parent = nullptr);
  ~TFicheCoutStructurePRV() override;

  const char* ClasseFiche() const override { return "TFicheCoutStructurePRV"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }
  bool AvecBarrePeriodes() override { return false; }

  TXeSkinPanel* PanelCoutStructurePRV;
  TXeSkinPanelTitre* PanelTitre;
  QWidget* PanelCriteres;
  TXeSkinGroupBox* GroupBoxNiveaux;
  QLabel* LabelNiveaux;
  TXeFlatBoutonImage* BtnNiveaux;
  TXeSkinGroupBox* GroupBoxFamilles;
  TXebsSkinComboBox* ComboFamilles;
  QWidget* PanelListesOuMessage;
  QLabel* LabelMessage;
  QWidget* PanelListes;
  TXeSkinListe* ListeCoutStructure;
  TXeSkinListe* ListeTotauxVert;

  bool ParClasse = false;
  std::unique_ptr<TCoutStructure> Cout;

  void BtnNiveauxClick();
  void ComboFamillesChange();
  void PanelTitreConfigurationClick();
  void InitialiserLabelNiveauxChoisis();
  void RemplirEtInitialiserComboFamilles();

 private:
  void AfficherTitreCout();
  void DefinirColonnesCout();
  void Retaillage();
  bool remplissage_ = false;
};

namespace FicCoutStructurePRV {
inline TFicheCoutStructurePRV* FicheCoutStructurePRV = nullptr;
void Initialiser();
}  // namespace FicCoutStructurePRV

}  // namespace zem
