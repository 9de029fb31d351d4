#pragma once
// The headcount of a structure of planned classes that gathers the services
// of several classes taught together: typed once for the whole structure,
// or class by class on each service, with their total shown as they are
// typed.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

class QLabel;

namespace zem {

class TXeSkinRadioButton;
class TXebsSkinEdit;

// One class of the structure: its label and its entry, for one service.
struct TEffectifParClassePrev {
  QLabel* Libelle = nullptr;
  TXebsSkinEdit* Saisie = nullptr;
  std::uint32_t Service = 0;
};

class TFrameEffectifStructureClassePrev : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameEffectifStructureClassePrev(QWidget* parent = nullptr);

  TXeSkinRadioButton* RBParClasse = nullptr;
  TXeSkinRadioButton* RBGlobal = nullptr;
  QLabel* LabelEffectifParClasse = nullptr;
  QLabel* LabelEffectifGlobal = nullptr;
  TXebsSkinEdit* EditGlobal = nullptr;
  std::uint32_t Structure = 0;
  std::vector<TEffectifParClassePrev> Classes;

  void Initialiser(std::uint32_t structure);
  // The values typed stored; false (with the message) when one is not a
  // whole number from 0, nothing then changed.
  bool Valider();
  std::int32_t Total() const;
  void AfficherTotal();
  void AppliquerMode();

 private:
  void Disposer();
  void Dimensionner();
};

namespace FicEffectifStructureClassePrev {
// The dialog over a structure; true when validated and stored.
bool SaisirEffectifStructureClasse(std::uint32_t structure);
void Initialiser();
}  // namespace FicEffectifStructureClassePrev

}  // namespace zem
