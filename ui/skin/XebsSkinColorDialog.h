#pragma once
// The program's colour dialog: every screen that lets the user choose a
// colour (subjects, sites, councils, alignments...) opens this one, preset
// with the colour it has, and takes the colour only when validated.

#include "ui/controls/graphpan.h"

class QWidget;

namespace zem {

class TXebsSkinColorDialog {
 public:
  explicit TXebsSkinColorDialog(QWidget* parent = nullptr) : parent_(parent) {}

  // The colour shown when it opens, then the one chosen.
  TColor Color = clBlack;
  // Shown modally over its parent; true, with Color the choice, when
  // validated; Color unchanged when cancelled.
  bool Execute();

 private:
  QWidget* parent_;
};

}  // namespace zem
