#pragma once
// The lines of the print of the students list (print number 3040100): one
// line per student of the panel's choice (every student of the base, those
// the students list shows, or those selected in it), sorted by the print's
// own two sort columns, which leave the list's own keys alone; the texts of
// the columns as the students list shows them (an adult from the day of
// the 18th birthday), the sub-family in the family the list shows, the
// name in red for a student in no class. The column records are those of
// the students' print list kind in the data work group.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "print/framework/LignesImpression.h"
#include "ui/lists/WinColon.h"

namespace zem::WinImpRessourceEleveListe {

inline constexpr std::int32_t NumeroImpression = 3040100;
inline constexpr std::uint8_t GroupeDonnees = 3;
inline constexpr std::uint8_t GenreImpression = WinColon::GenreEleves + 1;

// The catalogue of the student columns (index 0 to 17).
enum TColonneImpEleve : std::uint8_t {
  ColBidon = 0, ColNom, ColPrenom, ColNaissance, ColSexe, ColClasse, ColMajeur, ColNoNation,
  ColFormation, ColOptions, ColOption1, ColOption2, ColOption3, ColGroupes, ColFamille,
  ColDelegue, ColRegime, ColRegimeSortie, NombreColonnes
};

struct TLigneImpEleve {
  std::uint32_t Compteur = 0;
  std::uint32_t Eleve = 0;
  bool SansClasse = false;
  std::array<std::string, NombreColonnes> Textes;
  const std::string& Texte(std::uint8_t indice) const { return Textes[indice]; }
};
using TLignesImpEleve = TLignesImpression<TLigneImpEleve>;

// The catalogue index of a column placed on paper (1 to 9, 13 to 17), else 0.
std::uint8_t IndiceDessine(std::string_view nom);
// Name, first name and birth date never leave the printed ones.
bool EstObligatoire(std::string_view nom);
// How a column's text is aligned (0 left, 1 centre).
std::uint8_t Alignement(std::uint8_t indice);

// The print's two sort columns (1 first, 2 second), kept with the sorts'
// settings apart from the students list's own, and their change by the
// organiser's sort cursors.
std::uint8_t ColonneTri(int cle);
void DefinirColonneTri(int cle, std::uint8_t indice);

// The students selected in the students list window.
std::vector<std::uint32_t> Selectionnes();
// The students of a choice of the panel (0 all, 1 extracted, 2 selected).
std::vector<std::uint32_t> Eleves(std::uint8_t choix,
                                  const std::function<std::vector<std::uint32_t>()>& selection = &Selectionnes);
// The lines of that choice in the print's order; their number. `maintenant`
// is the moment the adults are told by.
std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpEleve& lignes, TDateTime maintenant = Now(),
                               const std::function<std::vector<std::uint32_t>()>& selection = &Selectionnes);

// The header of the family column: the family the students list shows.
std::string TitreFamille();

}  // namespace zem::WinImpRessourceEleveListe
