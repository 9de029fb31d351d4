#pragma once
// The base of the program's skinned frames (the pages of the settings, the
// content of the skinned dialogs): a frame in the skin's colours that runs
// its own OnCreate once it is made and built, and OnDestroy as it goes.

#include <functional>

#include "ui/controls/XeFrame.h"
#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXeSkinFrame : public TXeCustomFrame, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXeSkinFrame(QWidget* parent = nullptr);
  ~TXeSkinFrame() override;

  bool ChargerRessource() override { return false; }
  std::string NomClasse() const override { return "TXeSkinFrame"; }

  // Set by a frame while it builds its controls.
  std::function<void(TXeSkinFrame& Sender)> OnCreate;
  std::function<void(TXeSkinFrame& Sender)> OnDestroy;

  void ApresCreation() override;

 protected:
  void AppliquerSkin(const TXebsSkinData* skin) override;
};

}  // namespace zem
