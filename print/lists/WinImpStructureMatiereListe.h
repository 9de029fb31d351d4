#pragma once
// The lines of the print of the subjects list (print number 1010000), in
// the data and the forecast work groups, each with its own column records
// (the current work group's): one line per subject of the panel's choice,
// in the order of the subjects' print sort column, the default subject
// never printed; the discipline cut to 8 characters, "-" for no pupils per
// group, the sub-family in the family the list shows.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "ui/lists/WinColon.h"

namespace zem::WinImpStructureMatiereListe {

inline constexpr std::int32_t NumeroImpression = 1010000;
inline constexpr std::uint8_t GroupePrevision = 1, GroupeDonnees = 3;
inline constexpr std::uint8_t GenreImpression = WinColon::GenreMatieres + 1;
// The catalogue's columns.
inline constexpr std::uint8_t ColCouleur = 1, ColCode = 2, ColLibelle = 3, ColDiscipline = 4,
                              ColEffectifParGroupe = 5, ColFamille = 6;

struct TLigneImpMatiere {
  std::uint32_t Compteur = 0;
  std::int32_t Couleur = 0;
  std::string Code, Libelle, Discipline, EffectifParGroupe, Famille;
  const std::string& Texte(std::uint8_t indice) const;
};
using TLignesImpMatiere = TLignesImpression<TLigneImpMatiere>;

// The catalogue index of a column the print draws (1 to 6), else 0.
std::uint8_t IndiceDessine(std::string_view nom);
// Code and label never leave the printed columns.
bool EstObligatoire(std::string_view nom);
// The print sort column (3, the label, when the kept one is past 6).
std::uint8_t ColonneTri();
void DefinirColonneTri(std::uint8_t indice);

// The subjects selected in the subjects list.
std::vector<std::uint32_t> Selectionnees();
// The lines of the panel's choice (0 all, 1 extracted, 2 selected), the
// family as the list of that work group shows it; their number.
std::uint32_t ConstruireLignes(std::uint8_t choix, std::uint8_t groupe, TLignesImpMatiere& lignes,
                               std::function<std::vector<std::uint32_t>()> selection = &Selectionnees);
std::uint32_t NombreMatieres(std::uint8_t choix,
                             std::function<std::vector<std::uint32_t>()> selection = &Selectionnees);

}  // namespace zem::WinImpStructureMatiereListe
