/*
 * Adds veto and folding to Qt's tabbed pages by catching left presses on the tab bar before the
 * bar handles them. The event filter passes the tab's index to the virtual PressionOnglet, whose
 * true result swallows the press; on false the bar goes on and changes the page, and
 * currentChanged then runs OnChange. The folding control overrides that step to toggle its height
 * as well.
 */
#include "ui/skin/XebsSkinPageControl.h"

#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>

#include "ui/controls/ChaineQt.h"

namespace zem {

TXebsSkinTabSheet::TXebsSkinTabSheet(TXebsSkinPageControl* pages, const std::string& caption)
    : QWidget(nullptr), TXeCustomSkinnable(this), pages_(pages) {
  if (pages_) {
    const bool vide = pages_->count() == 0;
    // Qt makes the first page added current and signals it; the blocker keeps this from reaching
    // OnChange.
    const QSignalBlocker bloqueur(pages_);
    pages_->addTab(this, VersQString(caption));
    if (vide) pages_->SetTabIndex(0);
  }
}

void TXebsSkinTabSheet::SetCaption(const std::string& caption) {
  if (const int i = PageIndex(); i >= 0) pages_->setTabText(i, VersQString(caption));
}

std::string TXebsSkinTabSheet::Caption() const {
  const int i = PageIndex();
  return i >= 0 ? DepuisQString(pages_->tabText(i)) : std::string();
}

// The index is looked up at each call, so it follows pages being moved or removed.
int TXebsSkinTabSheet::PageIndex() const {
  return pages_ ? pages_->indexOf(const_cast<TXebsSkinTabSheet*>(this)) : -1;
}

TXebsSkinPageControl::TXebsSkinPageControl(QWidget* parent)
    : QTabWidget(parent), TXeCustomSkinnable(this) {
  tabBar()->installEventFilter(this);
  connect(this, &QTabWidget::currentChanged, this, [this] {
    if (!programme_ && OnChange) OnChange(*this);
  });
}

void TXebsSkinPageControl::SetTabIndex(int index) {
  // The flag silences OnChange alone; other listeners of currentChanged are still told.
  programme_ = true;
  setCurrentIndex(index);
  programme_ = false;
}

// Null when the index is out of range or the page is of another class.
TXebsSkinTabSheet* TXebsSkinPageControl::Page(int index) const {
  return qobject_cast<TXebsSkinTabSheet*>(widget(index));
}

bool TXebsSkinPageControl::eventFilter(QObject* objet, QEvent* e) {
  if (objet == tabBar() && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    const int index = tabBar()->tabAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    if (index >= 0 && tabBar()->isTabEnabled(index)) return PressionOnglet(index);
  }
  return QTabWidget::eventFilter(objet, e);
}

bool TXebsSkinPageControl::PressionOnglet(int index) {
  if (index == currentIndex()) return false;
  bool permis = true;
  if (OnChanging) OnChanging(*this, permis);
  return !permis;  // a refused change swallows the press
}

TXebsSkinPageControlPopup::TXebsSkinPageControlPopup(QWidget* parent)
    : TXebsSkinPageControl(parent) {}

int TXebsSkinPageControlPopup::HauteurPliee() const { return tabBar()->sizeHint().height() + 2; }

int TXebsSkinPageControlPopup::HauteurCourante() const {
  // The folded height is the floor, so an unfolded height not set yet (0) cannot hide the tabs.
  return deplie_ ? std::max(hauteurDepliee_, HauteurPliee()) : HauteurPliee();
}

void TXebsSkinPageControlPopup::SetHauteurDepliee(int hauteur) {
  hauteurDepliee_ = hauteur;
  if (deplie_) SetDeplie(true);
}

void TXebsSkinPageControlPopup::SetDeplie(bool deplie) {
  deplie_ = deplie;
  // The stacked widget holds the pages of a QTabWidget; hiding it leaves the tab bar in view.
  if (auto* pile = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
    pile->setVisible(deplie);
  // Marks the resize as the control's own, so that resizeEvent does not record it as a height
  // chosen from outside.
  redimension_ = true;
  resize(width(), HauteurCourante());
  redimension_ = false;
}

// A refused change leaves the fold as it is. An accepted one unfolds first and returns false, so
// the bar still selects the page; a press on the current tab only toggles and is swallowed.
bool TXebsSkinPageControlPopup::PressionOnglet(int index) {
  if (index != currentIndex()) {
    // Another page unfolds the control as it shows.
    if (TXebsSkinPageControl::PressionOnglet(index)) return true;
    if (!deplie_) {
      SetDeplie(true);
      if (OnBascule) OnBascule(*this);
    }
    return false;
  }
  SetDeplie(!deplie_);
  if (OnBascule) OnBascule(*this);
  return true;
}

void TXebsSkinPageControlPopup::resizeEvent(QResizeEvent* e) {
  TXebsSkinPageControl::resizeEvent(e);
  if (deplie_ && !redimension_ && height() > HauteurPliee()) hauteurDepliee_ = height();
}

}  // namespace zem
