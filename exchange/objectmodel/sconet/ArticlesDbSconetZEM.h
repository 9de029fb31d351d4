#pragma once
// The record classes of the students database's exports that this program
// transfers into its GEP staging tables: each takes the description of the
// class it derives and adds the transfer of its records.

#include <string>
#include <vector>

#include "exchange/objectmodel/sconet/ArticleDbXMLSconet.h"
#include "exchange/objectmodel/sconet/ArticlesSconetEleves.h"
#include "exchange/objectmodel/sconet/ArticlesSconetStructures.h"
#include "exchange/objectmodel/xml/TableDbXML.h"

namespace zem {

class TBaseDbXMLSconetZEM;
struct TResponsableGEP;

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

ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEEEleveStructures, TArticleSconetLienEleve)
ZEM_ARTICLE_SCONET_ZEM(TArticleDbSconetBEEEleveOptionEleve, TArticleSconetLienEleve)

#undef ZEM_ARTICLE_SCONET_ZEM

// A student: staged (created, or found again and brought up to date) with
// the places, country and regime it points to.
class TArticleDbSconetBEEEleveEleveZEM : public TArticleDbSconetZEMDe<TArticleDbXMLSconet> {
 public:
  PErreurStatut Transferer() override;
  // The place of birth found or created; 0 for none.
  std::uint32_t LieuDeNaissance();
  // The country of nationality created or found; 0 for none.
  std::uint32_t Nationalite();
  // The regime inserted or found; the default regime for none.
  std::uint32_t Regime();
};
const TClasseArticleSconet& ClasseTArticleDbSconetBEEEleveEleveZEM();

// A link between a student and a person: the person staged as a guardian,
// placed first or second in the student's set of guardians.
class TArticleDbSconetBEERespResponsableEleveZEM
    : public TArticleDbSconetZEMDe<TArticleDbXMLSconet> {
 public:
  PErreurStatut Transferer() override;
  // The civility of the kinship of the link.
  std::uint32_t Civilite();
  // The guardian of the person, staged by an earlier link or made now; 0
  // when it could not be.
  std::uint32_t ResponsableGEP();
};
const TClasseArticleSconet& ClasseTArticleDbSconetBEERespResponsableEleveZEM();

namespace ArticlesDbSconetZEM {
// The classes with a transfer, each with the class it takes the place of,
// in the order a definition is matched.
struct TRemplacement {
  const TClasseArticleDbXML* Parent;
  const TClasseArticleDbXML* Classe;
};
const std::vector<TRemplacement>& Remplacements();
// The digits of a telephone number, every other character removed.
std::string ChiffresSeuls(std::string texte);
// The current guardian takes the fields of `lu` that a guardian found again
// by its names and first address changes through its setters.
void MettreAJourResponsableGEP(const TResponsableGEP& lu);
}  // namespace ArticlesDbSconetZEM

}  // namespace zem
