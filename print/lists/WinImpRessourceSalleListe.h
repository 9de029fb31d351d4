#pragma once
// The lines of the print of the rooms list (print number 3060100): one line
// per room of the panel's choice, in the order of the rooms' print sort
// column, every room group followed by the rooms it holds, each with its
// level under its outermost group; the texts of the six columns as the
// rooms list shows them. The column records are those of the rooms' print
// list kind in the data work group.

#include <cstdint>
#include <string>
#include <string_view>

#include "print/framework/LignesImpression.h"
#include "ui/lists/WinColon.h"

namespace zem::WinImpRessourceSalleListe {

inline constexpr std::int32_t NumeroImpression = 3060100;
inline constexpr std::uint8_t GroupeDonnees = 3;
inline constexpr std::uint8_t GenreImpression = WinColon::GenreSalles + 1;

struct TLigneImpSalle {
  std::uint32_t Compteur = 0;
  std::string Nom, Site, Capacite, Occurences, Occupation, Infos;
  bool Groupe = false, Membre = false;
  std::int32_t Niveau = 0;
  // The text of a catalogue column (1 to 6).
  const std::string& Texte(std::uint8_t indice) const;
};
using TLignesImpSalle = TLignesImpression<TLigneImpSalle>;

// The catalogue index of a column the print draws (1 to 6), else 0.
std::uint8_t IndiceDessine(std::string_view nom);
// The name column never leaves the printed ones.
bool EstObligatoire(std::string_view nom);
// The rooms' print sort column (catalogue index) and its change by the
// organiser's sort cursor (the rooms marked to be sorted again).
std::uint8_t ColonneTri();
void DefinirColonneTri(std::uint8_t indice);

// The rooms of the panel's choice (0 all, 1 extracted, 2 selected) as
// lines; their number.
std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpSalle& lignes);
// The rooms that choice prints.
std::uint32_t NombreSalles(std::uint8_t choix);

}  // namespace zem::WinImpRessourceSalleListe
