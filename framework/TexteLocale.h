#pragma once
// Comparison and letter case of Windows-1252 text as the user reads it: the
// French collation order (accents after their letter, case ignored or not),
// the same on every machine whatever its locale. Passwords and codes compare
// byte for byte and never come here.

#include <string>
#include <string_view>

namespace zem {

// -1, 0 or 1 in the French collation order of two Windows-1252 texts.
int ComparerTexteLocale(std::string_view a, std::string_view b, bool ignorerCasse);
// The same order for two UTF-16 texts (wide strings).
int ComparerTexteLocaleW(std::u16string_view a, std::u16string_view b, bool ignorerCasse);

// Upper and lower case of Windows-1252 text (é and É, œ and Œ, ÿ and Ÿ ...).
char MajusculeAnsi(char c);
char MinusculeAnsi(char c);
std::string MajusculesAnsi(std::string_view texte);
std::string MinusculesAnsi(std::string_view texte);

}  // namespace zem
