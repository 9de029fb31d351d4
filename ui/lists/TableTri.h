#pragma once
// The sort-row table that several lists fill with text keys: one row per
// resource shown, up to three keys of 40 characters, the resource's record
// number and a value the list keeps for itself. Kept in memory only.
//
// Index 1 orders the rows by their three keys, index 2 finds a resource's
// row (unique), index 3 orders them by their keys in reverse, case ignored.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

struct TLigneTri {
  ShortString<40> Cle1;
  ShortString<40> Cle2;
  ShortString<40> Cle3;
  std::uint32_t Ressource;
  std::int32_t Libre;
};

namespace TableTri {

inline constexpr std::uint32_t IndexCles = 1, IndexRessource = 2, IndexClesInverses = 3;

// Destroys the table the handle holds and makes a new empty one.
void CreerTableTri(TLigneTri*& table);
void LibererTableTri(TLigneTri*& table);
// A date as the key "yyyymmdd"; the first 40 characters of a text.
ShortString<40> CleTriDate(TDateTime date);
ShortString<40> CleTriTexte(std::string_view texte);
// The comparison of index 3: both keys lower-cased, compared byte by byte,
// the result inverted.
int ComparerClesInverses(const void* a, const void* b, std::uint32_t longueur);

}  // namespace TableTri
}  // namespace zem
