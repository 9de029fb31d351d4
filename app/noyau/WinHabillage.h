#pragma once
// The skin file of the program ("ZEMSkin2006.skn"), a text of our own format
// in UTF-8, shipped with the program:
//
//   ; a comment
//   [JeuxCouleurs]
//   Ardoise = F1F0FF D1CFE5 C5C3D6 ADABBB 9593A4 6D6B82 514F60
//   [Habillage0]
//   JeuCouleurs = Souris
//   [Habillage1]
//   JeuCouleurs = Ardoise
//   [Images]
//   TriCurseur = images/TriCurseur.png
//
// [JeuxCouleurs] names the colour sets of the skin, each with its seven
// colours from the lightest to the darkest written RRGGBB; [Habillage0] and
// [Habillage1] give skin data 0 and 1 their colour set (a set of the file or
// of the program); [Images] names the skin's pictures and their files,
// relative to the skin file's folder unless absolute. Names and values are
// trimmed; sections and keys are compared ignoring case; a name given twice
// keeps its last value.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/XeConstantes.h"

namespace zem::WinHabillage {

inline constexpr const char* NomFichier = "ZEMSkin2006.skn";

struct THabillageFichier {
  std::vector<TJeuxCouleurs> Jeux;
  // The colour set of skin data 0 and 1 (empty: the program's own).
  std::array<std::string, 2> JeuHabillage;
  // Picture name -> file, as written.
  std::map<std::string, std::string> Images;

  // The file's set of that name; null when none.
  const TJeuxCouleurs* Jeu(std::string_view nom) const;
};

// Reads the text of a skin file; false, with what is wrong (French, with the
// line), when it is not one.
bool Lire(std::string_view texteUtf8, THabillageFichier& habillage, std::string& erreur);

// A picture's file: a relative one joined to the skin file's folder.
std::string CheminImage(const std::string& fichierHabillage, const std::string& image);

void Initialiser();

}  // namespace zem::WinHabillage
