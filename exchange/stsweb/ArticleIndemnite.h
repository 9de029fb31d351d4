#pragma once
// The allowance of a principal teacher for a class, sent back to STS-Web
// under the individual (export only); at most two are written for one
// individual.

#include <cstdint>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleIndemnite : public TArticleSTS {
 public:
  enum : int { ChampNumeroIndividu = 0, ChampNumeroStructure, ChampNumeroMEFStat4 };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
};

class TTableImportExportINDEMNITE : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  // The first two rows of an individual, lowest divisions first.
  void ListerEnfants(TArticle* articleParent, TListeArticles& liste) override;
  // The limits of principal teachers checked once every table is prepared.
  PErreurStatut CompleterExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleIndemnite> ClasseTArticleIndemnite;

namespace ArticleIndemnite {
void Initialiser();
}  // namespace ArticleIndemnite

}  // namespace zem
