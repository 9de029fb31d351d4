#pragma once
// The skinned scroll bar, and the scroll box whose two bars are skinned.

#include <QScrollArea>
#include <QScrollBar>

#include <functional>

#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXebsSkinScrollBar : public QScrollBar, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
  // A vertical one.
  explicit TXebsSkinScrollBar(QWidget* parent = nullptr)
      : TXebsSkinScrollBar(Qt::Vertical, parent) {}

  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
  // The bounds (the position is kept within them).
  void SetParams(int position, int min, int max);

  // Runs when the position changes (by the user or the program).
  std::function<void(TXebsSkinScrollBar& Sender)> OnChange;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TXebsSkinScrollBox : public QScrollArea, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinScrollBox(QWidget* parent = nullptr);

  TXebsSkinScrollBar* VertScrollBar() const { return vertical_; }
  TXebsSkinScrollBar* HorzScrollBar() const { return horizontal_; }

 private:
  TXebsSkinScrollBar* vertical_;
  TXebsSkinScrollBar* horizontal_;
};

}  // namespace zem
