#pragma once
// The skin of the program's windows: its colour sets and its fonts. A colour
// set has seven colours, 0 the darkest (titles) to 6 the lightest
// (backgrounds); the work groups each have their own set, and the grey set
// "Souris" serves the grey mode. Skin data 0 is the plain skin, skin data 1
// takes the current work group's colour set.

#include <QFont>

#include <array>
#include <string>
#include <vector>

#include "ui/controls/graphpan.h"

namespace zem {

struct TJeuxCouleurs {
  std::string Nom;
  std::array<TColor, 7> Couleurs{};
  // Colour i (0..6); white outside the set.
  TColor Couleur(int i) const;
};

// The colour sets the skin offers, by name.
const std::vector<TJeuxCouleurs>& JeuxCouleursStandard();
// The set of that name (the first set when there is none).
const TJeuxCouleurs& JeuxCouleursParNom(const std::string& nom);

class TXebsSkinData {
 public:
  TXebsSkinData();

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return jeu_; }
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu);
  bool Effets = true;

  // Colours of the skinned windows, from the colour set.
  TColor CouleurTitre() const { return jeu_.Couleur(0); }
  TColor CouleurTexteTitre() const { return graphpan::CouleurTexteContrastee(jeu_.Couleur(0)); }
  TColor CouleurBordure() const { return jeu_.Couleur(1); }
  TColor CouleurBouton() const { return jeu_.Couleur(4); }
  TColor CouleurFond() const { return jeu_.Couleur(6); }
  TColor CouleurPanneau() const { return jeu_.Couleur(5); }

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
