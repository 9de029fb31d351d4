#pragma once
// The skinned push button of dialogs: when clicked it sets its form's modal
// result before the click handlers run (a handler may set it back to 0 to
// keep the form open); Enter presses the default button and Escape the
// cancel button of a form.

#include <QPushButton>

#include <string>

#include "ui/controls/VclForme.h"

namespace zem {

class TXebsSkinButton : public QPushButton, public IBoutonDialogue {
  Q_OBJECT

 public:
  explicit TXebsSkinButton(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  int ModalResult = 0;
  void SetDefault(bool d);
  bool Cancel = false;

  // Sets the form's modal result, then runs the click handlers.
  void ExecuterClick();

  bool EstDefaut() const override { return isDefault(); }
  bool EstAnnulation() const override { return Cancel; }
  void Presser() override;

  // Drawn by its own state while its window is disabled behind another
  // (as the menu bar beside it), not greyed with the window.
  bool AspectPropre = false;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void ResultatVersForme();
};

}  // namespace zem
