#include "print/plannings/FicPrPlanningsRestreints.h"

#include <QEvent>

#include <utility>

#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

TFicheImprimerPlanningsRestreinte::TFicheImprimerPlanningsRestreinte(std::function<bool()> Permis,
                                                                     QWidget* owner)
    : TFicheImprimerPlannings(owner), permis_(std::move(Permis)) {
  // The run prints the resources of its own print: no data to choose.
  GroupBoxChoix->hide();
  // The planning window's rule counts the resources of the list; this
  // print's rule follows every tick of a day.
  for (TXeSkinCheckBox* j : {LundiPlanning, MardiPlanning, MercrediPlanning, JeudiPlanning,
                             VendrediPlanning, SamediPlanning, DimanchePlanning}) {
    auto cocher = j->OnClick;
    j->OnClick = [this, cocher](TXeCustomCBRB& s) {
      if (cocher) cocher(s);
      ActiverBoutons();
    };
  }
  ActiverBoutons();
}

void TFicheImprimerPlanningsRestreinte::ActiverBoutons() {
  const bool permis = permis_ && permis_();
  BtnImprimerPlanning->setEnabled(permis);
  BtnPrevoir->setEnabled(permis);
}

bool TFicheImprimerPlanningsRestreinte::event(QEvent* e) {
  const bool r = TFicheImprimerPlannings::event(e);
  // The activation applies the planning window's rule; this print's follows.
  if (e->type() == QEvent::WindowActivate) ActiverBoutons();
  return r;
}

}  // namespace zem
