#pragma once
// The unplaced meetings of the person the meetings grid shows, with "Tout
// placer" (the automatic placement of exactly these meetings) and
// "Arrêter". One window for the program, docked in the folding tab under
// the meetings' lists (teachers, students, meetings) while the display
// shown asks for it; it follows the person the meetings grid shows.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "features/meetings/WinRencontreNonPlace.h"
#include "framework/noyau/Patience.h"
#include "ui/lists/PanneauCoursNonPlaces.h"

class QLabel;
class QTableWidget;

namespace zem {

class TAffichageZEM;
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
  // The title naming the person shown, kept for when the list beside has
  // several rows selected (the grid then shows only the first).
  void AfficherTitreMultiSelection(bool visible);
  bool TitreMultiSelectionVisible() const { return titreVisible_; }
  // The row of the selection's meeting selected when it is listed.
  void SelectionnerRencontreCourante();
  // The first selected row's meeting becomes the selection, alone; on the
  // meetings grid it is picked, at its best place, to be placed by hand.
  void ListeRctNPSurSelection();
  void BtnCalculerClick();
  void BtnArreterClick();
  // Called after "Tout placer" (the grid drawn again).
  std::function<void()> ApresToutPlacer;
  // Called after the list was rebuilt (the tab counts the meetings again).
  std::function<void()> SurChangement;
  // Rows the page wants (4 to 10) and its height for them.
  int HauteurNecessaire() const;
  // The wait window of the run under way (null between runs).
  TFenetrePatience* Patience() const { return patience_.get(); }
  // The yellow ghost dragged from the parents' cell of a meeting the
  // calculation failed to place; it never leaves that cell.
  QLabel* Fantome;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Remplir();
  void AfficherTitre();
  void MettreAJourBoutons();
  bool enCalcul_ = false;
  bool titreVisible_ = false;
  // Rows selected by the program, not by the user.
  bool selectionInterne_ = false;
  // The cell the ghost is held in (global pixels; empty without drag).
  QRect celluleFantome_;
  QPoint departFantome_;
  std::unique_ptr<TFenetrePatience> patience_;
};

// The folding tab of a meetings list that docks the window.
class TPanneauRencontresNonPlacees : public TPanneauOngletNonPlaces {
 public:
  // deplie: where the list remembers whether its tab is unfolded.
  TPanneauRencontresNonPlacees(QWidget* parent, bool* deplie);
  ~TPanneauRencontresNonPlacees() override;

  // The display shown asks for the meetings or not: the window is docked
  // here when it does.
  void Demander(bool demande);
  bool Demande() const { return demande_; }
  // The window given back (the list is hidden).
  void Retirer();
  // The window docked here (null when none, or when another list has
  // docked it since).
  TFicheRencontreNonPlaces* RencontresNonPlacees() const;
  // The list and the tab laid out in the zone.
  void Disposer(QWidget& liste, const QRect& zone);

 private:
  bool demande_ = false;
  TFicheRencontreNonPlaces* fenetre_ = nullptr;
};

namespace FicRencontreNonPlace {

// The window of the program (null when no list has docked it).
TFicheRencontreNonPlaces* Instance();
// Creates the window (freeing a former one) docked in the tab sheet.
TFicheRencontreNonPlaces* CreerRencontresNonPlaceesDansOnglet(QWidget* onglet);
void RetirerRencontresNonPlaceesDeLOnglet();
// The window takes the person the meetings grid shows (none without grid).
void DefinirColonnesRencontresNonPlacees();
// Whether a display asks for the tab: its option bit 4, or a meetings grid,
// where meetings are placed by hand.
bool Demande(const TAffichageZEM* affichage, std::uint16_t options);

void Initialiser();
void Finaliser();

}  // namespace FicRencontreNonPlace
}  // namespace zem
