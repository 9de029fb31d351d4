#pragma once
// The meeting placement preferences page of the settings: how meetings
// placed by hand treat the locked meetings and whether a meeting placed by
// hand is locked (the user's settings of the base), and for whom the
// meeting placement compacts the meetings (a parameter of the base).

#include <QCheckBox>
#include <QGroupBox>
#include <cstdint>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheParametreRencontre : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParametreRencontre(QWidget* owner = nullptr);

  QGroupBox* GroupBoxPlacementRencontre;
  QCheckBox* CheckVerrouillage;
  QCheckBox* CheckDeplacement;
  QCheckBox* CheckEtatPositionImpose;
  QGroupBox* GroupBoxCompacter;
  QCheckBox* CheckBoxCompacterPourProfs;
  QCheckBox* CheckBoxCompacterPourParents;

  void CheckVerrouillageClick();
  void CheckDeplacementClick();
  void CheckEtatPositionImposeClick();
  // The bit of the meetings' compaction (for the teachers, for the parents)
  // set as its box.
  void CompacterClick(std::uint8_t bit, bool coche);
};

namespace FicParametrePlacementRencontre {

// The bits of the base's compaction of the meetings.
inline constexpr std::uint8_t CompacterPourProfs = 1;
inline constexpr std::uint8_t CompacterPourParents = 2;

void Initialiser();

}  // namespace FicParametrePlacementRencontre
}  // namespace zem
