#pragma once
// The councils' unavailability display of tab Conseils: the current
// session's days and places, each cell showing whether the councils
// selected in the list are unavailable there (filled when all are, hatched
// in red when some are, hatched in white when a participant of the one
// council is), the council's own places marked. Dragging a rectangle makes
// its places unavailable for every selected council, or available again
// when the drag starts on a place already unavailable.

#include <QWidget>

#include <cstdint>

#include "app/FicAffichageZEM.h"
#include "model/councils/PlagesDePlaces.h"

class QLabel;

namespace zem {

class TCustomGrille;
class TXeCustomGrille;
class TXeSkinPanelTitre;

class TFicheAffichageIndispoConseil : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheAffichageIndispoConseil();
  ~TFicheAffichageIndispoConseil() override;
  const char* ClasseFiche() const override { return "TFicheAffichageIndispoConseil"; }

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelAffichageIndispoConseil;
  QLabel* PanelMessageAffichageIndispoConseil;
  TXeSkinPanelTitre* TitreAffichageIndispoConseil;
  TXeCustomGrille* GrilleIndispoConseil;

  // A drag from one cell to another (columns are days, rows places), as
  // the mouse does it.
  void Peindre(int colonne1, int ligne1, int colonne2, int ligne2);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void GrilleIndispoConseilDrawCell(TCustomGrille& g, int x, int y, const QRect& r);
  void Disposer();
  std::uint32_t session_ = 0;
  std::int32_t placesParJour_ = 0;
  bool enSaisie_ = false, rendreIndisponible_ = true;
  PlagesDePlaces::TRectangle rectangle_;
  int colonneAncre_ = 0, ligneAncre_ = 0;
};

namespace FicAffIndispoConseil {

void Initialiser();
void Finaliser();

}  // namespace FicAffIndispoConseil
}  // namespace zem
