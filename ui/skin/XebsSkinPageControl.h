#pragma once
// The skinned page controls: tabbed pages in the skin's colours, where
// OnChanging may keep the current page and OnChange runs once the user has
// changed it (a page set by the program runs neither); and the folding page
// control, whose pages fold down to their tabs and unfold again (a click on
// the current tab toggles it, and runs OnBascule).

#include <QTabWidget>

#include <functional>
#include <string>

#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXebsSkinPageControl;

// A page of a page control, with its caption.
class TXebsSkinTabSheet : public QWidget, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  // A page added at the end of the control's pages.
  TXebsSkinTabSheet(TXebsSkinPageControl* pages, const std::string& caption);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // Its index among the control's pages (-1 when it is in none).
  int PageIndex() const;

 private:
  TXebsSkinPageControl* pages_;
};

class TXebsSkinPageControl : public QTabWidget, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinPageControl(QWidget* parent = nullptr);

  int TabIndex() const { return currentIndex(); }
  // Shows a page without running OnChanging or OnChange.
  void SetTabIndex(int index);
  TXebsSkinTabSheet* Page(int index) const;
  int PageCount() const { return count(); }

  // Before the user changes the page: may refuse it.
  std::function<void(TXebsSkinPageControl& Sender, bool& AllowChange)> OnChanging;
  std::function<void(TXebsSkinPageControl& Sender)> OnChange;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  // A press on the tab of that index (the current one or another).
  virtual bool PressionOnglet(int index);

 private:
  bool programme_ = false;
};

class TXebsSkinPageControlPopup : public TXebsSkinPageControl {
  Q_OBJECT

 public:
  explicit TXebsSkinPageControlPopup(QWidget* parent = nullptr);

  // Unfolds or folds the pages (the control takes its current height).
  void SetDeplie(bool deplie);
  bool Deplie() const { return deplie_; }
  // The height of the unfolded control (its height while unfolded).
  void SetHauteurDepliee(int hauteur);
  // Its unfolded height, or its folded height (the tabs alone).
  int HauteurCourante() const;
  int HauteurPliee() const;

  // After the user folded or unfolded it.
  std::function<void(TXebsSkinPageControlPopup& Sender)> OnBascule;

 protected:
  bool PressionOnglet(int index) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool deplie_ = true;
  int hauteurDepliee_ = 0;
  bool redimension_ = false;
};

}  // namespace zem
