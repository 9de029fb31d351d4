#pragma once
// The print window of a disciplinary pole's planning: the planning window
// for the teachers' slot, without the choice of the data printed (the run
// prints the teachers of the pole the display shows), the axis reading
// teachers or hours, and its run buttons enabled only while the pole has a
// teacher and a day is ticked. For the stay of the window the pole
// settings stand in the planning settings' place (the print dispatcher puts
// them there and back), so that every change goes into the pole settings.

#include <QWidget>

#include <cstdint>

#include "print/plannings/FicPrPlanningsRestreints.h"

namespace zem {

class TFichePrPlanningPoleDisciplinaire : public TFicheImprimerPlanningsRestreinte {
  Q_OBJECT

 public:
  explicit TFichePrPlanningPoleDisciplinaire(QWidget* owner = nullptr);

  // Every chosen day on one page: one grid for all of them only where the
  // sheet allows it (hours across a landscape sheet, teachers across a
  // portrait one), "une grille par jour" open only there.
  void DisposerJours();
  // The periods are a choice only where a calendar divides the year and the
  // main window shows the whole year (one period shown prints that period);
  // the period's name in the title only where the base has periods.
  void AfficherPeriodes();
};

namespace FicPrPlanningPoleDisciplinaire {

// Gives the print dispatcher the window and the planning run for the pole
// display.
void Installer();
void Initialiser();

}  // namespace FicPrPlanningPoleDisciplinaire

}  // namespace zem
