#pragma once
// The skin of the program's windows: its colour set and its fonts. A colour
// set (framework/XeConstantes.h) has seven colours, 0 the lightest
// (backgrounds) to 6 the darkest (titles); the grey set "Souris" serves the
// grey mode. Skin data 0 is the plain skin (grey), skin data 1 takes the
// current work group's colour set.

#include <QFont>
#include <QImage>
#include <QPixmap>

#include <map>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "ui/controls/graphpan.h"

namespace zem {

// Colour i (0 the lightest .. 6 the darkest) of a set; white outside the set.
TColor CouleurDuJeu(const TJeuxCouleurs& jeu, int i);
// The set of that name among the skin's sets (the first set when there is none).
TJeuxCouleurs JeuxCouleursParNom(const std::string& nom);

// The colour set in which the skin's pictures are drawn (the grey set): the
// parts of a picture in its colours take the skin's.
const TJeuxCouleurs& JeuReferenceImages();

class TXebsSkinData {
 public:
  explicit TXebsSkinData(const TJeuxCouleurs& jeu);

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return jeu_; }
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu);
  bool Effets = true;

  // The skin's picture of that name, in its colour set; null when the program
  // has no picture of that name.
  const QPixmap* Image(const std::string& nom) const;
  // Recolours pictures from one colour set to another: a pixel of a colour of
  // De (or close to it, as on the smoothed edges) moves as that colour moves
  // to the matching one of Vers; transparency is kept.
  static void RecolorerImages(const std::vector<QImage*>& Images, const TJeuxCouleurs& De,
                              const TJeuxCouleurs& Vers);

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
  mutable std::map<std::string, QPixmap> images_;  // recoloured, by name
};

// Skin data n (0 plain, 1 the work groups' colour set); null for another n.
TXebsSkinData* Habillage(int n);
// The picture of that name of skin data n; null when that skin or that
// picture is absent.
const QPixmap* ImageHabillage(const std::string& nom, int n);
// Frees the skins (end of program).
void LibererHabillages();

namespace XeSkinData {
// Module start: the program's pictures registered.
void Initialiser();
}  // namespace XeSkinData

}  // namespace zem
