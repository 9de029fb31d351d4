#pragma once
// The other windows of the program disabled while one window is shown
// (a calculation window, so that nothing but it changes the base), and
// enabled again when it is hidden; a window freed meanwhile is passed over.

#include <QPointer>
#include <QWidget>

#include <vector>

namespace zem {

class TFenetresDesactivees {
 public:
  // Disables every visible, enabled top-level window but the one given and
  // its own windows; the one given stays enabled, the window that holds it
  // disabled too.
  void Desactiver(QWidget* fenetre);
  // Enables again the windows it disabled.
  void Reactiver();

 private:
  std::vector<QPointer<QWidget>> fenetres_;
};

}  // namespace zem
