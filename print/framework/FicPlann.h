#pragma once
// The planning print window: which days and places, which resources (with
// their counts), what the courses show for the kind printed, orientation and
// axis, grids a page or every chosen day on one page, resources a grid,
// margins, fonts, header and footer, colours, times, speed or quality,
// printer and copies. Every change goes at once into the slot of the kind
// of the planning settings; the window prints nothing itself: its modal
// result tells the opener what to run (1 print, 6 preview, 2 nothing).

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "print/framework/ControlesImpression.h"
#include "print/framework/ParametresPlannings.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QWidget;

namespace zem {

class TVisualisation;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinEdit;
class TXebsSkinMaskEdit;
class TXeCustomCBRB;
class TXeRadioButton;
class TXeSkinCheckBox;
class TXeSkinGroupBox;

class TFicheImprimerPlannings : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheImprimerPlannings(QWidget* owner = nullptr);
  ~TFicheImprimerPlannings() override;

  QLabel* LabelImprimante1;
  TXebsSkinComboBox* ComboBoxNumCopies;
  TXebsSkinButton* BtnConfigurer;
  TXeSkinGroupBox* GroupBoxChoix;
  TXeRadioButton *RadioBtnSelection, *RadioBtnExtraction, *RadioBtnTotalite;
  // The day positions from the base's first day of the week.
  TXeSkinGroupBox* GroupBoxJours;
  TXeSkinCheckBox *LundiPlanning, *MardiPlanning, *MercrediPlanning, *JeudiPlanning,
      *VendrediPlanning, *SamediPlanning, *DimanchePlanning;
  TXebsSkinComboBox *DebutHeure, *FinHeure;
  TXeSkinGroupBox *ContenuProfesseurs, *ContenuClasses, *ContenuSalles, *ContenuCours;
  TXeSkinCheckBox *ContenirProfClasse, *ContenirProfSalle, *ContenirProfMatiere, *ContenirProfPond,
      *ContenirProfAlt, *ContenirProfSite, *ContenirProfLibelleCours, *ContenirProfesseurGroupe;
  TXeSkinCheckBox *ContenirClasseProf, *ContenirClasseGroupeOuPartie, *ContenirClasseSalle,
      *ContenirClasseMatiere, *ContenirClassePond, *ContenirClasseAlt, *ContenirClasseSite,
      *ContenirClasseLibelleCours;
  TXeSkinCheckBox *ContenirSalleProf, *ContenirSalleClasse, *ContenirSalleMatiere,
      *ContenirSallePond, *ContenirSalleAlt, *ContenirSalleSite, *ContenirSalleLibelleCours,
      *ContenirSalleGroupe;
  TXeSkinCheckBox* BtnContenuDesCours;
  TXeSkinCheckBox *ContenirProfClasseComplet, *ContenirClasseLibellePartieComplet,
      *ContenirSalleClasseComplet;
  QWidget* PanelRadioBtn1;
  TXeRadioButton *ContenirClasseGroupe, *ContenirClasseUniquementPartie;
  TXeRadioButton *ContenirClasseProfLibelle, *ContenirClasseProfAbreviation;
  TXeRadioButton *ContenirSalleProfLibelle, *ContenirSalleProfAbreviation;
  TXeSkinGroupBox* GroupBoxCoursAImprimer;
  TXeRadioButton *BtnQueAnneeComplete, *BtnAnneeCompleteAvec, *BtnAnneeCompleteAvecSeparement;
  TXeRadioButton *BtnPaysagePlanning, *BtnPortraitPlanning;
  TXeRadioButton *RadioButtonHeureAxeHorizontal, *RadioButtonRessourceAxeHorizontal;
  TXeSkinCheckBox *JourParPage, *UnTableau;
  TXebsSkinComboBox *NbBloc, *BoxNbRessource;
  QLabel* LabelLargeurTitreLignes;
  // Millimetres edited as centimetres.
  TXebsSkinMaskEdit *MaskEditHaut, *MaskEditBas, *MaskEditGauche, *MaskEditDroite, *EditTailleNoms;
  TXebsSkinComboBox *NomDuFont, *TailleStandard, *TailleMinimale, *TailleStandardLegende,
      *TailleMinimaleLegende;
  TXeSkinCheckBox *DateEtHoraire, *NumeroDePage, *Indispo, *NomPeriodeDansTitre;
  TXeRadioButton *FondCouleurSur, *FondGrisSur, *TexteCouleurSur, *SansFondSur;
  TXeRadioButton *HoraireDetaille1, *HoraireDetaille2, *HoraireDetaille3;
  TXebsSkinButton* BtnModifierHoraire;
  TXeRadioButton *LaVitesse, *LaQualite;
  TXebsSkinEdit *TitreDePage, *PieddePage1;
  TXebsSkinButton *CancelBtn, *BtnPrevoir, *BtnImprimerPlanning;
  // The sheet miniature.
  TVisualisation* Visualisation1;
  std::unique_ptr<ControlesImpression::TEditionMarges> Marges;

  void FormCreate();
  void FormActivate();
  void ActualiserBoutonsImpression();
  void BtnPrevoirClick();
  void BtnImprimerPlanningClick();
  void Orienter(bool Portrait);
  void Marge(TXebsSkinMaskEdit* Edit);
  void NbBloc1Change();
  void BtnConfigurer1Click();

 protected:
  bool event(QEvent* e) override;

 private:
  ControlesImpression::TCasesLiees cases_;
  bool activee_ = false;
  TXeSkinCheckBox* Case(QWidget* parent, const char* nom, const char* cle, const char* legende,
                        TOctetsPlannings TypeParametresPlannings::*champ, bool inverse, int x,
                        int y, int l);
  void Construire();
  void Charger();
  void Disposer();
  void Dependances();
  std::pair<TXeRadioButton*, TXeRadioButton*> NomOuAbreviation(QWidget* parent, const char* nomLibelle,
                                                               const char* nomAbreviation,
                                                               TOctetsPlannings TypeParametresPlannings::*champ);
  void Miniature();
  void RemplirPolices();
  void Lancer(bool Imprimante, int Resultat);
};

namespace FicPlann {

// The number of resources the print takes (the rows of the courses'
// planning for the general planning).
std::int32_t NombreRessources();
// Gives the print dispatcher the window and its run for the planning
// displays.
void Installer();
void Initialiser();

}  // namespace FicPlann

}  // namespace zem
