#pragma once
// The small chooser of a pedagogical weight, 0 to 10, that the weights
// display opens over a click in its weight column. Valider gives the weight
// to the subjects selected and closes, or stays open on the next subject.

#include <cstdint>
#include <functional>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXeSkinListe;
class TXebsSkinButton;

class TFichePoidsMatiereChoix : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFichePoidsMatiereChoix(QWidget* owner);
  ~TFichePoidsMatiereChoix() override;

  TXeSkinListe* ListeChoix;
  TXebsSkinButton* BoutonValider;
  TXebsSkinButton* BoutonFermer;

  // The weight chosen, 0 to 10; 11 for none.
  std::int32_t PoidsChoisi = 11;
  // Gives the weight; true when the chooser must close.
  std::function<bool(std::int32_t poids)> Appliquer;
  // The chooser is closed (it is then freed).
  std::function<void()> SurFermeture;

  void ListeChoixSurSelection();
  void BoutonValiderClick();
  void BoutonFermerClick();

 protected:
  void closeEvent(QCloseEvent* e) override;
};

namespace FicPoidsMaChoix {
void Initialiser();
}  // namespace FicPoidsMaChoix

}  // namespace zem
