#pragma once
// The records of the parameters block every export file opens with, of the
// geography file, of the establishments file and of the common file.

#include "exchange/objectmodel/sconet/ArticleDbXMLSconet.h"

namespace zem {

// One per file read; field 0 is the name of the file's root element.
class TArticleDbSconetBEEParametres : public TArticleDbXMLSconet {
 public:
  void DefinirRacine(const std::string& racine) override { EcrireChaine(0, racine); }
};

extern const TClasseArticleSconetDe<TArticleDbSconetBEEParametres> ClasseTArticleDbSconetBEEParametres;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEGeoPaysNationalite;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEGeoDepartement;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEGeoCommune;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEtabmtAcademie;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEtabmtEtablissement;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEECommunUAJ;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEECommunAnneeScolaire;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet>
    ClasseTArticleDbSconetBEECommunPeriodePedagogique;
extern const TClasseArticleSconetDe<TArticleDbXMLSconet>
    ClasseTArticleDbSconetBEECommunCalendrierFermeture;

}  // namespace zem
