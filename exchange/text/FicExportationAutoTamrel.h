#pragma once
// The dialog in which the user decides whether the base exports itself to
// the marks product without being asked: on which changes, at which moment
// (each save or each close), into which folder (one, or one per
// establishment when the base holds two). The settings live in the base,
// the folders in the establishments. Validating tests the folders first
// and stores everything only when they pass, so that a folder refused never
// leaves half the settings applied; with the export off, an empty folder is
// accepted.

#include <QWidget>

#include <string>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXebsSkinButton;
class TXebsSkinEdit;
class TXeSkinCheckBox;
class TXeSkinRadioButton;

class TFicheExportationAutoTamrel : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheExportationAutoTamrel(QWidget* owner = nullptr);

  void BtnValiderClick();
  void ParcourirOneClick(TXebsSkinEdit* edition);
  void Radio1JeuClick();
  void CheckBoxActiverClick();
  void CheckBoxZEMClick();
  void CheckBoxPrincipalClick();
  void CheckBoxSecondaireClick();

  QLabel *LabelExplication, *LabelModification;
  TXeSkinCheckBox *CheckBoxActiver, *CheckBoxZEM, *CheckBoxAbsences;
  TXeSkinRadioButton *RadioFermeture, *RadioSave;
  TXebsSkinButton *BtnValider, *BtnFermer;
  QWidget* PanelOneEtab;
  QLabel* LabelCheminPrincipal;
  TXebsSkinEdit* EditChemin1Etab;
  TXebsSkinButton* ParcourirOne;
  QWidget* PanelTwoEtab;
  QLabel* LabelChemin;
  TXeSkinRadioButton *Radio1Jeu, *Radio1JeuParEtab;
  TXebsSkinEdit* Edit1SeulJeu;
  TXebsSkinButton* Parcourir1SeulJeu;
  QLabel *LabelEtabPrincipal, *LabelEtabSecondaire;
  TXeSkinCheckBox *CheckBoxPrincipal, *CheckBoxSecondaire;
  TXebsSkinEdit *EditCheminPrincipal, *EditCheminSecondaire;
  TXebsSkinButton *BtnParcourirPrincipal, *BtnParcourirSecondaire;

 private:
  void RegleValidation();
  bool deux_ = false;
};

namespace FicExportationAutoTamrel {

// The dialog made, shown modally and freed (the menu's command).
void Editer();
void Initialiser();

}  // namespace FicExportationAutoTamrel
}  // namespace zem
