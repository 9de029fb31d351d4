#pragma once
// The establishment settings' page of the letters' letterhead (tab
// "ENTETE"): the logo and its size, the five lines with their fonts, sizes
// and styles, their alignment, the text right of or below the logo, the
// frame, and a preview drawn as the letters print it. Every change goes at
// once into the current base's settings; the settings window's Annuler
// gives the logo back as well, which is kept for the whole program rather
// than in the base.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/skin/XeSkinFrame.h"

class QLabel;

namespace zem {

class TXeSkinCheckBox;
class TXeSkinPanel;
class TXeSkinPanelTitre;
class TXeSkinRadioButton;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinEdit;
class TXebsSkinScrollBar;
class TZemSpeedButton;

namespace FrameParametreEtablissementLogo {

// The limits of the two size bars: the width in 1/252 of the letterhead,
// the height in 1/84.
struct TBornesTaille {
  int MinLargeur = 28, MaxLargeur = 252, MinHauteur = 28, MaxHauteur = 84;
};
// Without proportions, the whole letterhead; with them, the largest logo of
// the picture's ratio that fits, and the smallest whose shorter side is 28.
TBornesTaille Bornes(bool proportion, double largeurSurHauteur, double hauteurSurLargeur);
// A bitmap whose saved stream is larger asks before becoming the logo.
inline constexpr std::size_t TailleLogoSansQuestion = 1000000;

// What the tests replace: the picture file chosen (default: the open
// dialog of bitmaps; empty: none).
struct TServices {
  std::function<std::string(const std::string& filtre)> ChoisirImage;
};
inline TServices Services;

void Initialiser();

}  // namespace FrameParametreEtablissementLogo

class TFrameEtablissementLogo : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameEtablissementLogo(QWidget* parent = nullptr);

  // The controls from the settings (writing back suspended meanwhile).
  void ChargerControles();
  // Handlers.
  void AffichageTexte();
  void DeterminerLesMaximas();
  void ScrollWChange();
  void ScrollHChange();
  void Fer_GaucheClick() { Aligner(0); }
  void Fer_CentrerClick() { Aligner(1); }
  void Fer_DroitClick() { Aligner(2); }
  void ButtonModifierClick();
  void ButtonSupprimerClick();
  void CadreCanvasDblClick() { ButtonModifierClick(); }

  TXeSkinPanel* PanelOption;
  TXeSkinPanel* GroupBox2;
  TXeSkinPanelTitre* ZemPanel2;
  TXeSkinCheckBox *AffLogoType, *Proportion, *AffTexte, *CBAffichageCadre;
  TXeSkinRadioButton *AffichageTexteDroite, *AffichageTexteDessous;
  TXebsSkinButton *ButtonModifier, *ButtonSupprimer;
  TXebsSkinScrollBar *ScrollW, *ScrollH;
  TXebsSkinEdit* Ligne[5];
  TXebsSkinComboBox* Taille[5];
  TXebsSkinComboBox* Style[5];
  TXebsSkinComboBox *Police1, *Police2;
  QLabel *Font3, *Font4, *Font5;
  TZemSpeedButton *Fer_Gauche, *Fer_Centrer, *Fer_Droit;
  QWidget* ZemPanel1;
  QLabel* CadreCanvas;
  QLabel* Cadre;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Aligner(std::uint8_t alignement);
  // The ratios taken from the picture shown (the logo, else the default).
  void PrendreRapports();
  void PeindreApercu();
  void Disposer();

  double largeurSurHauteur_ = 1, hauteurSurLargeur_ = 1;
  bool charge_ = false;
  bool barres_ = false;
};

}  // namespace zem
