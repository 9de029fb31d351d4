#pragma once
// The lines of the print of the classes' planned services (print number
// 2020100): under a heading (a class, or the classes of a level) the
// column titles and the rows of the preparation display, grouped under
// their formations' titles; a list longer than a page repeats its heading
// "(Suite)", the column titles and the current group's title "(Suite)". In
// extraction every class, its rows built for it alone, from a new page.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "print/framework/LignesImpression.h"

namespace zem {

class TInfosAffichagePreparationService;

namespace WinImpPreparationServiceClasse {

inline constexpr std::int32_t NumeroImpression = 2020100;
inline constexpr TCouleur Blanc = 0xFFFFFF;

// Kinds: 0 heading, 1 no service, 2 column titles, 3 a row, 4 blank.
struct TLignePreparationImp {
  std::uint8_t Genre = 4;
  std::array<TCouleur, 10> Fonds;
  bool Italique = false;
  bool LigneTitre = false;
  bool Actif = true;
  bool AvecMarque = false;
  std::string TitreGroupe, Texte;  // 250 characters at most
  std::string Modalite;            // 10
  // 20 characters at most each.
  std::string HeuresEleve, HeuresClasseEntiere, HeuresReduites, HeuresDedoublees, Ponderation, NombreCours,
      Durees;
  bool Derniere = false;
  TLignePreparationImp() { Fonds.fill(Blanc); }
  TCouleur Fond(int colonne) const { return Fonds[static_cast<std::size_t>(colonne - 1)]; }
};
using TLignesPreparation = TLignesImpression<TLignePreparationImp>;

// The heading of one class: "Services de la classe", its name, " : " and
// its formations.
std::string EnteteClasse(std::uint32_t classe);
// The heading of the selection: one class's; for several, their level's
// (the first's) or the classes without level; empty for none.
std::string EnteteSelection(const std::vector<std::uint32_t>& classes);

// The heading and the rows `infos` shows. The colours: set 0 (`jeu`) in
// colour, the deactivated rows' from set 1 in black and white.
void AjouterListe(const std::string& entete, const TInfosAffichagePreparationService& infos,
                  const TJeuxCouleurs& jeu, bool noirEtBlanc, TLignesPreparation& lignes);
// Every class given, its rows built for it alone, each from a new page.
void AjouterClasses(const std::vector<std::uint32_t>& classes, const TJeuxCouleurs& jeu, bool noirEtBlanc,
                    TLignesPreparation& lignes);

void Initialiser();

}  // namespace WinImpPreparationServiceClasse
}  // namespace zem
