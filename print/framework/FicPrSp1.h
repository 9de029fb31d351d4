#pragma once
// The print window of the free classes' timetables (the classes without a
// lesson, for the study halls' supervision): the first and last days and
// places, orientation and axis, margins, font and sizes, header and
// footer, colours and times, printer and copies, with the sheet's
// miniature. Every change goes at once into the free classes' settings;
// the window prints nothing itself: its modal result tells the opener what
// to run (1 print, 6 preview, 2 nothing). A base without classes opens no
// window: its message says why.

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
class TXeRadioButton;
class TXeSkinCheckBox;

class TFicheParamImpSp1 : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheParamImpSp1(QWidget* owner = nullptr);
  ~TFicheParamImpSp1() override;

  // Not empty when the window cannot open: shown in its place.
  std::string MessageImpossible;

  QLabel *LabelImprimante1 = nullptr, *LabelFormat1 = nullptr;
  TXebsSkinComboBox* ComboBoxNumCopies = nullptr;
  TXebsSkinButton* BtnConfigurer = nullptr;
  TXebsSkinComboBox *LeJourAuDebut = nullptr, *LeJourALaFin = nullptr, *DebutHeure = nullptr,
                    *FinHeure = nullptr;
  TXebsSkinEdit *TitreDePage = nullptr, *PieddePage = nullptr;
  TXeRadioButton *RadioButtonPortrait = nullptr, *RadioButtonPaysage = nullptr;
  TXeRadioButton *RadioButtonHeureAxeHorizontal = nullptr, *RadioButtonJoursAxeHorizontal = nullptr;
  TXebsSkinComboBox *NomDuFont = nullptr, *TailleStandard = nullptr, *TailleMinimale = nullptr;
  TXeSkinCheckBox *DateEtHoraire = nullptr, *NumeroDePage = nullptr;
  TXeRadioButton *SansFontSur = nullptr, *FontGrisSur = nullptr;
  TXeRadioButton *HoraireDetaille1 = nullptr, *HoraireDetaille3 = nullptr;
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
  void Lancer(bool Imprimante, int Resultat);
};

namespace FicPrSp1 {

void Initialiser();

}  // namespace FicPrSp1

}  // namespace zem
