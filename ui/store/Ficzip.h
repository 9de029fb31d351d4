#pragma once
// The compaction commands as the user meets them: the file dialogs and
// questions of WinCompactage, and, while an archive is written or read, the
// compaction window: a picture, the text of what is being done and a gauge.
// The window is shown without blocking and application-modal: no other
// window of the program takes input while it is on screen.

#include <QLabel>
#include <QProgressBar>

#include <cstdint>
#include <string>

#include "store/WinCompactage.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TFicheZip : public TXeSkinFormArrondie, public WinCompactage::IFenetreCompactage {
  Q_OBJECT

 public:
  explicit TFicheZip(QWidget* owner = nullptr);
  ~TFicheZip() override;

  void Afficher(const std::string& texte) override;
  void Progression(int pourcent) override;
  void Masquer() override;

  QLabel* Image;
  QLabel* PanelCaption;
  QProgressBar* Jauge;

 protected:
  void reject() override;
};

namespace Ficzip {

// The compaction commands (mode WinCompactage::ModeCompactage or
// ModeRestauration), under the compaction window; false when nothing was done.
bool CompacterOuRestaurer(std::uint8_t mode, bool baseCourante);

}  // namespace Ficzip
}  // namespace zem
