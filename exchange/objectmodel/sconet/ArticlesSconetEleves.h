#pragma once
// The students file's records (students, their previous schooling,
// addresses, grants, options and structures) and the guardians file's
// (persons, their addresses, their links with the students).

#include "exchange/objectmodel/sconet/ArticleDbXMLSconet.h"

namespace zem {

// An address gives its number to the students (persons) read before it
// that carry its identifier.
class TArticleSconetAdresse : public TArticleDbXMLSconet {
 public:
  PErreurStatut Terminer() override;
};

// An option or a structure of a student: linked to the student its parent
// record names; none known, the record is not added.
class TArticleSconetLienEleve : public TArticleDbXMLSconet {
 public:
  PErreurStatut LierAuParent() override;
};

extern const TClasseArticleSconetDe<TArticleSconetAdresse> ClasseTArticleDbSconetBEEEleveAdresse;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEleveBourse;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEleveEleve;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet>
    ClasseTArticleDbSconetBEEEleveScolariteAnDernier;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEleveOption;
extern const TClasseArticleSconetDe<TArticleSconetLienEleve>
    ClasseTArticleDbSconetBEEEleveOptionEleve;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet>
    ClasseTArticleDbSconetBEEEleveStructuresEleve;
extern const TClasseArticleSconetDe<TArticleSconetLienEleve>
    ClasseTArticleDbSconetBEEEleveStructures;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEERespPersonne;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet>
    ClasseTArticleDbSconetBEERespResponsableEleve;
extern const TClasseArticleSconetDe<TArticleSconetAdresse> ClasseTArticleDbSconetBEERespAdresse;

}  // namespace zem
