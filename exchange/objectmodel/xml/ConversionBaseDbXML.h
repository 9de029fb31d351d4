#pragma once
// The text conversions the articles of the XML bases use to read their fields.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "store/ErreurStatut.h"

namespace zem {

class TBaseDbXML;
class TClasseArticleDbXML;

struct TConversionBaseDbXML {
  TConversionBaseDbXML() = delete;

  // Day, month and year separated by "/" ("dd/mm/aaaa"); 0 when the text is
  // empty or no such date.
  static TDateTime TexteVersDate(std::string_view texte);
  // The number with "." as decimal separator; 0 when empty or no number.
  static double TexteVersReel(std::string_view texte);
  // The number of the article of that class whose key is the text, 0 when
  // none: with the create flag a missing key is added as a new article;
  // without it the status tells it is missing (an error when the error flag
  // is set, else a warning; both for the user).
  static std::uint32_t CleVersNumeroArticle(const std::string& cle,
                                            const TClasseArticleDbXML& classe, bool creer,
                                            PErreurStatut& statut, TBaseDbXML* base, bool erreur);
};

namespace ConversionBaseDbXML {
void Initialiser();
}  // namespace ConversionBaseDbXML

}  // namespace zem
