/*
 * Ties a push button to the form it sits on: a click first passes through ResultatVersForme, then
 * reaches the other handlers, and painting can ignore a disabled window.
 */
#include "ui/skin/XebsSkinButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"

namespace zem {

TXebsSkinButton::TXebsSkinButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  // Connected first: runs before every handler connected by the form.
  connect(this, &QAbstractButton::clicked, this, &TXebsSkinButton::ResultatVersForme);
}

void TXebsSkinButton::SetCaption(const std::string& caption) { setText(VersQString(caption)); }

std::string TXebsSkinButton::Caption() const { return DepuisQString(text()); }

void TXebsSkinButton::SetDefault(bool d) { setDefault(d); }

// Writes ModalResult even when it is 0, which resets the form's result; a button outside a form
// writes nothing.
void TXebsSkinButton::ResultatVersForme() {
  if (TForme* f = TForme::FormeDe(this)) f->SetModalResult(ModalResult);
}

void TXebsSkinButton::ExecuterClick() { click(); }

void TXebsSkinButton::paintEvent(QPaintEvent* e) {
  // Disabled by its window only: the button itself was never disabled.
  if (!AspectPropre || isEnabled() || testAttribute(Qt::WA_ForceDisabled)) {
    QPushButton::paintEvent(e);
    return;
  }
  QStylePainter p(this);
  QStyleOptionButton o;
  initStyleOption(&o);
  // The option was filled from a disabled widget, so both the state flag and the colour group must
  // be changed for the style to draw it as enabled.
  o.state |= QStyle::State_Enabled;
  o.palette.setCurrentColorGroup(QPalette::Active);
  p.drawControl(QStyle::CE_PushButton, o);
}

void TXebsSkinButton::Presser() {
  if (isEnabled()) click();
}

}  // namespace zem
