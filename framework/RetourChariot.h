#pragma once
// Line ends converted between the Windows, Unix and old Macintosh forms, the
// HTML line break and the escaped form of a backslash and the letter n.

#include <cstdint>
#include <string>
#include <string_view>

namespace zem {

enum TypeRetourChariot : std::uint8_t {
  FinDeLigneWindows = 0,   // "\r\n"
  FinDeLigneUnix = 1,      // "\n"
  FinDeLigneMac = 2,       // "\r"
  FinDeLigneHTML = 3,      // "<BR/>"
  FinDeLigneEchappee = 4,  // a backslash and the letter n
};

namespace RetourChariot {

// The text with every line end ("\r\n", "\r" or "\n") in the mode's form; a
// mode outside 0 to 4 leaves the text unchanged.
std::string ConvertirRetoursChariot(std::string_view texte, TypeRetourChariot mode);

}  // namespace RetourChariot

}  // namespace zem
