#pragma once
// The declaration of every table of a base, in one fixed order, and the
// saving of the current base.
//
// The order of the 143 tables is the order of their sections in a base file,
// of the creation of their default records when a base is reset, of the
// destruction and re-creation of their stores, and of their merge from
// another base: a table always comes after the tables it refers to. Each
// table is declared by its unit (CIVILITE by WinCivilite...); a table whose
// unit is not written yet is declared under its name with its current record
// size and keeps its records as the bytes of the file, so that every base
// goes through reading and writing unchanged.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/UniteTable.h"

namespace zem::WinReseau {

// One table of a base, in its place.
struct TDeclarationTable {
  const char* Nom;       // registered name, exactly as written in the file
  std::uint32_t Taille;  // file record size of the current version
  // Declares the table through its unit; nil while the unit is not written.
  void (*Declarer)();
  // A table kept as bytes: the record sizes of the files earlier than each
  // bound (by increasing bound; a size 0 ends the list), also where an older
  // layout of the same size is read by another converter. A file of such a
  // version is read while the table holds no record there.
  std::array<TTailleAnterieure, 4> Anterieures = {};
};

// The 143 tables in their order.
std::span<const TDeclarationTable> Tables();

// Creates the registry of the current base when its slot is empty, then
// declares every table in order for the version being read or written
// (Version::VersionBase). Declaring again only chooses sizes and converters
// again: the order stays.
void DeclarerTables();

// The unit of a table kept as bytes (nil for a table whose unit is written).
TUniteTable* UniteBrute(std::string_view nom);

// Saves the current base into the current base file (NetBases::FichierCourant)
// as a copy: the base stays attached to its own file and its records keep
// their file positions. True when written.
bool EnregistrerCopie();
// Saves the current base into its file; the file becomes the base's file.
void Enregistrer(bool& succes);
// Enregistrer under a wait window; after a normal save that succeeded, the
// user's settings of the base (".CFG") are written. The flag is the
// compression asked (a save that rewrites the whole file). Both are the
// saves through which the opening of bases (WinFichier) writes a base.
bool EnregistrerOuCompresser(bool& compresser);

void Initialiser();
void Finaliser();

}  // namespace zem::WinReseau
