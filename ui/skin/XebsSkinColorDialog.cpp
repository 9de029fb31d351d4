#include "ui/skin/XebsSkinColorDialog.h"

#include <QColorDialog>

namespace zem {

bool TXebsSkinColorDialog::Execute() {
  // The program's own dialog, the same on every desktop.
  QColorDialog dialogue(VersQColor(Color), parent_);
  dialogue.setOption(QColorDialog::DontUseNativeDialog);
  // Over a modal dialog it is modal to that dialog only: two windows modal
  // to the whole application hand the focus to each other without end under
  // some window managers, and the program no longer answers.
  const QWidget* fenetre = parent_ ? parent_->window() : nullptr;
  dialogue.setWindowModality(fenetre && fenetre->isModal() ? Qt::WindowModal : Qt::ApplicationModal);
  if (dialogue.exec() != QDialog::Accepted) return false;
  const QColor choisie = dialogue.selectedColor();
  if (!choisie.isValid()) return false;
  Color = DepuisQColor(choisie);
  return true;
}

}  // namespace zem
