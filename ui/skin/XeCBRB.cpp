/*
 * Draws and drives check boxes and radio buttons on top of a plain Qt button. A click goes to
 * Cliquer, which picks the next state; Positionner then asks Changer to store it, and Changement
 * repaints and notifies only if something changed. The derived classes supply the state, the rule
 * for notifying and the drawing of the mark, while the base paints the text and the focus frame.
 */
#include "ui/skin/XeCBRB.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

constexpr int CoteMarque = 13;
// The text starts at 18: the mark of 13 and a gap of 5.
constexpr int GaucheTexteCase = CoteMarque + 5;

}  // namespace

TXeCustomCBRB::TXeCustomCBRB(QWidget* parent) : QAbstractButton(parent), TXeCustomSkinnable(this) {
  setFocusPolicy(Qt::StrongFocus);
  // The button is not made checkable for Qt, so Qt's own isChecked does not follow the state;
  // Checked() is the one to read.
  connect(this, &QAbstractButton::clicked, this, [this] { Cliquer(); });
}

void TXeCustomCBRB::SetCaption(const std::string& caption) {
  setText(VersQString(caption));
  updateGeometry();
  update();
}

std::string TXeCustomCBRB::Caption() const { return DepuisQString(text()); }

void TXeCustomCBRB::SetChecked(bool valeur) { Positionner(valeur, true); }

void TXeCustomCBRB::SetCheckedSansNotification(bool valeur) { Positionner(valeur, false); }

void TXeCustomCBRB::Positionner(bool valeur, bool notifier) {
  // Setting the state already held stops here, with no repaint and no OnClick, so a handler that
  // sets the same value again does not loop.
  if (Changer(valeur)) Changement(valeur, notifier);
}

void TXeCustomCBRB::Changement(bool valeur, bool notifier) {
  update();
  // The new state is already stored when OnClick runs, so the handler reads it through Checked().
  if (notifier && !Chargement && NotifieChangement(valeur) && OnClick) OnClick(*this);
}

QSize TXeCustomCBRB::sizeHint() const {
  const QFontMetrics m(font());
  return {GaucheTexteCase + m.horizontalAdvance(text()) + 2,
          std::max(CoteMarque + 3, m.height() + 2)};
}

// The text and the blank space around it react to a click as well as the mark.
bool TXeCustomCBRB::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TXeCustomCBRB::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half pixel puts the one-pixel outline on pixel centres, which keeps it sharp under
  // antialiasing. A height of 25 gives a top of 6.5 and a side of 12.
  const QRectF marque(0.5, (height() - CoteMarque) / 2 + 0.5, CoteMarque - 1, CoteMarque - 1);
  DessinerMarque(p, marque);
  p.setFont(font());
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const QRect texte(GaucheTexteCase, 0, width() - GaucheTexteCase, height());
  p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
  if (hasFocus() && !text().isEmpty()) {
    QRect cadre = p.boundingRect(texte, Qt::AlignLeft | Qt::AlignVCenter, text());
    cadre.adjust(-1, 0, 1, 0);
    // Antialiasing would blur the dotted line, whose coordinates are whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(VersQColor(SkinEffectif()->CouleurBordure()), 1, Qt::DotLine));
    // Outlined only: the mark may have left its brush (a radio button's dot).
    p.setBrush(Qt::NoBrush);
    p.drawRect(cadre);
  }
}

void TXeCustomCheckBox::SetState(TCheckBoxState etat) {
  // Works on the state directly, because Changer takes a bool and cannot express grayed. Going
  // from checked to grayed notifies too, with Checked() now false.
  if (etat == state_) return;
  state_ = etat;
  Changement(etat == TCheckBoxState::cbChecked, true);
}

bool TXeCustomCheckBox::Changer(bool valeur) {
  const TCheckBoxState etat = valeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
  // The full state is compared, not Checked(): a grayed box set to false does change, and
  // notifies, although Checked() was false before as well.
  if (etat == state_) return false;
  state_ = etat;
  return true;
}

// With AllowGrayed the clicks go unchecked, checked, grayed, unchecked; without it, a box that the
// program set to grayed still leaves that state at the first click.
void TXeCustomCheckBox::Cliquer() {
  switch (state_) {
    case TCheckBoxState::cbUnchecked:
      SetChecked(true);
      break;
    case TCheckBoxState::cbChecked:
      if (AllowGrayed)
        SetState(TCheckBoxState::cbGrayed);
      else
        SetChecked(false);
      break;
    case TCheckBoxState::cbGrayed:
      SetChecked(false);
      break;
  }
}

void TXeCustomCheckBox::DessinerMarque(QPainter& p, const QRectF& r) const {
  const TXebsSkinData* skin = SkinEffectif();
  const bool actif = isEnabled();
  p.setPen(QPen(VersQColor(actif ? skin->CouleurTitre() : clGray), 1));
  // The grayed fill comes before the hover fill, so a grayed box looks the same under the mouse.
  p.setBrush(state_ == TCheckBoxState::cbGrayed ? VersQColor(skin->CouleurBouton())
             : underMouse() && actif            ? VersQColor(skin->CouleurFond())
                                                : QColor(Qt::white));
  p.drawRoundedRect(r, 2, 2);
  if (state_ == TCheckBoxState::cbChecked) {
    QPainterPath coche;
    // For a box at 0.5, 0.5 with a side of 12, the tick runs from (3, 6.5) down to (5.5, 9.5) and
    // up to (10, 3.5).
    coche.moveTo(r.left() + 2.5, r.center().y());
    coche.lineTo(r.left() + 5, r.bottom() - 3);
    coche.lineTo(r.right() - 2.5, r.top() + 3);
    p.setPen(QPen(VersQColor(actif ? skin->CouleurBordure() : clGray), 2, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coche);
  } else if (state_ == TCheckBoxState::cbGrayed) {
    // An inset of 3.5 on each side leaves a square of 5 in the box of 12.
    p.fillRect(r.adjusted(3.5, 3.5, -3.5, -3.5), VersQColor(skin->CouleurTitre()));
  }
}

bool TXeCustomRadioButton::Changer(bool valeur) {
  if (valeur == checked_) return false;
  checked_ = valeur;
  // Only direct children of the same parent are searched, so buttons placed in another container
  // form a group of their own even with the same number. Unchecking by program touches no other
  // button and can leave the group with none checked.
  if (valeur && parentWidget())
    for (auto* frere :
         parentWidget()->findChildren<TXeCustomRadioButton*>(Qt::FindDirectChildrenOnly))
      if (frere != this && frere->GroupIndex == GroupIndex && frere->checked_) {
        // Written directly rather than through SetChecked, as the sibling only has to be cleared
        // and repainted.
        frere->checked_ = false;
        frere->update();
      }
  return true;
}

// A click on a checked button changes nothing and so does not run OnClick; the user cannot uncheck
// it this way.
void TXeCustomRadioButton::Cliquer() { SetChecked(true); }

void TXeCustomRadioButton::DessinerMarque(QPainter& p, const QRectF& r) const {
  const TXebsSkinData* skin = SkinEffectif();
  const bool actif = isEnabled();
  p.setPen(QPen(VersQColor(actif ? skin->CouleurTitre() : clGray), 1));
  p.setBrush(underMouse() && actif ? VersQColor(skin->CouleurFond()) : QColor(Qt::white));
  p.drawEllipse(r);
  if (checked_) {
    p.setPen(Qt::NoPen);
    p.setBrush(VersQColor(actif ? skin->CouleurBordure() : clGray));
    p.drawEllipse(r.center(), 3, 3);
  }
}

}  // namespace zem
