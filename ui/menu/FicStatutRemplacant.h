#pragma once
// The dialog of the replacer status of the teachers selected in the current
// list: a three-state box (all replacers, none, each as he is) and the choice
// of what becomes of their replacement subjects (those each teaches, or
// none). Valider applies the status to the selected teachers (confirmed from
// two), Annuler changes nothing.

#include <cstdint>

#include "ui/menu/WinSaisieRessources.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinRadioButton;

class TFicheStatutRemplacant : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheStatutRemplacant(QWidget* owner = nullptr);

  TXeSkinCheckBox* CheckBoxRemplacant;
  TXeSkinGroupBox* GroupBoxMatiere;
  TXeSkinRadioButton* RdBtnAffecter;
  TXeSkinRadioButton* RdBtnEnlever;
  QWidget* PanelBtnFiche;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;
  // Every selected teacher is to be a replacer; none is to be one.
  bool Tous = false;
  bool Aucun = false;

  void FormShow();
  void CheckBoxRemplacantMouseUp();
  void RdBtnAffecterMouseUp();
  void RdBtnEnleverMouseUp();
  void ActualiserInterface();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool miseAJour_ = false;
};

namespace FicStatutRemplacant {

// The subjects' choice of the dialog (1 at start).
inline std::uint8_t ModeMatieres = WinSaisieRessources::MatieresEnseignees;

// Shows the dialog and applies the status validated.
void Ouvrir();

void Initialiser();

}  // namespace FicStatutRemplacant
}  // namespace zem
