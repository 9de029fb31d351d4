#pragma once
// The second display of Préparation › Services par classe: for the classes
// of the level chosen in the title, a table of their father services, a row
// per subject and election mode, a column per class with its minutes (whole
// class, reduced, halved) and whether the service is active; a click on a
// cell switches its service on or off.

#include <cstdint>
#include <memory>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinComboBox;
class TInfosAffichagePreparationRecapitulatifServiceClasse;

class TFicheAffPreparationRecapitulatifServiceClasse : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffPreparationRecapitulatifServiceClasse(QWidget* parent = nullptr);
  ~TFicheAffPreparationRecapitulatifServiceClasse() override;

  const char* ClasseFiche() const override { return "TFicheAffPreparationRecapitulatifServiceClasse"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  TXeSkinPanel* PanelRecapitulatifServiceClasse;
  TXeSkinPanelTitre* PanelTitreRecapitulatifSericeClasse;
  TXebsSkinComboBox* ComboNiveau;
  TXeSkinListe* ListeRecapitulatifServiceClasse;
  QLabel* PanelDroitGris;

  const TInfosAffichagePreparationRecapitulatifServiceClasse* Infos() const { return infos_.get(); }
  void RemplirComboNiveau();
  void ComboNiveauChange();
  void ConstruireListeRecapitulatifServiceClasse();
  // The cell of a data row and a class column (from 0) clicked.
  void BasculerCellule(int ligne, int colonne);

 private:
  void Disposer();
  std::unique_ptr<TInfosAffichagePreparationRecapitulatifServiceClasse> infos_;
};

namespace FicAffPreparationRecapitulatifServiceClasse {
void Initialiser();
}  // namespace FicAffPreparationRecapitulatifServiceClasse

}  // namespace zem
