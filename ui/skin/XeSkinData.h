#pragma once
// The skin of the program's windows: its colour set and its fonts. A colour
// set (framework/XeConstantes.h) has seven colours, 0 the lightest
// (backgrounds) to 6 the darkest (titles); the grey set "Souris" serves the
// grey mode. Skin data 0 is the plain skin (grey), skin data 1 takes the
// current work group's colour set.

#include <QFont>

#include <string>

#include "framework/XeConstantes.h"
#include "ui/controls/graphpan.h"

namespace zem {

// Colour i (0 the lightest .. 6 the darkest) of a set; white outside the set.
TColor CouleurDuJeu(const TJeuxCouleurs& jeu, int i);
// The set of that name among the skin's sets (the first set when there is none).
TJeuxCouleurs JeuxCouleursParNom(const std::string& nom);

class TXebsSkinData {
 public:
  explicit TXebsSkinData(const TJeuxCouleurs& jeu);

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return jeu_; }
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu);
  bool Effets = true;

  // Colours of the skinned windows, from the colour set.
  TColor CouleurTitre() const { return CouleurDuJeu(jeu_, 5); }
  TColor CouleurTexteTitre() const { return graphpan::CouleurTexteContrastee(CouleurTitre()); }
  TColor CouleurBordure() const { return CouleurDuJeu(jeu_, 6); }
  TColor CouleurBouton() const { return CouleurDuJeu(jeu_, 2); }
  TColor CouleurFond() const { return CouleurDuJeu(jeu_, 0); }
  TColor CouleurPanneau() const { return CouleurDuJeu(jeu_, 1); }

  // The fonts of the skinned windows (Arial, in pixels).
  QFont Police(bool gras = false) const;
  QFont PoliceTitre() const;

  // A counter that grows with every change, for controls that cache colours.
  int Version() const { return version_; }

 private:
  TJeuxCouleurs jeu_;
  int version_ = 0;
};

// Skin data n (0 plain, 1 the work groups' colour set); null for another n.
TXebsSkinData* Habillage(int n);
// Frees the skins (end of program).
void LibererHabillages();

}  // namespace zem
