#pragma once
// The timetable print window: which resources to print with their counts,
// what the course blocks show, the days and hours printed, one to six
// timetables a sheet with its miniature, margins, fonts, header and footer,
// colours, times, speed or quality, printer and copies. Every change is
// written at once into the slot of the print kind of the timetable print
// settings; the window itself prints nothing: its modal result tells the
// opener what to run (1 print, 6 preview, 2 nothing).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/ControlesImpression.h"
#include "print/framework/WinPParm.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QWidget;

namespace zem {

class TVisualisation;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinMaskEdit;
class TXebsSkinPageControl;
class TXebsSkinTabSheet;
class TXeCustomCBRB;
class TXeFlatBoutonImage;
class TXeRadioButton;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinMemo;
class TFicheDialoguePublipostage;

class TFicheParamImpZEM : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheParamImpZEM(QWidget* owner = nullptr);
  ~TFicheParamImpZEM() override;

  // The printer panel and the choice of resources.
  QWidget* PanelImprimante;
  QLabel *LabelImprimante1, *LabelFormat1;
  TXebsSkinComboBox* ComboBoxNumCopies;
  TXebsSkinButton* BtnConfigurer;
  TXeSkinGroupBox* GroupBoxChoix;
  TXeRadioButton *RadioBtnSelection, *RadioBtnExtraction, *RadioBtnTotalite;
  TXebsSkinPageControl* XebsSkinPageControl1;
  TXebsSkinTabSheet *XebsSkinTabSheet1, *XebsSkinTabSheet2, *XebsSkinTabSheet3, *XebsSkinTabSheet4;

  // "Contenu".
  TXeSkinGroupBox* GroupBoxPlageImpression;
  TXebsSkinComboBox *LeJourAuDebut, *LeJourALaFin, *DebutHeure, *FinHeure;
  TXeSkinCheckBox* BtnZoneUtile;
  TXeSkinGroupBox* GroupBoxCoursAImprimer;
  TXeRadioButton *BtnQueAnneeComplete, *BtnAnneeCompleteAvec, *BtnAnneeCompleteAvecSeparement;
  TXeSkinGroupBox *ContenuProfesseurs, *ContenuClasses, *ContenuSalles;
  TXeSkinCheckBox *ContenirProfSalle, *ContenirProfClasse, *ContenirProfMatiere, *ContenirProfPond,
      *ContenirProfAlt, *ContenirProfClasseComplet, *ContenirProfSite, *ContenirProfLibelleCours,
      *ContenirProfesseurGroupe;
  TXeSkinCheckBox *ContenirClasseSalle, *ContenirClasseGroupeOuPartie, *ContenirClasseMatiere,
      *ContenirClasseProf, *ContenirClassePond, *ContenirClasseAlt,
      *ContenirClasseLibellePartieComplet, *ContenirClasseSite, *ContenirClasseLibelleCours;
  TXeRadioButton *ContenirClasseProfLibelle, *ContenirClasseProfAbreviation;
  QWidget* PanelRadioBtn1;
  TXeRadioButton *ContenirClasseGroupe, *ContenirClasseUniquementPartie;
  TXeRadioButton *ContenirSalleProfAbreviation, *ContenirSalleProfLibelle;
  TXeSkinCheckBox *ContenirSalleClasse, *ContenirSalleProf, *ContenirSalleMatiere,
      *ContenirSallePond, *ContenirSalleAlt, *ContenirSalleClasseComplet, *ContenirSalleSite,
      *ContenirSalleLibelleCours, *ContenirSalleGroupe;
  TXeSkinGroupBox* GroupBoxRemplacement;
  TXeSkinCheckBox *CheckBoxLegendeRemplacement, *CheckBoxPriorite1, *CheckBoxPriorite2;
  TXeSkinGroupBox* XeSkinGroupBoxEnteteEtPiedDePage;
  TXeSkinMemo *TitreDePage, *PieddePage;

  // "Mise en page".
  TVisualisation* Visualisation1;
  TXeSkinGroupBox *GroupBoxOrientation, *GroupBoxDispo, *GroupBoxMarges;
  TXeRadioButton *RadioButtonPortrait, *RadioButtonPaysage;
  TXeRadioButton *RadioButtonHeureAxeHorizontal, *RadioButtonJourAxeHorizontal;
  TXeFlatBoutonImage *SpeedButton1X1, *SpeedButton2X1, *SpeedButton1X2, *SpeedButton3X1,
      *SpeedButton1X3, *SpeedButton2X2, *SpeedButton3X2, *SpeedButton2X3;
  // This box and NomPeriodeDansTitre, Indispo, Voeux and IndispoS are not
  // made in the actualised week's window (null there).
  TXeSkinCheckBox* CheckBoxMemeGrilleSurPage = nullptr;
  TXebsSkinMaskEdit *MaskEditHaut, *MaskEditBas, *MaskEditGauche, *MaskEditDroite;

  // "Police".
  TXebsSkinComboBox *NomDuFont, *TailleStandard, *TailleMinimale;

  // "Options".
  TXeSkinGroupBox *GroupBoxEntete, *GroupBoxMiseEnPage, *GroupBoxCouleur, *GroupBoxOptClasse,
      *GroupBoxOptProf, *GroupBoxIndispo, *GroupBoxPriorieimp, *GroupBoxHoraire;
  TXeSkinCheckBox *DateEtHoraire, *NumeroDePage, *GrilleDZem, *FinMatin;
  TXeSkinCheckBox* NomPeriodeDansTitre = nullptr;
  TXeRadioButton *SansFontSur, *FontGrisSur, *TextCouleurSur, *FontCouleurSur;
  TXeSkinCheckBox *ClasseProfPrincipal, *ClasseInfos, *ClassePedaProf, *ClassePeda,
      *ClassePedaHoraire;
  TXeSkinCheckBox *ProfHSA, *ProfLeurs, *ProfAHE, *ProfDuree, *ProfInfos, *ProfCompoDesGroupes;
  TXeSkinCheckBox *Indispo = nullptr, *Renvois, *Voeux = nullptr, *IndispoS = nullptr;
  TXeRadioButton *LaVitesse, *LaQualite;
  TXeRadioButton *HoraireDetaille1, *HoraireDetaille2, *HoraireDetaille3;
  TXebsSkinButton* BtnModifierHoraire;

  QWidget* PanelBoutons;
  TXebsSkinButton *BtnAnnuler, *BtnPrevoir, *BtnImprimer, *BtnImprimerMailer;

  void FormCreate();
  void FormShow();
  void FormActivate();
  void AffecterLesValeurs();
  void NomDuFontRemplir();

  void BtnImprimerClick();
  void BtnPrevoir1Click();
  void BtnImprimerMailerClick();
  virtual void BtnAnnuler1Click();
  void BtnConfigurer1Click();
  void ComboBoxNumCopiesChange();
  void RadioButtonPaysageClick();
  void RadioButtonPortraitClick();
  void EditHautChange();
  void EditBasChange();
  void EditGaucheChange();
  void EditDroiteChange();
  void LeJourAuDebut1Change();
  void LeJourALaFin1Change();
  void DebutHeure1Change();
  void FinHeure1Change();
  void TailleStandard1Change();
  void TailleMinimale1Change();
  void BtnModifierHoraireClick();

 protected:
  // The window over another settings block of the same kind, with its own
  // record of the "Dans le cours" slot loaded; the actualised week's window
  // (Actualise) has no periods' choice, no marks of unavailabilities or
  // wishes, no period in the title and no same grid on the page.
  TFicheParamImpZEM(QWidget* owner, TypeParametresImpressionEmploiDuTemps& Bloc,
                    bool& HoraireCharge, bool Actualise);
  void showEvent(QShowEvent* e) override;
  bool event(QEvent* e) override;
  // What a run button does before its run (nothing here).
  virtual void AvantLancement() {}
  // The block the controls read and write, and its slot of the kind printed.
  TypeParametresImpressionEmploiDuTemps& Reglages() const { return *bloc_; }
  template <class A>
  auto& Champ(A TypeParametresImpressionEmploiDuTemps::*c) const {
    return (bloc_->*c)[WinPParm::GenreImpressionCourant];
  }

 private:
  TypeParametresImpressionEmploiDuTemps* bloc_;
  bool* horaireCharge_;
  const bool actualise_;
  ControlesImpression::TCasesLiees cases_;
  // The byte of a per-slot field in the current slot, or in a fixed slot;
  // a field of one byte for every slot.
  template <class A>
  std::function<std::uint8_t&()> Octet(A TypeParametresImpressionEmploiDuTemps::*c, int slot = -1);
  std::function<std::uint8_t&()> Seul(std::uint8_t TypeParametresImpressionEmploiDuTemps::*c);
  bool montree_ = false;
  TXeSkinCheckBox* Case(QWidget* parent, const char* nom, const char* cle, const char* legende,
                        std::function<std::uint8_t&()> champ, bool inverse, int x, int y, int l);
  void Construire();
  void Textes();
  void Orienter(bool Portrait);
  void Marge(TXebsSkinMaskEdit* Edit, int Cote);
  void AppliquerPeriodes();
  void Dependances();
  void Disposition(TXeFlatBoutonImage* Bouton, int X, int Y);
  void ChargerImagesDisposition(bool Portrait);
  void Lancer(bool Imprimante, bool EMail, bool Zoom, int Resultat);
  void AttendreImprimante();
  void LibellesImprimante();
};

namespace FicParamImpZEM {

// The window's state that lives past it: set by the loading, read by
// "Fermer" (the occupation of rooms opened a "Dans le cours" slot on "Sur
// la grille").
inline bool HoraireDansCoursCharge = false;
// The tab the next window opens on (the one "Aperçu" left), and the run's
// flags the run buttons set.
inline int DernierOnglet = 0;
inline bool ImpressionEnCours = false, PageDeRenvois = false, PagesWebGenerees = false;

// Whether no resource the print takes has an address (filter 1), has none
// (2), or exists at all (0): for students, the students and their
// guardians.
bool AucunDestinataire(std::uint8_t Filtre);

// The two callbacks of the send-choice dialog.
void PreparerDialogueEnvoi(TFicheDialoguePublipostage& Dialogue);
void LireChoixEnvoi(TFicheDialoguePublipostage& Dialogue);

struct TServicesFicParamImpZEM {
  // The send-choice dialog; none: the dialog shown. True when confirmed.
  std::function<bool()> ChoisirEnvoi;
};
inline TServicesFicParamImpZEM Services;
// Gives the print dispatcher the window and its run for the timetable
// prints of the displays.
void Installer();

// The layout pictures, drawn by the program, and the window's texts.
void Initialiser();

}  // namespace FicParamImpZEM

}  // namespace zem
