#include "ui/skin/XebsSkinColorDialog.h"

#include <QColorDialog>

namespace zem {

bool TXebsSkinColorDialog::Execute() {
  // The program's own dialog, the same on every desktop.
  const QColor choisie =
      QColorDialog::getColor(VersQColor(Color), parent_, QString(), QColorDialog::DontUseNativeDialog);
  if (!choisie.isValid()) return false;
  Color = DepuisQColor(choisie);
  return true;
}

}  // namespace zem
