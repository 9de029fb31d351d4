#pragma once
// The print window of the absence planning: the planning window for the
// classes' slot on the absence planning settings (the classes losing
// courses on the day the absence planning display shows), without days,
// periods, days on one page, grids a page, the group named or the period in
// the title, the axis reading classes or hours, the run buttons always
// enabled. For the stay of the window the absence settings stand in the
// planning settings' classes slot; when the window's modal loop ends
// (whatever button ends it) they take what the window changed, and the
// planning settings come back byte for byte.

#include <QWidget>

#include <cstdint>

#include "print/framework/ParametresPlannings.h"
#include "print/plannings/FicPrPlanningsRestreints.h"

namespace zem {

// The exchange of the settings, made before the window is built and undone
// once (at the end of its modal loop, or when it is freed).
class TEchangePlanningAbsences {
 public:
  TEchangePlanningAbsences();
  ~TEchangePlanningAbsences();
  TEchangePlanningAbsences(const TEchangePlanningAbsences&) = delete;
  TEchangePlanningAbsences& operator=(const TEchangePlanningAbsences&) = delete;
  void Reprendre();

 private:
  TypeParametresPlannings sauvegarde_;
  std::uint8_t genre_ = 0;
  bool repris_ = false;
};

class TFicheImprimerPlAbs : private TEchangePlanningAbsences, public TFicheImprimerPlanningsRestreinte {
 public:
  explicit TFicheImprimerPlAbs(QWidget* owner = nullptr);
  // Shows the window modally; the absence settings take its changes.
  int ShowModal();
  using TEchangePlanningAbsences::Reprendre;
};

namespace FicPrPln {

// Gives the print dispatcher the window and the absence planning run for
// the absence planning display.
void Installer();
void Initialiser();

}  // namespace FicPrPln

}  // namespace zem
