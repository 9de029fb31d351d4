#pragma once
// The print of the courses of each group (the courses display of the groups'
// tab), on the form the three courses-of-a-resource prints share.

#include "print/lists/FicImpRessourceCours.h"

namespace zem {

class TFicheImpRessourceGroupeCours : public TFicheImpRessourceCours {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceGroupeCours(QWidget* parent = nullptr)
      : TFicheImpRessourceCours(WinImpRessourceCours::TVariante::Groupes, parent) {}
};

namespace FicImpRessourceGroupeCours {
void Initialiser();
}  // namespace FicImpRessourceGroupeCours

}  // namespace zem
