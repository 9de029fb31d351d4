#pragma once
// The numeric entry window: one whole number typed for a command on the
// selected elements (the students per group of the selected subjects...),
// shown beside the list it acts on. Valider gives the number (an empty
// field counts as 0), Annuler or closing the window gives nothing.

#include <QRect>

#include <cstdint>
#include <string>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QLineEdit;

namespace zem {

class TXebsSkinButton;

class TFicheFenetreSaisie : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheFenetreSaisie(QWidget* owner = nullptr);

  QLabel* LabelSaisie;
  QLineEdit* EditNombre;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;

  // The texts of the kind of entry, and its starting value.
  void Preparer(std::uint8_t option, std::int32_t valeur);
  std::int32_t Valeur() const;
};

namespace FicSaisieNumerique {

// The kinds of entry.
inline constexpr std::uint8_t OptionDureeMinutes = 4;
inline constexpr std::uint8_t OptionEffectifParGroupe = 6;

// Shows the window at the rectangle of the screen with the value; the
// modal result (1 when validated, and then the value is the number typed).
std::int32_t SaisirNombre(const QRect& rectangle, std::uint8_t option, std::int32_t& valeur);

void Initialiser();

}  // namespace FicSaisieNumerique
}  // namespace zem
