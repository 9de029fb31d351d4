#pragma once
// The numeric entry window: one value of a kind typed for a command on the
// selected elements (a headcount, the students per group or per class, an
// echelon, a meeting's length, a contribution, a discharge or a duration),
// shown beside the list it acts on. Valider checks the value against its
// kind's bounds and gives it; Annuler or closing the window gives nothing and
// leaves the caller's value as it was.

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
  // The value typed, checked on Valider (the window stays open on a refusal,
  // told to the user).
  std::int32_t Valeur() const { return valeur_; }
  bool Valider();

 private:
  std::uint8_t option_ = 1;
  std::int32_t valeur_ = 0;
};

namespace FicSaisieNumerique {

// The kinds of entry.
inline constexpr std::uint8_t OptionApport = 0, OptionEffectif = 1, OptionEchelon = 2,
                              OptionDecharge = 3, OptionDureeRencontre = 4, OptionDuree = 5,
                              OptionEffectifParGroupe = 6, OptionEffectifParClasse = 7;

// A text typed for a kind read: accepted or not, the value, and the key of
// the message to show (empty for none). An echelon out of 1 to 11 is told and
// taken as 1; an empty echelon is -1 (none); durations are in minutes.
struct TLecture {
  bool Acceptee = false;
  std::int32_t Valeur = 0;
  std::string Message;
};
TLecture LireValeur(std::uint8_t option, const std::string& texte);
// The value as the window shows it for its kind.
std::string TexteValeur(std::uint8_t option, std::int32_t valeur);

// Shows the window at the rectangle of the screen with the value; the
// modal result (1 when validated, and then the value is the number typed).
std::int32_t SaisirNombre(const QRect& rectangle, std::uint8_t option, std::int32_t& valeur);

void Initialiser();

}  // namespace FicSaisieNumerique
}  // namespace zem
