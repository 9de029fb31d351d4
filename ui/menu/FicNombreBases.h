#pragma once
// The dialog of the number of bases the reopen menus offer ("Nombre de bases
// mémorisées..." at the end of those menus): a number from 0 to 20, the
// current one shown. Valider keeps it in the settings; Annuler changes
// nothing.

#include <QLabel>
#include <QSpinBox>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;

class TFicheNombreBases : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheNombreBases(QWidget* owner = nullptr);

  QLabel* LabelNombre;
  QSpinBox* EditNombre;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;
};

namespace FicNombreBases {

// Shows the dialog; true when a number was validated, which is then the
// number of recent bases (Registre::FixerNombreBases) and written into the
// settings.
bool Parametrer();

void Initialiser();

}  // namespace FicNombreBases
}  // namespace zem
