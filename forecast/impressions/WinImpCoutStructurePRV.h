#pragma once
// The lines of the print of the structure's cost (print number 1050200):
// the cost display's table in strips of level columns, each from a new
// page, the first led by the total column: the level names (again at the
// top of each page of a strip), the students, classes, average size, total
// hours and hours per student once a strip, then a line per subject under
// its family, a family's header never left alone at a page's foot.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "print/framework/LignesImpression.h"

namespace zem {

class TCoutStructure;

namespace WinImpCoutStructurePRV {

inline constexpr std::int32_t NumeroImpression = 1050200;
inline constexpr int ColonnesMaximum = 35;
inline constexpr TCouleur Blanc = 0xFFFFFF, Noir = 0, Gris = 0x808080, Argent = 0xC0C0C0;

// Kinds: 0 blank, 1 level names, 2 header figures, 3 totals, 4 a subject or
// a family.
struct TLigneImpCout {
  std::uint8_t Genre = 0;
  std::int32_t Groupe = 0;  // the strip, from 1
  bool Famille = false, EnteteFamille = false, ApresEntete = false;
  std::string Titre, Matiere;  // 50 characters at most
  std::string Modalite;        // 5
  // By value column of the strip (50 characters at most each).
  std::vector<std::string> Cases;
  std::vector<TCouleur> Fonds, Couleurs;
  std::vector<bool> Gras;
};
using TLignesImpCout = TLignesImpression<TLigneImpCout>;

// The widths (tenths of a millimetre) at a font size: the three fixed
// columns together and a value column; how many value columns a printable
// width holds (1 to 35).
double LargeurFixe(int taillePolice);
double LargeurValeur(int taillePolice);
int ColonnesParPage(double largeurImprimable, int taillePolice);

// The lines of the cost's table. `noirEtBlanc`: the coloured cells grey.
// False, nothing built, when a page holds no line.
bool ConstruireLignes(const TCoutStructure& cout, int colonnesParPage, bool noirEtBlanc, const TJeuxCouleurs& jeu,
                      TLignesImpCout& lignes);

void Initialiser();

}  // namespace WinImpCoutStructurePRV
}  // namespace zem
