#pragma once
// The dialog of the two default sizes of next year's structures: the head
// count of a class of a formation and the reduced head count of a group of
// a subject. A new size reaches the formations and subjects that still held
// the old one. Opened from the title of the formations list and of the
// subjects list.

#include <QLabel>

#include "ui/skin/XeSkinFrame.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {

class TFrameElevesParStructure : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameElevesParStructure(QWidget* parent = nullptr);
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFrameElevesParStructure"; }

  QLabel* LabelEffectifClasse = nullptr;
  QLabel* LabelEffectifReduit = nullptr;
  QLabel* LabelMessage = nullptr;
  TXebsSkinSpinEdit* EditEffectifClasse = nullptr;
  TXebsSkinSpinEdit* EditEffectifReduit = nullptr;
};

namespace FicElevesParStructure {

// What the dialog's OK gives: a size of 0, or the size the base holds,
// changes nothing. True when a default changed.
bool AppliquerEffectifsParDefaut(std::int32_t classe, std::int32_t reduit);
// The dialog shown over the current base; true when a default changed.
bool ModifierEffectifsParDefaut();

void Initialiser();

}  // namespace FicElevesParStructure
}  // namespace zem
