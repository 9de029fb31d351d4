#pragma once
// The brush buttons of the unavailability editors: one flat picture button
// per brush in one row, each followed by its caption, the buttons forming
// one group (one pressed at a time); a click on the button or on its caption
// chooses the brush.

#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace zem {

class TXeFlatBoutonImage;

namespace BoutonsPinceaux {

struct TPinceau {
  const char* NomBouton;
  const char* Image;  // the picture of the program
  const char* NomLibelle;
  const char* CleLibelle;  // the caption's translation key
  std::function<void()> Choisir;
};

struct TBoutonPinceau {
  TXeFlatBoutonImage* Bouton = nullptr;
  QLabel* Libelle = nullptr;
};

// The row on the panel: the first button at (x, y), 24 pixels square, its
// caption `apresBouton` pixels to its right and 4 lower, the next button
// `apresLibelle` pixels after the caption. `x` ends after the last caption.
std::vector<TBoutonPinceau> Creer(QWidget* panneau, int groupe,
                                  const std::vector<TPinceau>& pinceaux, int& x, int y,
                                  int apresBouton, int apresLibelle);

}  // namespace BoutonsPinceaux
}  // namespace zem
