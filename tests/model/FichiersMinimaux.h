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
// arrays of one cell per place of the week; "PAIRES1" and "PAIRES2", the two
// blocks of pairs among the forecast services' sections), its records' bytes
// and their number.
struct SectionDonnee {
  const char* table;
  std::vector<std::uint8_t> octets;
  std::uint32_t nombre;
};
// The smallest old file of a version: the current base's grid and year, no
// record but those of the sections given, each at its place in the file.
std::vector<std::uint8_t> BaseAncienneAvec(const TypeVersion& v,
                                           const std::vector<SectionDonnee>& donnees = {});

// An old file of version 9 (the current base's grid and year): a teacher in
// the old resource table, of the second discipline of the file, with 18h30
// of service, 1h30 left, 2h of overtime at most, 648h a year, 0h30 of AHE
// hours and 1h15 of discharge (in hundredths of an hour); the subjects
// "HG" of the second discipline and "X" of the fifth, which the file does
// not hold; the disciplines "LETTRES" and "HISTGEO", after the subjects.
std::vector<std::uint8_t> BaseAncienneDeVersion9();

// In the current base: the students Arnaud Léa and Bernard Tom, both in the
// sub-family "Latin" of the family of students "Options"; false when a
// record was refused.
bool FamilleDeDeuxEleves();

}  // namespace zem::tests
