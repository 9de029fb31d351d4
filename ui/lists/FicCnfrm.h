#pragma once
// The confirmation that one group (or part of class) will replace another,
// with a button that swaps the two before the user answers.

#include <cstdint>
#include <string>

#include "ui/skin/XebsSkinButton.h"

class QLabel;

namespace zem {

// The button of the replacement confirmation: swaps the two resources and
// writes the question again.
class TBoutonInverser : public TXebsSkinButton {
  Q_OBJECT

 public:
  using TXebsSkinButton::TXebsSkinButton;
  void FaireSurClick();
  QLabel* Question = nullptr;
};

namespace FicCnfrm {
// The question for a genre (1 group, 3 part of class): A will replace B.
std::string TexteRemplacement(std::uint8_t genre, std::uint32_t a, std::uint32_t b);
// The confirmation asked; true on Yes. A and B come back swapped when the
// user pressed the swap button an odd number of times, whatever the answer.
bool ConfirmerRemplacement(std::uint8_t genre, std::uint32_t& a, std::uint32_t& b);
void Initialiser();
}  // namespace FicCnfrm

}  // namespace zem
