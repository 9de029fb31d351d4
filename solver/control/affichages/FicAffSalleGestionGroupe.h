#pragma once
// The display "Gestion des salles du groupe" of the room list: for the one
// room group selected, its members in their order with the rooms it lacks,
// the rooms that could join it, the teachers or classes whose courses should
// keep one room, and the command that distributes the group's courses among
// its rooms. Members are added, removed and reordered with the buttons and
// the arrows beside the lists (or a double click in a list's cell).

#include <cstdint>
#include <memory>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "framework/Ensemble.h"

class QLabel;
class QScrollArea;

namespace zem {

class TInfosAffichageSalleGestionGroupe;
class TXeSkinListe;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinPanelTitre;
class TXeFlatBoutonImage;

class TFicheAffSalleGestionGroupe : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffSalleGestionGroupe(QWidget* parent = nullptr);
  ~TFicheAffSalleGestionGroupe() override;

  const char* ClasseFiche() const override { return "TFicheAffSalleGestionGroupe"; }
  void Entrer() override;
  void Sortir() override {}
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 723; }

  // The group shown (nil when none).
  TInfosAffichageSalleGestionGroupe* Infos() const { return infos_.get(); }

  QWidget* PanelSalleGestionGroupe;
  QLabel* LabelDoitSelectionnerGroupeSalle;
  QWidget* PanelFenetreSalleGestionGroupe;
  TXeSkinPanelTitre* PanelNomGroupe;
  QScrollArea* ScrollBox;
  TXeSkinGroupBox* GroupBoxChoixSallesDuGroupe;
  QLabel* LabelTitreSallesTotales;
  TXeSkinListe* ListeSallesTotales;
  QLabel* LabelTitreSallePartielle;
  TXeSkinListe* ListeSallesPartielles;
  TXeSkinPanelTitre* ZemPanelDisponibles;
  TXeSkinCheckBox* CheckBoxSallesExtraites;
  TXeSkinPanelTitre* LabelSallesDuGroupe;
  TXeSkinListe* ListeSallesDuGroupe;
  TXebsSkinButton* BtnAjouterSalleTotale;
  TXebsSkinButton* BtnAjouterSallePartielle;
  TXebsSkinButton* BtnSupprimerSalleTotale;
  TXeSkinGroupBox* GroupBoxResterMemeSalle;
  TXebsSkinComboBox* ComboBoxPriorite;
  TXeSkinListe* ListePriorite;
  TXebsSkinButton* BtnGenerer;
  TXeSkinCheckBox* CheckBoxCoursExtraits;
  TXeFlatBoutonImage* FlecheHautSalles;
  TXeFlatBoutonImage* FlecheBasSalles;
  TXeFlatBoutonImage* FlecheHautPriorites;
  TXeFlatBoutonImage* FlecheBasPriorites;

  // The commands of the buttons.
  void AjouterSelection(TXeSkinListe* source);
  void RetirerSelection();
  void DeplacerSallesSelectionnees(bool versLeHaut);
  void DeplacerPrioritesSelectionnees(bool versLeHaut);
  void BtnGenererClick();

 private:
  void ConstruireListes();
  void RedimensionnerListes();
  void MettreAJourBoutons();
  void MettreAJourLabel();
  void BaseModifiee();
  static std::vector<int> LignesSelectionnees(const TXeSkinListe* liste);
  static void Selectionner(TXeSkinListe* liste, const std::vector<int>& lignes);

  std::unique_ptr<TInfosAffichageSalleGestionGroupe> infos_;
  // What the last group shown was shown with (a change renumbers its members).
  std::uint32_t dernierGroupe_ = 0;
  bool dernierExtraits_ = false;
  TypeDomaineHebdomadaire dernieresSemaines_;
};

namespace FicAffSalleGestionGroupe {
// The one display, while it exists.
inline TFicheAffSalleGestionGroupe* FicheAffSalleGestionGroupe = nullptr;
void Initialiser();
}  // namespace FicAffSalleGestionGroupe

}  // namespace zem
