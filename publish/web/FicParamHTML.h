#pragma once
// The publication's settings dialog: the publication block of the kind of
// resource being published, edited slot by slot as the timetable print
// window edits its own, and the three ways out: publish (1), preview (6),
// close (2). The print dispatcher opens it in its print-window loop, with
// the print engine's choices already made (slot, list kind, period printed,
// regeneration, resources chosen), and runs the publication after it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "print/framework/ControlesImpression.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXebsSkinButton;
class TVisualisation;
class TXebsSkinComboBox;
class TXebsSkinEdit;
class TXebsSkinPageControl;
class TXebsSkinTabSheet;
class TXeRadioButton;
class TXeSkinCheckBox;
class TXeSkinGroupBox;

class TFicheParametresHTML : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheParametresHTML(QWidget* owner = nullptr);
  ~TFicheParametresHTML() override;

  TXeSkinGroupBox *GroupBoxChoix, *GroupBoxPeriode;
  TXeRadioButton *RadioBtnSelection, *RadioBtnExtraction, *RadioBtnTotalite;
  TXeRadioButton *RBAnneeComplete, *RBParPeriode;
  TXeSkinCheckBox *CheckBoxRemplaceHTML, *CheckBoxOptionHTML_EcraserFichier;
  TXebsSkinPageControl* PageControl;

  // "Contenu".
  TXeSkinGroupBox* GroupBoxPlageImpression;
  TXebsSkinComboBox *LeJourAuDebut, *LeJourALaFin, *DebutHeure, *FinHeure;
  TXeSkinCheckBox* BtnZoneUtile;
  TXeSkinGroupBox *ContenuProfesseurs, *ContenuClasses, *ContenuSalles;
  TXeSkinCheckBox *ContenirProfMatiere, *ContenirProfPond, *ContenirProfAlt, *ContenirProfClasse,
      *ContenirProfClasseComplet, *ContenirProfSalle, *ContenirProfLibelleCours, *ContenirProfSite,
      *ContenirProfesseurGroupe;
  TXeSkinCheckBox *ContenirClasseMatiere, *ContenirClassePond, *ContenirClasseAlt,
      *ContenirClasseProf, *ContenirClasseSalle, *ContenirClasseGroupeOuPartie,
      *ContenirClasseLibellePartieComplet, *ContenirClasseLibelleCours, *ContenirClasseSite;
  TXeRadioButton *ContenirClasseProfLibelle, *ContenirClasseProfAbreviation;
  TXeRadioButton *ContenirClasseGroupe, *ContenirClasseUniquementPartie;
  TXeSkinCheckBox *ContenirSalleMatiere, *ContenirSallePond, *ContenirSalleAlt, *ContenirSalleProf,
      *ContenirSalleClasse, *ContenirSalleClasseComplet, *ContenirSalleLibelleCours,
      *ContenirSalleSite, *ContenirSalleGroupe;
  TXeRadioButton *ContenirSalleProfLibelle, *ContenirSalleProfAbreviation;
  TXeSkinGroupBox* GroupBoxRemplacement;
  TXeSkinCheckBox *CheckBoxLegendeRemplacement, *CheckBoxPriorite1, *CheckBoxPriorite2;
  TXeSkinGroupBox* GroupBoxEnteteContenu;
  TXebsSkinEdit *TitreDePage, *PieddePage;

  // "Mise en page".
  TXeSkinGroupBox *GroupBoxOrientation, *GroupBoxMarges;
  TXeRadioButton *RadioButtonPortrait, *RadioButtonPaysage;
  TXeRadioButton *RadioButtonHeureAxeHorizontal, *RadioButtonJoursAxeHorizontal;
  std::unique_ptr<ControlesImpression::TEditionMarges> Marges;

  // "Police".
  TXebsSkinComboBox *NomDuFont, *TailleStandard, *TailleMinimale;

  // "Options".
  TXeSkinGroupBox *GroupBoxEntete, *GroupBoxCouleur, *GroupBoxMiseEnPage, *GroupBoxIndispo,
      *GroupBoxHoraire, *GroupBoxOptClasse, *GroupBoxOptProf;
  TXeSkinCheckBox *DateEtHoraire, *NumeroDePage, *NomPeriodeDansTitre, *GrilleDZem, *Indispo,
      *Renvois;
  TXeRadioButton *SansFontSur, *FontGrisSur, *TextCouleurSur, *FontCouleurSur;
  TXeRadioButton *HoraireDetaille1, *HoraireDetaille2, *HoraireDetaille3;
  TXeSkinCheckBox *ProfDuree, *ProfAHE, *ProfHSA, *ProfLeurs, *ProfInfos, *ProfCompoDesGroupes;
  TXeSkinCheckBox *ClasseProfPrincipal, *ClassePedaProf, *ClassePeda, *ClassePedaHoraire,
      *ClasseInfos;

  TXebsSkinButton *BtnPublier, *BtnApercu, *BtnAnnuler;
  TXebsSkinButton* BtnModifierHoraire = nullptr;
  // The page as the settings lay it out.
  TVisualisation* Visualisation1 = nullptr;

  void FormCreate();
  void FormShow();
  void FormActivate();
  void AfficherParametres();
  void ConfigurerPeriodes();

  void BtnPublierClick();
  void BtnApercuClick();
  void BtnAnnulerClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Construire();
  void ChoisirPeriodes(bool parPeriode);
  void ChoisirCouleur(std::uint32_t offset);
  void ChoisirHoraire(int genre);
  void AppliquerDependances();
  int Slot() const;
  // The slot's byte, or the 32-bit value, at an offset of the block.
  std::uint8_t& Octet(std::uint32_t offset) const;
  std::int32_t& Marge(ControlesImpression::TEditionMarges::TCote c);
  void Miniature();

  ControlesImpression::TCasesLiees cases_;
  std::array<std::int32_t, 4> marges_{};
  bool montree_ = false;
};

namespace FicParamHTML {

// The tab the dialog opens on: the one shown when a preview was asked, the
// first after a publication or a close.
inline int DernierOnglet = 0;

// Gives the print dispatcher the dialog and the publication's run, the
// validity test of the publication block, and the block's place in the
// print section of the settings file.
void Installer();
void Initialiser();

}  // namespace FicParamHTML

}  // namespace zem
