#pragma once
// The rows of the display of the imported groups: each GEP group of an
// establishment, by name, followed by its divisions (whole divisions before
// parts, each by name); and the text a row shows.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffListeGroupeGEP {

struct TLigneGroupeGEP {
  std::uint32_t GroupeGEP = 0;    // the GEP group of the row, or the one above
  std::uint32_t DivisionGEP = 0;  // on a division row
  bool EstDivision = false;
};
std::vector<TLigneGroupeGEP> LignesGroupesGEP(std::uint32_t etablissement);
// A group row: the group's name. A whole division: its name. A part: six
// blanks, its head count and a blank when it has one, then "élèves de" and
// the name of its division.
std::string TexteLigne(const TLigneGroupeGEP& ligne);
// The group rows among them.
std::uint32_t NombreGroupes(const std::vector<TLigneGroupeGEP>& lignes);

}  // namespace zem::WinAffListeGroupeGEP
