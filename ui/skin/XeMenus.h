#pragma once
// The skinned menus: the main menu bar of the main window and the pop-up
// menus, drawn in the skin's colours with items of a fixed height, thinner
// separators and a side bar on the left of their lists. A main menu may be
// given its own pictures; without them it uses its default ones. The window
// that holds a main menu tells it when the user enters and leaves its menus.

#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <vector>

#include "ui/skin/XeSkinnable.h"

namespace zem {

class TStyleMenuSkinne;

// The sizes of a menu's items.
struct TDimensionsMenu {
  int HauteurElement = 17;
  int HauteurSeparateur = 10;
  int LargeurBarreLaterale = 18;
  // The side bar in a gradient from a darker to a lighter tone of its
  // colour, rather than plain.
  bool BarreDegradee = false;
};

class TXeMainMenu : public QMenuBar, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXeMainMenu(QWidget* parent = nullptr);
  ~TXeMainMenu() override;

  TDimensionsMenu Dimensions;
  int Tag = 0;

  // A menu of the bar, its lists drawn as the bar's.
  QMenu* AjouterMenu(const std::string& caption);
  // The pictures given to the menu (null: its default ones).
  const std::vector<QPixmap>* GetImages() const { return images_; }
  void SetImages(const std::vector<QPixmap>* images) { images_ = images; }

  // Forwarded by the window while the user is in the menus.
  void EntrerBoucleMenu() { enBoucle_ = true; }
  void SortirBoucleMenu() { enBoucle_ = false; }
  bool EnBoucleMenu() const { return enBoucle_; }

 private:
  TStyleMenuSkinne* style_;
  const std::vector<QPixmap>* images_ = nullptr;
  bool enBoucle_ = false;
};

class TXePopupMenu : public QMenu, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXePopupMenu(QWidget* parent = nullptr);
  ~TXePopupMenu() override;

  TDimensionsMenu Dimensions;
  // Whether the menu unrolls when it opens.
  bool Animation = true;

  // Opens the menu at a point of the screen (nothing waits for it).
  void Popup(int x, int y);

 private:
  TStyleMenuSkinne* style_;
};

namespace XeMenus {
// Draws a sub-menu made elsewhere as the skinned menu holding it.
void Habiller(QMenu* menu);
}  // namespace XeMenus

}  // namespace zem
