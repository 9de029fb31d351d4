#pragma once
// The widths of the columns of next year's class list (the list beside
// Préparation › Services par classe) for each display size, in two
// variants: while the list stands in the preparation work group, and in
// any other (where the formations column is wider). They are kept with each
// base, in a section of its ".CFG" file; a file written before the section
// existed, a new base and the reset of the base's parameters give the
// default rows.
//
//   Section: one block of 204 bytes: the marker "LCP" and the section's
//   version (1), then for each variant, each column (in the order of
//   Colonnes) and each display size, the width as a 16-bit value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace zem::WinPreparationListeClasse {

inline constexpr std::size_t NombreColonnes = 5, NombreTailles = 10, NombreVariantes = 2;
inline constexpr std::array<const char*, NombreColonnes> Colonnes{
    "ColClasseNom", "ColClasseEff", "ColClasseNiv", "ColClasseMEF", "ColClasseCalendrier"};
enum TVariante : std::uint8_t { VariantePreparation = 0, VarianteAutre = 1 };

using TLargeursColonne = std::array<std::uint16_t, NombreTailles>;
using TLargeurs = std::array<std::array<TLargeursColonne, NombreColonnes>, NombreVariantes>;

inline constexpr std::uint8_t VersionSection = 1;
inline constexpr std::size_t TailleSection = 4 + sizeof(std::uint16_t) * NombreVariantes *
                                                     NombreColonnes * NombreTailles;

// The widths in force (those of the base read last) and the defaults.
TLargeurs& Largeurs();
const TLargeurs& LargeursParDefaut();
// The width of a column of the list for a display size index (0 to 9, the
// last one beyond); 0 for a column that is not one of the list's own.
int Largeur(TVariante variante, std::string_view colonne, std::size_t taille);
// The variant of the work group shown.
TVariante VarianteCourante();
// The default rows back.
void LignesParDefaut();

// The section of the ".CFG" file. A file that holds no such section there
// (written before it was kept) is left where it was, and the list takes its
// defaults; a section of another version is passed over with the defaults.
// False only when the file ends inside the section.
bool LireSection(std::istream& flux);
bool EcrireSection(std::ostream& flux);

void Initialiser();
void Finaliser();

}  // namespace zem::WinPreparationListeClasse
