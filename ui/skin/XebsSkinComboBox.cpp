/*
 * Wraps a Qt combo box so that the owner can draw its items and only the user's choices are
 * reported. OnDrawItem is called from two places, the delegate for the rows of the list and
 * paintEvent for the closed box, and both set up their canvas with Preparer. Methods that change
 * items or selection block the box's signals while they work, and OnChange hangs on activated
 * alone.
 */
#include "ui/skin/XebsSkinComboBox.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

// The items of the list, drawn by the owner when it asks.
class TDelegueCombo : public QStyledItemDelegate {
 public:
  explicit TDelegueCombo(TXebsSkinComboBox& combo) : QStyledItemDelegate(&combo), combo_(combo) {}

  void paint(QPainter* peintre, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (!combo_.OnDrawItem) {
      QStyledItemDelegate::paint(peintre, option, index);
      return;
    }
    const bool selectionne = option.state & QStyle::State_Selected;
    TCanevasPeintre canevas(peintre);
    // Preparer comes before the fill, which uses the brush colour it sets.
    Preparer(canevas, selectionne);
    canevas.RemplirRect(option.rect);
    combo_.OnDrawItem(combo_, index.row(), canevas, option.rect, selectionne, false);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // Only the height is replaced; the width still comes from the text.
    if (combo_.hauteurElement_ > 0) s.setHeight(combo_.hauteurElement_);
    return s;
  }

  // Uses SkinEffectif, which falls back to a plain skin, so it works before the box has taken one.
  // A selected row gets entry 4 of the colour set, the same as the palette's Highlight.
  void Preparer(TCanevas& canevas, bool selectionne) const {
    const TXebsSkinData* skin = combo_.SkinEffectif();
    canevas.Police = combo_.font();
    const TColor fond = selectionne ? CouleurDuJeu(skin->SkinJeuxCouleurs(), 4) : clWhite;
    canevas.CouleurPinceau = fond;
    canevas.CouleurPolice = selectionne ? graphpan::CouleurTexteContrastee(fond) : clBlack;
  }

 private:
  TXebsSkinComboBox& combo_;
};

TXebsSkinComboBox::TXebsSkinComboBox(QWidget* parent)
    : QComboBox(parent), TXeCustomSkinnable(this) {
  // paintEvent casts the delegate back to TDelegueCombo, so it must not be replaced by another
  // kind.
  setItemDelegate(new TDelegueCombo(*this));
  // activated: the user's choices only (a program-set index does not emit it).
  connect(this, &QComboBox::activated, this, [this] {
    if (OnChange) OnChange(*this);
  });
}

void TXebsSkinComboBox::Vider() {
  SetItemIndex(-1);
  const QSignalBlocker bloqueur(this);
  clear();
}

int TXebsSkinComboBox::IndiceDe(const std::string& texte) const {
  return findText(VersQString(texte), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int TXebsSkinComboBox::AjouterElement(const std::string& texte, std::intptr_t valeur) {
  // Qt makes the first item added to an empty box current; blocked, that emits no index change.
  const QSignalBlocker bloqueur(this);
  addItem(VersQString(texte), QVariant::fromValue<qlonglong>(valeur));
  return count() - 1;
}

// An index without an item gives 0, the same as an item added without a value.
std::intptr_t TXebsSkinComboBox::Valeur(int index) const {
  return static_cast<std::intptr_t>(itemData(index).toLongLong());
}

std::string TXebsSkinComboBox::Element(int index) const { return DepuisQString(itemText(index)); }

void TXebsSkinComboBox::SetItemIndex(int index) {
  const QSignalBlocker bloqueur(this);
  // An index past the end selects nothing: with 3 items, 2 is kept and 3 becomes -1.
  setCurrentIndex(index < count() ? index : -1);
}

std::string TXebsSkinComboBox::Text() const { return DepuisQString(currentText()); }

void TXebsSkinComboBox::SetText(const std::string& texte) {
  const QSignalBlocker bloqueur(this);
  // An editable box takes the text as it is; otherwise the text must match an item, case included,
  // or the selection is cleared.
  if (isEditable())
    setEditText(VersQString(texte));
  else
    setCurrentIndex(IndiceDe(texte));
}

void TXebsSkinComboBox::SetItemHeight(int hauteur) {
  hauteurElement_ = hauteur;
  update();
}

void TXebsSkinComboBox::paintEvent(QPaintEvent* e) {
  if (!OnDrawItem || isEditable()) {
    QComboBox::paintEvent(e);
    return;
  }
  // The frame and the arrow of the style, the item by the owner.
  QStylePainter p(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Text and icon are emptied so that the style cannot draw the item under the owner's drawing.
  option.currentText.clear();
  option.currentIcon = QIcon();
  p.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect zone =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // With no item selected, the frame and arrow drawn above are all that shows, and the owner is
  // not called.
  if (currentIndex() < 0) return;
  TCanevasPeintre canevas(&p);
  static_cast<TDelegueCombo*>(itemDelegate())->Preparer(canevas, false);
  canevas.RemplirRect(zone);
  OnDrawItem(*this, currentIndex(), canevas, zone, false, true);
}

}  // namespace zem
