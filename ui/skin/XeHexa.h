#pragma once
// Texts written as hexadecimal digits (two upper-case digits a byte), as
// the Internet settings keep some of their values.

#include <cstdint>
#include <string>

namespace zem::XeHexa {

// Two upper-case hexadecimal digits.
std::string OctetEnHexa(std::uint8_t Octet);
// Each byte of the text as two upper-case digits (empty for an empty text).
std::string TexteEnHexa(const std::string& Texte);
// Each pair of digits read as a hexadecimal number gives one character;
// false, and an empty text, when the text is not hexadecimal (EstTexteHexa).
bool HexaEnTexte(const std::string& Hexa, std::string& Texte);
// False for an odd length, else true when every character is 0-9 or A-F
// (true for an empty text).
bool EstTexteHexa(const std::string& Texte);

}  // namespace zem::XeHexa
