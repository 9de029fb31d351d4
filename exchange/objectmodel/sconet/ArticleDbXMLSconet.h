#pragma once
// The records of the national students database's exports. Every record
// class of the family is described by data: the element that opens its
// record, the containers and single records nested in it, its lookup index,
// and per field the element that feeds it and how the text is converted.
// One class of operations reads them all; a class with more to do (a parent
// to link, a transfer) derives the common record class.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/objectmodel/xml/ArticleDbXML.h"

namespace zem {

class TTable;
class TClasseArticleSconet;

namespace ArticleDbXMLSconet {

// How the text of an element becomes a field's value.
enum class TConversionSconet : std::uint8_t {
  Aucune,            // fed by no element
  Texte,             // as read
  TexteSansBlancs,   // blanks removed at both ends
  TexteSansBlancsFin,  // trailing blanks removed
  Date,              // day/month/year, 0 when not a date
  Reel,              // "." as decimal separator, 0 when not a number
  Reference,         // the number of the record of another class of that code
  ReferenceSansBlancsFin,  // the same, the code's trailing blanks removed
  ReferenceSansBlancs,     // the same, the code's blanks removed at both ends
};

// A missing code: an error, or a warning, both for the user.
enum class TManqueSconet : std::uint8_t { Avertissement, Erreur };

struct TChampSconet {
  const char* Element;  // none for a field fed otherwise
  TConversionSconet Conversion;
  const TClasseArticleSconet* Reference = nullptr;  // for a code reference
  TManqueSconet Manque = TManqueSconet::Avertissement;
};

// An element nested in a record: a container of another class's records
// (kind 2) or a record of another class met directly (kind 7).
struct TImbriqueSconet {
  const char* Element;
  std::uint8_t Genre;
  const TClasseArticleSconet* Classe;
};

// Texts of the unit's translation keys.
std::string TexteSansParent(std::string_view classe);  // "ArticleDbXMLSconetSansParent"

void Initialiser();

}  // namespace ArticleDbXMLSconet

// The class operations of every record class of the family.
class TClasseArticleSconet : public TClasseArticleDbXML {
 public:
  struct TDescription {
    const char* Element = nullptr;  // the element of the record (kind 3); none: met directly
    std::vector<ArticleDbXMLSconet::TImbriqueSconet> Imbriques;
    std::vector<ArticleDbXMLSconet::TChampSconet> Champs;  // by field number
    const char* NomIndex = nullptr;                   // the lookup index, none without
    int ChampCle = -1;                                // the key field the index is on
    int ChampCle2 = -1;                               // a second segment of the index
    const char* NomIndex2 = nullptr;  // a second lookup index, on one field
    int ChampIndex2 = -1;
    bool AvecParent = false;  // a record hangs under a parent: none found, not added
    int ChampParent = -1;     // the field given the parent's record number
  };

  TClasseArticleSconet(const char* nom, const TInfoClasse* parent, const TInfoPropriete* proprietes,
                       int nombreProprietes, TDescription description);

  void DefinirIndex(TTable& table) const override;
  void DeclarerNoeuds(TDbXMLReader& lecteur) const override;
  void DeclarerChamps(TDbXMLReader& lecteur) const override;

  const TDescription& Description() const { return description_; }
  // The number of the lookup index, as the class's tables all have it.
  std::uint32_t IndexCle() const { return indexCle_; }
  std::uint32_t Index2() const { return index2_; }

 protected:
  TDescription description_;
  mutable std::uint32_t indexCle_ = 0;
  mutable std::uint32_t index2_ = 0;
};

// A record of the family; the class it belongs to tells it what to do.
class TArticleDbXMLSconet : public TArticleDbXML {
 public:
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int champ, const std::string& texte) override;
  std::string LireCle() const override;
  std::uint32_t EcrireCle(const std::string& cle) override;
  // A class with a parent refuses the record that has none.
  PErreurStatut LierAuParent() override;

  const TClasseArticleSconet& ClasseSconet() const;

 private:
  template <class A>
  friend class TClasseArticleSconetDe;
  const TClasseArticleSconet* classe_ = nullptr;
};

// The descriptor of a record class whose C++ class is A.
template <class A>
class TClasseArticleSconetDe : public TClasseArticleSconet {
 public:
  using TClasseArticleSconet::TClasseArticleSconet;

 protected:
  std::unique_ptr<TArticle> Instancier() const override {
    auto article = std::make_unique<A>();
    static_cast<TArticleDbXMLSconet*>(article.get())->classe_ = this;
    return article;
  }
};

extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbXMLSconet;

}  // namespace zem
