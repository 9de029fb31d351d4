#pragma once
// The dialog that enters the capacity or the number of rooms of the rooms
// selected in the room list. It shows the value of the first selected room;
// Valider gives the value typed to every selected room, each room checked by
// the room table's rules; Annuler changes nothing.

#include <QLabel>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;
class TXebsSkinSpinEdit;

class TFicheSaisieSalle : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheSaisieSalle(QWidget* owner = nullptr);

  QLabel* LabelSaisie;
  TXebsSkinSpinEdit* Saisie;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;
  // True for the capacity, false for the number of rooms.
  bool Capacite = true;

  void FormShow();
  void BtnValiderClick();

 protected:
  void showEvent(QShowEvent* e) override;
};

namespace FicSalle {

// Shows the dialog for the capacity or the number of rooms.
void Saisir(bool capacite);

void Initialiser();

}  // namespace FicSalle
}  // namespace zem
