#pragma once
// A text kept both in UTF-8 and in one 8-bit code page, each form computed
// from the other only when it is asked for. The translation dictionary keeps
// its texts in it; exchanges and web pages move texts between code pages
// through it. The unit also gives the US-ASCII "best fit" of the program (an
// accented letter becomes its bare letter, typographic punctuation its plain
// form), installed into the code-page conversions when the unit starts.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ObjetInterfacable.h"

namespace zem {

class TChaineUnicode : public TObject {
 public:
  TChaineUnicode() = default;
  const char* NomClasse() const override { return "TChaineUnicode"; }

  // The UTF-8 form becomes the reference when the code page changes.
  void SetPageDeCode(int pageDeCode);
  // The text in that code page (converted through UTF-8 when needed).
  const std::string& GetChaineCodePage(int pageDeCode);
  void SetChaineCodePage(int pageDeCode, std::string_view texte);
  const std::string& GetUTF8();
  void SetUTF8(std::string_view texte);

  int CodePage() const { return CodePage_; }
  // 0: only the code-page form is up to date; 1: only UTF-8; 2: both.
  std::uint8_t Etat() const { return Etat_; }

 protected:
  // The conversions, which a subclass may replace (an HTML fragment escapes
  // what its page cannot show). Code page 0 is the program's own (1252).
  virtual std::u16string VersUnicode(std::string_view texte, int pageDeCode);
  virtual std::string DepuisUnicode(std::u16string_view texteLarge, int pageDeCode);
  virtual std::string VersUTF8(std::string_view texte, int pageDeCode);
  virtual std::string DepuisUTF8(std::string_view texteUTF8, int pageDeCode);

 private:
  std::string ChaineCodePage_;
  std::string ChaineUTF8_;
  std::int32_t CodePage_ = 0;
  std::uint8_t Etat_ = 2;
};

namespace ChaineUnicode {

// The US-ASCII best fit of one character; 0 when it has none (it then becomes "?").
char FormeAscii(char32_t caractere);

// Start and end of the unit: installs and removes the best fit.
void Initialiser();
void Finaliser();

}  // namespace ChaineUnicode

}  // namespace zem
