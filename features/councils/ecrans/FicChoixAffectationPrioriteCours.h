#pragma once
// How the priority of the courses in the way of a council session is to
// change: all courses or the selected ones, made priority or not. With no
// course selected, only the choices for all courses can be taken.

#include <cstdint>

#include "ui/skin/XeSkinFormArrondie.h"

class QRadioButton;

namespace zem {

class TXebsSkinButton;

class TFicheChoixAffectationPrioriteCours : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheChoixAffectationPrioriteCours(QWidget* owner = nullptr);

  QWidget* PanelSaisie;
  QRadioButton *BtnAffecterATousLesCours, *BtnAffecterAuxCoursSelectionnes, *BtnEnleverATousLesCours,
      *BtnEnleverAuxCoursSelectionnes;
  TXebsSkinButton *BtnValider, *BtnAnnuler;

  // The texts and states of the choices for the selected courses.
  void SetSelection(std::int32_t nombre);
  void FormShow();

 private:
  void Disposer();
};

namespace FicChoixAffectationPrioriteCours {

// The dialog for that many selected courses; true when validated, with
// whether the courses are made priority and whether all are.
bool DemanderAffectationPriorite(std::int32_t selectionnes, bool& prioritaire, bool& tous);
void Initialiser();

}  // namespace FicChoixAffectationPrioriteCours
}  // namespace zem
