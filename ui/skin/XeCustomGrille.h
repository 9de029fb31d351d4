#pragma once
// The timetable grid in the skin's colours: opaque titles on a light colour
// of the set, their text in its darkest colour, and the lines in a dark
// colour of the set unless the window forces its own (ForceLinesColor).

#include "ui/controls/vclgrill.h"

namespace zem {

class TXebsSkinData;

class TXeCustomGrille : public TCustomGrille {
  Q_OBJECT

 public:
  explicit TXeCustomGrille(QWidget* parent = nullptr);

  void SetXeSkinData(const TXebsSkinData* Skin);
  const TXebsSkinData* GetXeSkinData() const { return skin_; }
  bool EstSkinne() const { return skin_ != nullptr; }
  // The font of the cells.
  QFont GetFont() const { return Police(); }
  // The lines' colour of the skin (LinesColor when forced or without skin).
  TColor CouleurLignesSkin() const;
  // The lines keep LinesColor.
  bool ForceLinesColor = false;

 protected:
  void PrePaint() override;
  void showEvent(QShowEvent* e) override;

 private:
  void AppliquerCouleurs();
  const TXebsSkinData* skin_ = nullptr;
};

}  // namespace zem
