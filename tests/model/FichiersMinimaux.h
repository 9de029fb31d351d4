#pragma once
// Old-format base files built byte by byte at the offsets of their layouts,
// of a version from 8.5 on, holding the current base's grid and year and
// only the sections given: the smallest files that show a fault of the
// old-format reader, and the pieces of the old-format round trip's writer.

#include <cstdint>
#include <vector>

#include "framework/Version.h"
#include "support/Octets.h"

namespace zem::tests {

// ---- The old format

// The counted sections of an old file in their order (its step in the
// reader), with their slot in the count block: those before the blocks of
// settings, those after them.
struct SectionComptee {
  int etape;
  const char* table;
  int emplacement;
};
extern const std::vector<SectionComptee> SectionsAnciennes;
extern const std::vector<SectionComptee> SectionsAnciennesFin;

// The marker, the header and the parameter block of an old file of a
// version from 8.5 on, holding the current base's grid and year.
void EcrireEnteteAncien(EcritureOctets& e, const TypeVersion& v);
// The size of the count block of an old file of a version from 8.5 on.
std::size_t TailleComptes(const TypeVersion& v);
// The blocks between the sections 50 and 63 of an old file.
void EcrireBlocsAnciens(EcritureOctets& sections, const TypeVersion& v);

// The records of a built table of the current base in the current layout
// (the layout of the sections of old files from version 10), in the order
// of their Idents, and their number; none for a table kept as bytes.
std::vector<std::uint8_t> Enregistrements(const char* table, std::uint32_t& nombre);

// A section of an old file given by hand: its table (or "RESSOURCE", the
// single resource table of old files: each record followed by its two
// arrays of one cell per place of the week), its records' bytes and their
// number.
struct SectionDonnee {
  const char* table;
  std::vector<std::uint8_t> octets;
  std::uint32_t nombre;
};
// The smallest old file of a version: the current base's grid and year, no
// record but those of the sections given, each at its place in the file.
std::vector<std::uint8_t> BaseAncienneAvec(const TypeVersion& v,
                                           const std::vector<SectionDonnee>& donnees = {});

}  // namespace zem::tests
