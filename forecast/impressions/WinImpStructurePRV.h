#pragma once
// The lines of the print of next year's needs of one level: the rows the
// structures display shows (its way of counting, its level, its rows folded
// or not), each with its texts, backgrounds, styles and font colours by
// column, then the line of the total of the needs. A subject header makes
// its text the subject of the rows below it, which the print writes again at
// the top of a page.

#include <array>
#include <cstdint>
#include <string>

#include "framework/XeConstantes.h"
#include "print/framework/LignesImpression.h"

namespace zem {

class TInfosAffichageStructurePrev;

namespace WinImpStructurePRV {

inline constexpr std::int32_t NumeroImpression = 1050100;
inline constexpr int NombreColonnes = 11;
inline constexpr TCouleur Blanc = 0xFFFFFF, Noir = 0, Gris = 0x808080, Rouge = 0x0000FF;

struct TLigneStructure {
  // 1 a row of the display, 2 the total of the needs; 0 a blank line.
  std::uint8_t Genre = 0;
  // The display row's kind: 0 structure, 1 discipline total, 2 sub-subject
  // total, 3 subject total.
  std::uint8_t TypeLigne = 0;
  std::string Matiere;  // 50 characters at most
  bool Indentee = false;   // inside a sub-subject
  bool Regroupee = false;  // planned-class mode: a structure following a discipline total or such a row
  std::string Modalite;  // 5
  std::string Discipline, Mef;  // 50
  std::string EffectifClasses;  // 10
  std::string Comparaison;      // "<", ">" or empty
  // The columns 4 to 11, 10 characters at most each.
  std::string Effectif, HeuresClasse, NbClasses, HeuresDedoublees, HeuresReduites, NbGroupes,
      Besoins, BesoinsPonderes;
  // By column, from 1.
  std::array<TCouleur, NombreColonnes> Fonds;
  std::array<bool, NombreColonnes> Gras{};
  std::array<TCouleur, NombreColonnes> Couleurs;
  TLigneStructure() {
    Fonds.fill(Blanc);
    Couleurs.fill(Noir);
  }
  TCouleur Fond(int c) const { return Fonds[static_cast<std::size_t>(c - 1)]; }
  bool EstGras(int c) const { return Gras[static_cast<std::size_t>(c - 1)]; }
  TCouleur Couleur(int c) const { return Couleurs[static_cast<std::size_t>(c - 1)]; }
  // The text of a column from 4 to 11.
  const std::string& Texte(int c) const;
};
using TLignesStructure = TLignesImpression<TLigneStructure>;

// The lines of the visible rows of `donnees` (built for its level), then the
// total line. False, nothing built, when a page holds no line.
bool ConstruireLignes(TInfosAffichageStructurePrev& donnees, const TJeuxCouleurs& jeu,
                      TLignesStructure& lignes);

// The heading of the pages: the level, and the way of counting.
std::string TitreNiveau(std::uint32_t niveau, bool parClasse);

void Initialiser();

}  // namespace WinImpStructurePRV
}  // namespace zem
