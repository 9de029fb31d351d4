#pragma once
// Comparison and letter case of Windows-1252 text as the user reads it: the
// French collation order (accents after their letter, case ignored or not),
// the same on every machine whatever its locale. Passwords and codes compare
// byte for byte and never come here.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zem {

// -1, 0 or 1 in the French collation order of two Windows-1252 texts.
int ComparerTexteLocale(std::string_view a, std::string_view b, bool ignorerCasse);
// The collation key of a Windows-1252 text in that order: keys compare byte
// for byte (unsigned, a shorter key that is the start of a longer one first)
// exactly as ComparerTexteLocale compares their texts, and a key holds no
// zero byte but its last one. Writes the first `taille` bytes of the key
// into `cle` and gives the key's whole length.
std::size_t CleTexteLocale(std::string_view texte, bool ignorerCasse, std::uint8_t* cle,
                           std::size_t taille);
// The same order for two UTF-16 texts (wide strings).
int ComparerTexteLocaleW(std::u16string_view a, std::u16string_view b, bool ignorerCasse);

// Upper and lower case of Windows-1252 text (é and É, œ and Œ, ÿ and Ÿ ...).
char MajusculeAnsi(char c);
char MinusculeAnsi(char c);
std::string MajusculesAnsi(std::string_view texte);
std::string MinusculesAnsi(std::string_view texte);

}  // namespace zem
