#pragma once
// The rows of the students' selection list docked under a resource list:
// the students of the resources selected there (a class or a part: its
// students; a group: those of each of its classes and parts; a class or
// part shown under a group: its own), each once, in the students' sort-row
// table that the students' lists share (WinTri::TableTriEleves), ordered by
// its keys.

#include <cstdint>
#include <string>

#include "store/Traces.h"

namespace zem::SelectionEleves {

// The rows made again from the items of list kind `genreListe` (through its
// list's resources), with empty keys: a student reached twice has one row.
void RemplirTableTriEleves(std::uint8_t genreListe, const TListeNumeros& elements);
// The table destroyed (no selection list any more).
void LibererTableTriEleves();

std::uint32_t NombreLignes();
// The student of the row at a display rank (from 1); 0 out of range.
std::uint32_t EleveAuRang(std::uint32_t rang);
// The display rank of a student's row; 0 when he has none.
std::uint32_t RangDeLEleve(std::uint32_t eleve);
// The row typed text leads to: among the students listed, the one whose
// name comes first in the names' order (locale, case ignored) without being
// below the text, else the one whose name comes last; equal names, the
// first shown. 0 for an empty list.
std::uint32_t RangParNom(const std::string& texte);

}  // namespace zem::SelectionEleves
