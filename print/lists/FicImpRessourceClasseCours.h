#pragma once
// The print of the courses of each class (the courses display of the classs'
// tab), on the form the three courses-of-a-resource prints share.

#include "print/lists/FicImpRessourceCours.h"

namespace zem {

class TFicheImpRessourceClasseCours : public TFicheImpRessourceCours {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceClasseCours(QWidget* parent = nullptr)
      : TFicheImpRessourceCours(WinImpRessourceCours::TVariante::Classes, parent) {}
};

namespace FicImpRessourceClasseCours {
void Initialiser();
}  // namespace FicImpRessourceClasseCours

}  // namespace zem
