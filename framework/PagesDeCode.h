#pragma once
// Conversions between the program's Windows-1252 text and the other code
// pages met at its edges: UTF-8 (screens, XML, file names, settings), UTF-16
// (wide strings), ISO-8859-15 (STS-Web) and CP850 (the "OEM" text of dBase
// files). Table-driven: a character with no mapping becomes "?".

#include <cstdint>
#include <string>
#include <string_view>

namespace zem::PagesDeCode {

constexpr int CP_ANSI = 1252;
constexpr int CP_OEM = 850;
constexpr int CP_ISO_8859_15 = 28605;
constexpr int CP_US_ASCII = 20127;
constexpr int CP_UTF16 = 1200;
constexpr int CP_UTF8 = 65001;

// Whether a code page is one the program converts (1252, 850, 28605, 20127, 65001).
bool EstConnue(int pageDeCode);

// Raise EConvertError "La page de code %d n'est pas installée" for an unknown page.
std::u16string VersUnicode(std::string_view texte, int pageDeCode);
std::string DepuisUnicode(std::u16string_view texte, int pageDeCode);
std::string Convertir(std::string_view texte, int source, int destination);

// The unit of a code page for one byte (0 to 255) and back; -1 when unmapped.
char16_t CaractereUnicode(unsigned char octet, int pageDeCode);
int OctetDepuisUnicode(char32_t caractere, int pageDeCode);

std::string AnsiVersUtf8(std::string_view ansi);
std::string Utf8VersAnsi(std::string_view utf8);
std::u16string AnsiVersUtf16(std::string_view ansi);
std::string Utf16VersAnsi(std::u16string_view utf16);
std::u16string Utf8VersUtf16(std::string_view utf8);
std::string Utf16VersUtf8(std::u16string_view utf16);

// The US-ASCII form of a character that has none of its own (accents dropped,
// typographic punctuation simplified); 0 when there is no close form. Filled by
// the Unicode text unit; the default knows none.
using TFormeAscii = char (*)(char32_t caractere);
void DefinirFormeAscii(TFormeAscii forme);

}  // namespace zem::PagesDeCode
