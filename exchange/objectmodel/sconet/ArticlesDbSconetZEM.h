#pragma once
// The record classes of the students database's exports that this program
// transfers into its GEP staging tables: each takes the description of the
// class it derives and adds the transfer of its records.

#include <string>
#include <vector>

#include "exchange/objectmodel/sconet/ArticleDbXMLSconet.h"

namespace zem {

class TBaseDbXMLSconetZEM;

// What every transfer of the family shares.
class TArticleDbSconetZEM : public TArticleDbXMLSconet {
 protected:
  TBaseDbXMLSconetZEM* BaseZEM() const;
  // Records that this record became that staging record.
  void Correspondre(std::uint32_t enregistrement);
  // The staging record of the record number of the class given in field champ.
  bool StagingDe(const TClasseArticle& classe, int champ, std::uint32_t& enregistrement) const;
};

// Each class's descriptor is made on first use: it copies the description of
// the class it derives, which another unit defines.
#define ZEM_ARTICLE_SCONET_ZEM(Nom)                                    \
  class Nom##ZEM : public TArticleDbSconetZEM {                        \
   public:                                                             \
    PErreurStatut Transferer() override;                               \
  };                                                                   \
  const TClasseArticleSconet& Classe##Nom##ZEM();

ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEECommunUAJ)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEENomencMatiere)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEENomencContrat)

#undef ZEM_ARTICLE_SCONET_ZEM

namespace ArticlesDbSconetZEM {
// The classes with a transfer, each with the class it takes the place of,
// in the order a definition is matched.
struct TRemplacement {
  const TClasseArticleDbXML* Parent;
  const TClasseArticleDbXML* Classe;
};
const std::vector<TRemplacement>& Remplacements();
// Only the digits of a telephone number.
std::string ChiffresSeuls(const std::string& texte);
}  // namespace ArticlesDbSconetZEM

}  // namespace zem
