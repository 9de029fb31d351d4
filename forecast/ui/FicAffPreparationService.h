#pragma once
// The first display of Préparation › Services par classe: next year's
// services of the classes selected in the list beside, by formation, a row
// per subject taught alike; durations, weighting and activation changed on
// the row, sub-services made and deleted, and the course cells opening the
// split of the service into courses.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QRect>

#include "app/FicAffichageZEM.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TInfosAffichagePreparationService;
class TCanevas;

class TFichePreparationService : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFichePreparationService(QWidget* parent = nullptr);
  ~TFichePreparationService() override;

  const char* ClasseFiche() const override { return "TFichePreparationService"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  TXeSkinPanel* PanelFondServicesPRV;
  TXeSkinPanelTitre* PanelTitreServicesPRV;
  TXeSkinListe* ListeServicesPRV;
  QWidget* PanelBouton;
  TXebsSkinButton *BtnCreer, *BtnSupprimer, *BtnDedoubler, *BtnMasquer;

  TInfosAffichagePreparationService* Infos() { return infos_.get(); }
  // Where the classes shown come from: the selection of the classes list.
  std::function<std::vector<std::uint32_t>()> ClassesAffichees;
  void BtnCreerClick();
  void BtnSupprimerClick();
  void BtnMasquerClick();
  // The edit of a data row (from 0) in a column (its kind).
  void EditerCellule(int colonne, std::size_t rang);
  std::vector<std::size_t> RangsSelectionnes() const;
  // The rows sorted by the column under the list's sort cursor.
  void TrierColonnes(TXeSkinListe& l);

 private:
  void ConstruireColonnes();
  void ActualiserBoutons();
  void Disposer();
  void Reselectionner(std::uint32_t service);
  std::unique_ptr<TInfosAffichagePreparationService> infos_;
  int taille_ = 4;
};

namespace FicAffPreparationService {
void Initialiser();
// The display's instance (its rows are what its print prints); null when
// none was made.
TFichePreparationService* Fiche();
// A service's state as the pictures of an active and a switched-off row,
// `marge` pixels from the zone's top left corner (this display and the
// level's summary).
void DessinerMarqueActivation(TCanevas& cv, const QRect& zone, bool actif, int marge);
}  // namespace FicAffPreparationService

}  // namespace zem
