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
  // The allowances of the principal teachers of the classes exported as
  // divisions whose formation gives one.
  PErreurStatut PreparerExport(TImportExport& importExport) override;
  // The limits of principal teachers checked once every table is prepared.
  PErreurStatut CompleterExport(TImportExport& importExport) override;
  // The exported MEFSTAT4 row that gives the current class its allowance:
  // the first formation of its national division whose MEFSTAT4 has one.
  static bool NumeroMEFSTAT4DeClasse(TImportExport& importExport, std::uint32_t& numero);
};

extern const TClasseArticleSTS<TArticleIndemnite> ClasseTArticleIndemnite;

namespace ArticleIndemnite {
void Initialiser();
}  // namespace ArticleIndemnite

}  // namespace zem
