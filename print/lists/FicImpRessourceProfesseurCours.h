#pragma once
// The print of the courses of each teacher (the courses display of the teachers'
// tab), on the form the three courses-of-a-resource prints share.

#include "print/lists/FicImpRessourceCours.h"

namespace zem {

class TFicheImpRessourceProfesseurCours : public TFicheImpRessourceCours {
  Q_OBJECT

 public:
  explicit TFicheImpRessourceProfesseurCours(QWidget* parent = nullptr)
      : TFicheImpRessourceCours(WinImpRessourceCours::TVariante::Professeurs, parent) {}
};

namespace FicImpRessourceProfesseurCours {
void Initialiser();
}  // namespace FicImpRessourceProfesseurCours

}  // namespace zem
