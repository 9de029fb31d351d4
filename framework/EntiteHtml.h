#pragma once
// Plain text and HTML text. TEntitesHtml is the table of the named character
// references of HTML 4.01 with the conversions between named and numeric
// references; TFragmentHtml is a text whose code-page form is HTML (references
// allowed) while its UTF-8 form is the resolved text, so that a text can be
// asked for as HTML in any code page: what the page cannot hold becomes a
// reference. The web pages ask for US-ASCII; the e-mails for ISO-8859-1.
//
// Every reference read is checked: a reference that is not closed, a number
// that is not a 16-bit character (surrogate halves included: no code page can
// hold one alone) and an unknown name raise EConvertError, with no partial
// result.

#include <string>
#include <string_view>

#include "framework/Associations.h"
#include "framework/ChaineUnicode.h"

namespace zem {

class TEntitesHtml : public TAssociationCardinalString {
 public:
  // The 252 references, each stored with its ampersand and its semicolon.
  TEntitesHtml();
  const char* NomClasse() const override { return "TEntitesHtml"; }

  // The reference of a character: its name when it has one, else "&#n;" from
  // 128 up, else the character itself.
  std::string CaractereEnHtml(char16_t Code) const;
  // Every named reference replaced by its decimal reference; decimal ones
  // checked and kept as written.
  std::string EntitesNommeesEnNumeriques(std::string_view Texte) const;
  // Every decimal reference whose character has a name replaced by the name.
  std::string EntitesNumeriquesEnNommees(std::string_view Texte) const;
  // The same over a wide text (through UTF-8).
  std::u16string EntitesNumeriquesEnNommeesUnicode(std::u16string_view Texte) const;

  // The named reference of a character; empty when it has none.
  std::string Nom(char16_t Code) const;
};

// The table of the process, made on first use.
const TEntitesHtml& EntitesHtmlParDefaut();

class TFragmentHtml : public TChaineUnicode {
 public:
  // The table is the caller's, which outlives the fragment; none: the default.
  explicit TFragmentHtml(const TEntitesHtml* Entites = nullptr) : Entites_(Entites) {}
  const char* NomClasse() const override { return "TFragmentHtml"; }

  const TEntitesHtml& Entites() const {
    return Entites_ ? *Entites_ : EntitesHtmlParDefaut();
  }

  // The resolved text of an HTML text in a code page: every reference above
  // 127 becomes its character; references to ASCII characters (the markup's
  // "&amp;", "&lt;"...) stay references, named when they have a name.
  static std::u16string HtmlVersUnicode(std::string_view Texte, int CodePage,
                                        const TEntitesHtml& Entites);
  // The HTML of a text in a code page: each character the page cannot hold
  // becomes its reference (a character beyond 16 bits, which no reference
  // read here can hold, becomes "?", as in every conversion of the program).
  static std::string UnicodeVersHtml(std::u16string_view Texte, int CodePage,
                                     const TEntitesHtml& Entites);
  static std::string HtmlVersUTF8(std::string_view Texte, int CodePage,
                                  const TEntitesHtml& Entites);
  static std::string UTF8VersHtml(std::string_view Texte, int CodePage,
                                  const TEntitesHtml& Entites);

 protected:
  std::u16string VersUnicode(std::string_view texte, int pageDeCode) override;
  std::string DepuisUnicode(std::u16string_view texteLarge, int pageDeCode) override;
  std::string VersUTF8(std::string_view texte, int pageDeCode) override;
  std::string DepuisUTF8(std::string_view texteUTF8, int pageDeCode) override;

 private:
  const TEntitesHtml* Entites_;
};

// Plain text of the program (Windows-1252) as US-ASCII HTML: "&", "<" and ">"
// escaped, every other character above 127 as its reference.
std::string TexteVersHtmlAscii(std::string_view Texte);

namespace EntiteHtml {
void Initialiser();
}  // namespace EntiteHtml

}  // namespace zem
