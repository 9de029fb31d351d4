#pragma once
// The help on the placement properties of a course: what a fixed place and
// a variable place mean, each with its picture. The course creation window
// shows its panel inside a help message.

#include "ui/controls/VclForme.h"

class QLabel;

namespace zem {

class TFicheAidePlacementCours : public TForme {
  Q_OBJECT

 public:
  explicit TFicheAidePlacementCours(QWidget* parent = nullptr);

  QWidget* PanelAidePlacementCours;
  QLabel* ImageF;
  QLabel* LabelPlaceFixe;
  QLabel* LabelExplicationsPlaceFixe;
  QLabel* ImageV;
  QLabel* LabelPlaceVariable;
  QLabel* LabelExplicationsPlaceVariable;
};

namespace FicAidePlacementCours {

// The help shown in a message of kind help with OK, titled with the
// placement properties' caption of the creation window; the form freed.
void AfficherAide();

void Initialiser();

}  // namespace FicAidePlacementCours
}  // namespace zem
