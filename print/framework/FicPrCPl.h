#pragma once
// The print window of the councils' planning of the current session: the
// days of the session and the places of its day printed, the days without
// a council, orientation and axis, margins, the row legends' width, days a
// page, fonts and sizes, header and footer, colours, times and speed,
// printer and copies, with the sheet's miniature. Every change goes at once
// into the councils' planning settings; the window prints nothing itself:
// its modal result tells the opener what to run (1 print, 6 preview, 2
// nothing).

#include <functional>
#include <memory>
#include <string>

#include "framework/DateHeure.h"
#include "print/framework/ControlesImpression.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QObject;
class QWidget;

namespace zem {

class TVisualisation;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinDateEdit;
class TXebsSkinEdit;
class TXebsSkinMaskEdit;
class TXeRadioButton;
class TXeSkinCheckBox;

class TFicheImprimerConseilsPlannings : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheImprimerConseilsPlannings(QWidget* owner = nullptr);
  ~TFicheImprimerConseilsPlannings() override;

  // Empty: the window always opens.
  std::string MessageImpossible;

  QLabel *LabelImprimante1 = nullptr, *LabelFormat1 = nullptr;
  TXebsSkinComboBox* ComboBoxNumCopies = nullptr;
  TXebsSkinButton* BtnConfigurer = nullptr;
  TXebsSkinDateEdit *ZemDateTimePickerDateDebut = nullptr, *ZemDateTimePickerDateFin = nullptr;
  TXeSkinCheckBox* SansConseil = nullptr;
  TXebsSkinComboBox *DebutHeure = nullptr, *FinHeure = nullptr, *BoxNbRessource = nullptr;
  TXebsSkinEdit *TitreDePage = nullptr, *PieddePage = nullptr;
  TXeRadioButton *RadioButtonPortrait = nullptr, *RadioButtonPaysage = nullptr;
  TXeRadioButton *RadioButtonHeureAxeHorizontal = nullptr, *RadioButtonJoursAxeHorizontal = nullptr;
  QLabel *LabelLegendesDe = nullptr, *LabelLignes = nullptr;
  TXebsSkinMaskEdit* EditTailleNoms = nullptr;
  TXebsSkinComboBox *NomDuFont = nullptr, *TailleStandard = nullptr, *TailleMinimale = nullptr;
  TXebsSkinComboBox *TailleStandardLegende = nullptr, *TailleMinimaleLegende = nullptr;
  TXeSkinCheckBox *DateEtHoraire = nullptr, *NumeroDePage = nullptr;
  TXeRadioButton *SansFontSur = nullptr, *FontGrisSur = nullptr, *TextCouleurSur = nullptr,
                 *FontCouleurSur = nullptr;
  TXeRadioButton *HoraireDetaille1 = nullptr, *HoraireDetaille2 = nullptr,
                 *HoraireDetaille3 = nullptr;
  TXeRadioButton *LaVitesse = nullptr, *LaQualite = nullptr;
  TXebsSkinButton *BtnImprimerPlanning = nullptr, *BtnPrevoir = nullptr, *CancelBtn = nullptr;
  TVisualisation* Visualisation1 = nullptr;
  std::unique_ptr<ControlesImpression::TEditionMarges> Marges;

  void FormShow();
  void Orienter(bool Portrait);
  void BtnConfigurer1Click();
  // A date of one of the two edits changed (deferred while an entry of the
  // main window is in progress).
  void ZemDateTimePickerDateDebutDateChange(QObject* Sender);
  void ZemDateTimePickerDateFinDateChange(QObject* Sender);

 private:
  ControlesImpression::TCasesLiees cases_;
  // The dates the window works on.
  TDateTime debut_ = 0, fin_ = 0;
  void Construire();
  void Charger();
  void Axe();
  void ChangerDate(bool Debut, QObject* Sender);
  void Lancer(bool Imprimante, int Resultat);
};

namespace FicPrCPl {

// What the window asks of the main menu.
struct TServices {
  // While an entry of the main window is in progress, keeps `rejouer` to
  // run once the entry ends and answers true; false: the change applies now.
  std::function<bool(std::function<void()> rejouer, QObject* Sender)> DiffererDate;
};
inline TServices Services;

// The hours of the current session's day: their starts, or their ends.
void RemplirHeures(TXebsSkinComboBox& Liste, bool Fin);
void Initialiser();

}  // namespace FicPrCPl

}  // namespace zem
