#pragma once
// The lines of the print of the groups list (print number 3050100): one
// line per group of the panel's choice, in the order of the groups' print
// sort column, followed by its classes and then its parts when the groups
// list shows its components; for a selection, the groups whose own rows
// are selected and the components selected. The column records are those
// of the groups' print list kind in the data work group.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "ui/groups/ListeGroupes.h"
#include "ui/lists/WinColon.h"

namespace zem::WinImpRessourceGroupeListe {

inline constexpr std::int32_t NumeroImpression = 3050100;
inline constexpr std::uint8_t GroupeDonnees = 3;
inline constexpr std::uint8_t GenreImpression = WinColon::GenreGroupes + 1;

// The resource kinds of a line.
inline constexpr std::uint8_t GenreGroupe = 1, GenreClasse = 2, GenrePartie = 3;

struct TLigneImpGroupe {
  std::uint32_t Compteur = 0;
  std::uint8_t Genre = GenreGroupe;
  std::uint32_t Numero = 0;
  std::string Nom, EffectifSaisi, EffectifCalcule, Niveau, Occupation, Calendrier;
  // A part's marker (0xBBGGRR); a group without any component.
  std::uint32_t CouleurMarque = 0;
  bool SansComposante = false;
  // A group's components, a class's parts.
  std::uint32_t NombreComposantes = 0;
  // The text of a column placed on paper (3 to 7).
  const std::string& Texte(std::uint8_t indice) const;
};
using TLignesImpGroupe = TLignesImpression<TLigneImpGroupe>;

// The catalogue index of a column placed on paper (1, 3 to 7), else 0.
std::uint8_t IndiceDessine(std::string_view nom);
// The name column never leaves the printed ones.
bool EstObligatoire(std::string_view nom);

// The groups' print sort column (a stored value outside the catalogue is
// the name) and its change by the organiser's sort cursor.
std::uint8_t ColonneTri();
void DefinirColonneTri(std::uint8_t indice);

// The groups list shows the components of its groups.
bool ComposantesAffichees();
// The identifiers selected in the groups list window.
std::vector<std::uint32_t> Selectionnes();
// The lines of a choice of the panel (0 all, 1 extracted, 2 selected);
// their number.
std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpGroupe& lignes,
                               const std::function<std::vector<std::uint32_t>()>& selection = &Selectionnes);
std::uint32_t NombreGroupes(std::uint8_t choix);

}  // namespace zem::WinImpRessourceGroupeListe
