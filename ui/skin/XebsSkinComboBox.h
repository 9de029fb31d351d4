#pragma once
// The skinned combo box: items with a value each, the item drawn by the
// owner when it asks (in the list and in the box), and OnChange run only
// when the user picks an item: an index set by the program updates the text
// and runs nothing.

#include <QComboBox>

#include <cstdint>
#include <functional>
#include <string>

#include "ui/skin/XeSkinnable.h"

namespace zem {

class TCanevas;

class TXebsSkinComboBox : public QComboBox, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinComboBox(QWidget* parent = nullptr);

  // Selects no item, then removes every item.
  void Vider();
  // The index of the first item of that text (-1 when there is none).
  int IndiceDe(const std::string& texte) const;
  // Appends an item carrying a value; its index.
  int AjouterElement(const std::string& texte, std::intptr_t valeur = 0);
  std::intptr_t Valeur(int index) const;
  std::string Element(int index) const;

  int ItemIndex() const { return currentIndex(); }
  // Selects an item (-1: none) without running OnChange.
  void SetItemIndex(int index);
  std::string Text() const;
  void SetText(const std::string& texte);
  void SetDropDownCount(int n) { setMaxVisibleItems(n); }
  // The height of the items of the list (0: the font's).
  void SetItemHeight(int hauteur);

  std::function<void(TXebsSkinComboBox& Sender)> OnChange;
  // Draws an item of the list (Selectionne: the item under the cursor) or,
  // with DansBoite, the item shown in the box; the canvas comes filled with
  // the item's background and its font and colour set.
  std::function<void(TXebsSkinComboBox& Sender, int Index, TCanevas& Canevas, const QRect& Rect,
                     bool Selectionne, bool DansBoite)>
      OnDrawItem;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int hauteurElement_ = 0;
  friend class TDelegueCombo;
};

}  // namespace zem
