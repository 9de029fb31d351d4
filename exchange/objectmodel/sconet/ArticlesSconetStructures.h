#pragma once
// The establishment's structures as the structures file describes them: its
// classes and groups, the formations each belongs to, and the classes whose
// students make up each group.

#include "exchange/objectmodel/sconet/ArticleDbXMLSconet.h"

namespace zem {

// Hangs under a class or a group; tells which.
class TArticleDbSconetBEEStructMEFAppartenace : public TArticleDbXMLSconet {
 public:
  PErreurStatut LierAuParent() override;
};

extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEStructDivision;
extern const TClasseArticleSconetDe<TArticleDbSconetBEEStructMEFAppartenace> ClasseTArticleDbSconetBEEStructMEFAppartenace;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEStructGroupe;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEStructDivisionsAppartenance;

}  // namespace zem
