#pragma once
// The entry of a group's name (16 characters at most), used when groups of
// students are named.

#include <cstdint>
#include <string>

#include "ui/skin/XeSkinFormArrondie.h"
#include "ui/skin/XebsSkinButton.h"

class QLineEdit;

namespace zem {

class TFicheSaisieGroupe : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheSaisieGroupe(QWidget* owner = nullptr);
  QLineEdit* SaisieNomGroupe;
  TXebsSkinButton* CancelBtn;
  TXebsSkinButton* OKBtn;
};

namespace FicSsGrp {
// The name typed, the default name shown at start; empty when cancelled.
void SaisirNomGroupe(const std::string& defaut, std::string& nom);
void Initialiser();
}  // namespace FicSsGrp

}  // namespace zem
