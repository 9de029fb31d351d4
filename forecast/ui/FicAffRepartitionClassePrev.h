#pragma once
// The display "Répartition" of the planned classes: formations as columns,
// the planned classes that follow at least one as rows, each class's head
// count in each formation, the formations' planned head counts in a second
// title row, and under the table a total row "x sur y" comparing the head
// counts distributed with the planned ones. Head counts are typed in the
// cells of the classes linked; the planned ones with a double click on
// their row. The two lists scroll together sideways.

#include <cstdint>
#include <memory>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TMefsClassesPrev;

class TFicheAffRepartitionClassePrev : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffRepartitionClassePrev(QWidget* parent = nullptr);
  ~TFicheAffRepartitionClassePrev() override;

  const char* ClasseFiche() const override { return "TFicheAffRepartitionClassePrev"; }
  void Entrer() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  TXeSkinPanel* PanelFenetreRepartitionClassePrev;
  TXeSkinPanelTitre* XePanelTitreRepartition;
  TXeSkinListe* ListeRepartition;
  TXeSkinListe* ListeTotal;
  QLabel* LabelAucunMef;

  const TMefsClassesPrev* MefsClassesPrev() const { return mefs_.get(); }
  // The table built again from the base.
  void RemplirTableau();
  // The planned head count of the formation of a column typed over its cell.
  void ListeRepartitionDblClick();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DisposerListes();
  std::unique_ptr<TMefsClassesPrev> mefs_;
};

namespace FicAffRepartitionClassePrev {
void Initialiser();
}  // namespace FicAffRepartitionClassePrev

}  // namespace zem
