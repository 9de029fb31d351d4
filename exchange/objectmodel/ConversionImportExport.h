#pragma once
// The text conversions every article of the exchanges with the national
// systems uses to turn the texts of an exchange file into typed values and
// back. Reading never fails: a text that does not convert gives 0, -1,
// false or the zero date. A primary key turns into an article number and
// back through the import/export engine's tables, which it reaches through
// IMoteurImportExport.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "store/ErreurStatut.h"

namespace zem {

class TArticle;
class TTable;

// What the key conversions ask of the import/export engine.
class IMoteurImportExport {
 public:
  virtual ~IMoteurImportExport() = default;
  // The engine's table of a kind; none when it has none.
  virtual TTable* TableDeGenre(std::uint8_t genre) const = 0;
  // The article class's key setter: the key stored in the article, and the
  // index of the primary key.
  virtual void PreparerRechercheParCode(TArticle& article, const std::string& cle,
                                        int& numeroIndex) const = 0;
  // The article class's key getter.
  virtual void GetCode(TArticle& article, std::string& cle) const = 0;
  // The name the messages give a kind: by default the XML bases' article
  // kind of that number.
  virtual std::string NomGenre(std::uint8_t genre) const;
  static std::string NomGenreParDefaut(std::uint8_t genre);
};

struct TConversionImportExport {
  TConversionImportExport() = delete;

  // No bound, for EntierVersTexte.
  static constexpr std::uint32_t SansBorne = 0xFFFFFFFFu;

  // Year, month and day separated by "-"; 0 when empty or no such date.
  static TDateTime TexteVersDate(std::string_view texte);
  // The integer when the text is one and is 0 or more; -1 otherwise.
  static std::int32_t TexteVersEntier(std::string_view texte);
  // The number with "." as decimal separator; 0 when empty or no number.
  static double TexteVersReel(std::string_view texte);
  // "true" and "false" in any case; a number is true when it is not 0;
  // false for an empty text or one that does not convert.
  static bool TexteVersBooleen(std::string_view texte);
  // The day of the date as "aaaa-mm-jj", whatever its time of day.
  static std::string DateVersTexte(TDateTime date);
  // The value in unsigned decimal, raised to the minimum when below it,
  // else lowered to the maximum when above it (SansBorne for none).
  static std::string EntierVersTexte(std::uint32_t valeur, std::uint32_t minimum = SansBorne,
                                     std::uint32_t maximum = SansBorne);
  // The shortest text of up to 15 significant digits, "." as separator;
  // empty for 0.
  static std::string ReelVersTexte(double valeur);
  static std::string BooleenVersTexte(bool valeur);
  // Hours then minutes, two digits at least each (75 gives "0115").
  static std::string MinutesVersTexte(std::uint32_t minutes);

  // The number (from 1) of the article of the engine's table of that kind
  // whose primary key is the text; 2147483647 for an empty key or a kind
  // the engine has no table of. A key not found is added as a new article
  // when asked (2147483647 when the table refuses it), else answers an error
  // (a warning without `erreur`) naming the article class and the key.
  static std::uint32_t CleVersNumeroArticle(const std::string& cle, std::uint8_t genre, bool creer,
                                            bool erreur, const IMoteurImportExport* moteur,
                                            PErreurStatut& statut);
  // The primary key of the article of that number; a status for no number,
  // a kind without table or a number without article.
  static void NumeroArticleVersCle(std::uint32_t numero, std::uint8_t genre, std::string& cle,
                                   PErreurStatut& statut, const IMoteurImportExport* moteur);
};

namespace ConversionImportExport {

// The date of three runs of digits separated by one character, the year of
// up to four digits first (year, month, day) or last (day, month, year); 0
// when the text is no such date. The exchanges' date readers all read so.
TDateTime LireDate(std::string_view texte, char separateur, bool anneeEnPremier);

// Module start: the French texts of the unit.
void Initialiser();

}  // namespace ConversionImportExport

}  // namespace zem
