#pragma once
// The display "Services" of the planned classes: the services of the first
// planned class selected in their list, each father followed by its sons,
// typed over in place (switch, subject of a son, election modality,
// discipline, head count, three durations, weighting); the button details
// the father selected into sons; the selected sons are deleted from the
// list. Without a planned class selected, a line says to select one.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TInfosAffichageServiceClassePrev;
class TZemCustomList;

class TFicheAffServiceClassePrev : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffServiceClassePrev(QWidget* parent = nullptr);
  ~TFicheAffServiceClassePrev() override;

  const char* ClasseFiche() const override { return "TFicheAffServiceClassePrev"; }
  void Entrer() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  TXeSkinPanel* PanelFenetreServiceClassePrev;
  QWidget* PanelListeService;
  TXeSkinPanelTitre* PanelTitreService;
  TXeSkinListe* ListeServiceClassePrev;
  QWidget* PanelBouton;
  TXebsSkinButton* BoutonDetailler;
  QLabel* LabelSelectionnerClasse;

  std::uint32_t ClassePrev = 0;
  TInfosAffichageServiceClassePrev& Infos() { return *infos_; }
  // The selected rows' services read into the rows' selection; the button
  // enabled on one father outside consultation, its text by its sons.
  void MettreAJourBouton();
  void BoutonDetaillerClick();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DeclarerColonnes();
  void Disposer();
  void SauverSelection();
  void RestaurerSelection();
  void Editer(std::uint8_t colonne, TZemCustomList& l, int col, int ligne);
  std::unique_ptr<TInfosAffichageServiceClassePrev> infos_;
  std::vector<std::uint32_t> selectionSauvee_;
};

namespace FicAffServiceClassePrev {
void Initialiser();
void Finaliser();
}  // namespace FicAffServiceClassePrev

}  // namespace zem
