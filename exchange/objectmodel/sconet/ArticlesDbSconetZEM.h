#pragma once
// The record classes of the students database's exports that this program
// transfers into its GEP staging tables: each takes the description of the
// class it derives and adds the transfer of its records.

#include <string>
#include <vector>

#include "exchange/objectmodel/sconet/ArticleDbXMLSconet.h"
#include "exchange/objectmodel/sconet/ArticlesSconetStructures.h"
#include "exchange/objectmodel/xml/TableDbXML.h"

namespace zem {

class TBaseDbXMLSconetZEM;

// What every transfer of the family shares, over the record class B derives.
template <class B>
class TArticleDbSconetZEMDe : public B {
 protected:
  TBaseDbXMLSconetZEM* BaseZEM() const;
  // Records that this record became that staging record.
  void Correspondre(std::uint32_t enregistrement) {
    if (TTableDbXML* t = this->TableDeClasse(this->ClasseArticle()))
      t->SetCorrespondance(this->Numero(), enregistrement);
  }
  // The staging record of the record of that class whose number field champ holds.
  bool Staging(const TClasseArticle& classe, int champ, std::uint32_t& enregistrement) const {
    return this->Correspondance(classe, this->LireCardinal(champ), enregistrement);
  }
};

// Each class's descriptor is made on first use: it copies the description of
// the class it derives, which another unit defines.
#define ZEM_ARTICLE_SCONET_ZEM(Nom, Parent)                             \
  class Nom##ZEM : public TArticleDbSconetZEMDe<Parent> {              \
   public:                                                             \
    PErreurStatut Transferer() override;                               \
  };                                                                   \
  const TClasseArticleSconet& Classe##Nom##ZEM();

ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEECommunUAJ, TArticleDbXMLSconet)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEENomencMatiere, TArticleDbXMLSconet)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEENomencContrat, TArticleDbXMLSconet)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEEStructDivision, TArticleDbXMLSconet)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEENomencMEF, TArticleDbXMLSconet)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEEStructMEFAppartenance,
                       TArticleDbSconetBEEStructMEFAppartenace)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEENomencProgramme, TArticleDbXMLSconet)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEEStructGroupe, TArticleDbXMLSconet)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEEStructDivisionsAppartenance, TArticleDbXMLSconet)

#undef ZEM_ARTICLE_SCONET_ZEM

namespace ArticlesDbSconetZEM {
// The classes with a transfer, each with the class it takes the place of,
// in the order a definition is matched.
struct TRemplacement {
  const TClasseArticleDbXML* Parent;
  const TClasseArticleDbXML* Classe;
};
const std::vector<TRemplacement>& Remplacements();
}  // namespace ArticlesDbSconetZEM

}  // namespace zem
