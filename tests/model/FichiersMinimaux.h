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
// blocks of pairs among the forecast services' sections; "PARTICIPANTS" and
// "CONVOCATIONS", the class councils' participants and convocations of old
// files), its records' bytes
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

// ---- Old files that showed faults of the conversion, each made from a file
// of the fuzz corpus: that of version 9 above (BaseAncienneDeVersion9), or
// that of version 12.0.9.1 holding an establishment kind, its last section.
// What they add goes after the disciplines of the version 9 file or after
// the last section of either, the sections there being empty; the current
// base gives the layout of the header, its grid and its default records.
// Empty when the file given is not the one expected.

// "HG" naming the GEP subject of place 5, which the file does not hold.
std::vector<std::uint8_t> AvecLienGEPAbsent(std::vector<std::uint8_t> v9);
// Both subjects without code or label, each naming the GEP subject of place
// 5: the second is the first again.
std::vector<std::uint8_t> AvecMatieresEnDouble(std::vector<std::uint8_t> v9);
// The class "6A" of place 2 in the old resources, after the teacher, its
// principal teachers of that place (0: none).
std::vector<std::uint8_t> AvecClasse(std::vector<std::uint8_t> v9, std::uint32_t principal);
// The class of principal teacher the teacher, and distribution services of
// "HG" (places 1 to 3): a parent, its child, the child of the parent of
// place 7, which the file does not hold.
std::vector<std::uint8_t> AvecServicesSansParent(std::vector<std::uint8_t> v9);
// The periods P1 (weeks 1 to 20) and P2 (21 to 40) and links of them to no
// calendar read without an alternation. Without a default alternation: P1
// in the section of periods and calendars, a link of alternation 0 for P2.
// With the default alternation in the file's section of alternations: a
// link of it for P1, and one of alternation 0 for P1 too.
std::vector<std::uint8_t> AvecLiensSansAlternance(std::vector<std::uint8_t> v9,
                                                  bool alternanceParDefaut);
// Links of the alternations H, Q1 and Q2 to the full-year period, named by
// the Idents those default records have in the current base.
std::vector<std::uint8_t> AvecLiensDesQuinzaines(std::vector<std::uint8_t> v12);

}  // namespace zem::tests
