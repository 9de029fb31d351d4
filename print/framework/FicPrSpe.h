#pragma once
// The print window of the special planning (the classes without a lesson,
// printed from the free classes' display): the days and places printed,
// totals, classes always busy and the parts' full names, header and footer,
// margins, orientation, the row titles' width, resources a grid, the font,
// the classes printed (selection, extraction or all), printer and copies,
// with the sheet's miniature. Every change goes at once into the entry in
// use of the special plannings' settings; the window prints nothing itself:
// its modal result tells the opener what to run (1 print, 6 preview, 2
// nothing). A base without classes opens no window: its message says why.

#include <memory>
#include <string>

#include "print/framework/ControlesImpression.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QWidget;

namespace zem {

class TVisualisation;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinEdit;
class TXebsSkinMaskEdit;
class TXeRadioButton;
class TXeSkinCheckBox;
class TXeSkinGroupBox;

class TFicheImprimerSpeciaux : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheImprimerSpeciaux(QWidget* owner = nullptr);
  ~TFicheImprimerSpeciaux() override;

  // Not empty when the window cannot open: shown in its place.
  std::string MessageImpossible;

  QLabel *LabelImprimante1 = nullptr, *LabelFormat1 = nullptr;
  TXebsSkinComboBox* ComboBoxNumCopies = nullptr;
  TXebsSkinButton* BtnConfigurer = nullptr;
  TXeRadioButton *RadioBtnSelection = nullptr, *RadioBtnExtraction = nullptr,
                 *RadioBtnTotalite = nullptr;
  ControlesImpression::TCasesJours Jours{};
  TXebsSkinComboBox *DebutHeure = nullptr, *FinHeure = nullptr;
  TXeSkinCheckBox *ImprimerTotaux = nullptr, *ImprimerToutOcc = nullptr,
                  *ImprimerNomComplet = nullptr;
  TXebsSkinEdit *TitreDePage = nullptr, *PieddePage = nullptr;
  TXeRadioButton *RadioButtonPortrait = nullptr, *RadioButtonPaysage = nullptr;
  TXebsSkinMaskEdit* EditTailleNoms = nullptr;
  TXebsSkinComboBox *BoxNbRessource = nullptr, *NomDuFont = nullptr, *TailleDuNom = nullptr;
  TXeSkinGroupBox* GroupBoxTaillePoliceRessource = nullptr;
  TXebsSkinButton *BtnImprimer = nullptr, *BtnPrevoir = nullptr, *BtnAnnuler = nullptr;
  TVisualisation* Visualisation1 = nullptr;
  std::unique_ptr<ControlesImpression::TEditionMarges> Marges;

  void FormShow();
  void Orienter(bool Portrait);
  void BtnConfigurer1Click();

 private:
  ControlesImpression::TCasesLiees cases_;
  void Construire();
  void Charger();
  void Miniature();
  void ActualiserBoutons();
  void Lancer(bool Imprimante, int Resultat);
};

namespace FicPrSpe {

void Initialiser();

}  // namespace FicPrSpe

}  // namespace zem
