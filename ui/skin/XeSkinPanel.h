#pragma once
// The skinned panels: a panel in the skin's colours with an optional frame,
// whose owner lays its parts out before (OnPreResize) and after
// (OnPostResize) its own children follow a change of size; a panel with
// rounded corners; and the entry panel, which shows a value and over which
// an in-place entry opens.

#include <functional>
#include <string>

#include "ui/controls/ZemPanel.h"
#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXeSkinPanel : public TZemCustomPanel, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXeSkinPanel(QWidget* parent = nullptr);

  // A frame in the skin's title colour, inside the bevels.
  void SetBordure(bool avecBordure);
  bool Bordure() const { return bordure_; }
  // The colour of the skin's set the panel is filled with (0 the lightest).
  void SetIndiceCouleur(int indice);
  // The thickness of the panel's borders (bevels and frame).
  int EpaisseurBords() const { return LargeurBords() + (bordure_ ? 1 : 0); }
  // That of any panel (0 for a widget that is not a skinned panel).
  static int EpaisseurBords(const QWidget* panel);
  // The panel's inside, within its borders.
  QRect RectangleClient() const;

  std::function<void(TXeSkinPanel& Sender)> OnPostResize;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void Peindre(TCanevas& canevas) override;
  void AppliquerSkin(const TXebsSkinData* skin) override;

 private:
  bool bordure_ = false;
  int indiceCouleur_ = 0;
};

// A panel with rounded corners (XeRayonCourbure; -1 square).
class TXePanelArrondi : public TXeSkinPanel {
  Q_OBJECT

 public:
  explicit TXePanelArrondi(QWidget* parent = nullptr);
  void SetXeRayonCourbure(int rayon);
  int XeRayonCourbure() const { return rayon_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  int rayon_ = 7;
};

// A panel that shows a value, clicked to open an entry over it.
class TXebsSkinPanelEdit : public TXeSkinPanel {
  Q_OBJECT

 public:
  explicit TXebsSkinPanelEdit(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  // Where an in-place entry goes over the panel's inside: kind 0 moves its
  // left and top sides in by 2; kind 1 its left side in by 2, its right side
  // in by 1 and its top side down by 1.
  QRect RectangleSaisie(int Genre) const;

  std::function<void(TXebsSkinPanelEdit& Sender)> OnClick;

 protected:
  void Peindre(TCanevas& canevas) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::string caption_;
};

}  // namespace zem
