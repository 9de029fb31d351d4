#pragma once
// The unplaced meetings of the person the meetings grid shows, with "Tout
// placer" (the automatic placement of exactly these meetings) and
// "Arrêter". The page is docked under the grid it follows.

#include <QWidget>

#include <cstdint>

#include "features/meetings/WinRencontreNonPlace.h"

class QLabel;
class QTableWidget;

namespace zem {

class TXebsSkinButton;

class TFicheRencontreNonPlaces : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheRencontreNonPlaces(QWidget* parent = nullptr);

  QLabel* PanelTitre;
  QTableWidget* ListeRctNP;
  TXebsSkinButton *BtnCalculer, *BtnArreter;
  TRencontresNonPlacees Rencontres;

  // 2 a teacher, 3 a parent; 0 for none.
  void DefinirRessource(std::uint8_t genre, std::uint32_t ressource);
  void Actualiser();
  void BtnCalculerClick();
  void BtnArreterClick();
  // Called after "Tout placer" (the display draws its grid again).
  std::function<void()> ApresToutPlacer;
  // Rows the page wants (4 to 10) and its height for them.
  int HauteurNecessaire() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Remplir();
  void MettreAJourBoutons();
  bool enCalcul_ = false;
};

}  // namespace zem
