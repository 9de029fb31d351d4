#pragma once
// The transformation dialog: the table of course types (ticked, number of
// courses, duration, weekly or fortnightly), the totals of the courses and
// of the time they make, and Transformer, which replaces each selected
// unplaced course by the copies of the ticked types.

#include <cstdint>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QTableWidget;

namespace zem {

class TXebsSkinButton;

class TFicheTransformerCours : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheTransformerCours(QWidget* owner);

  void ValiderClick();
  // A type changed on row r: ticked first, then the list and the totals.
  void TypeChange(int ligne);
  void ActualiserTotaux();

  QTableWidget* ListeTransformerCours;
  QLabel *Label1, *Label2, *Label3, *PanelTotalCours, *PanelTotalHeures;
  TXebsSkinButton *Valider, *Annuler;

 private:
  void Remplir();
  bool remplissage_ = false;
};

namespace FicTrans {

// The menu's command: the selection prepared, the dialog shown when some
// course can be transformed, the result told.
void TransformerSelection();

void Initialiser();

}  // namespace FicTrans
}  // namespace zem
