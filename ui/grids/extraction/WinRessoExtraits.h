#pragma once
// The extracted flag of a teacher, group, class or room, for those who give
// one resource, several or a whole genre to the extraction: the flags are
// the extraction's own (WinExtra), a room inside a room group standing for
// its outermost group, whose flag it reads and sets. A part of class and
// every other genre has none: false, nothing changed.

#include <cstdint>
#include <span>

namespace zem::WinResso {

// The current record of the genre's table; false when the genre has no
// flag or no record is current.
bool ModifierExtraitRessourceCourante(std::uint8_t genre, bool valeur);
// The same by number, the table's position kept; false when not a record.
bool ModifierExtraitRessource(std::uint8_t genre, std::uint32_t numero, bool valeur);
void ModifierExtraitRessources(std::uint8_t genre, std::span<const std::uint32_t> numeros,
                               bool valeur);
// Every record of the genre's table but the rooms inside a room group (their
// group takes it); the answer of the last one set (false when none was).
bool ExtraireTout(std::uint8_t genre, bool valeur);
bool EstExtraiteRessourceCourante(std::uint8_t genre);
// By number, the position kept; false when not a record.
bool EstExtraiteRessource(std::uint8_t genre, std::uint32_t numero);

}  // namespace zem::WinResso
