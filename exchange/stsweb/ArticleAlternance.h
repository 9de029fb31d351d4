#pragma once
// The alternations sent back to STS-Web: the base's alternations of one
// frequency choice and at least one week, by code, and (ArticleSemaine)
// the first date of each of their weeks.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleAlternance : public TArticleSTS {
 public:
  enum : int { ChampCode = 0, ChampLibelleCourt, ChampLibelleLong };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
};

class TTableImportExportAlternances : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
  // STS-Web takes no apostrophe in a code: every code loses them, and the
  // short label follows it.
  PErreurStatut CompleterExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleAlternance> ClasseTArticleAlternance;

namespace ArticleAlternance {
void Initialiser();
}  // namespace ArticleAlternance

}  // namespace zem
