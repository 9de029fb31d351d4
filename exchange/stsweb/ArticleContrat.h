#pragma once
// The contracts of the national staff-and-services file: each row goes with
// the base's contract of its code, made when the base has none (an
// existing one keeps its labels); exported, the base's contracts give the
// codes the groups refer to.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleContrat : public TArticleSTS {
 public:
  enum : int { ChampCode = 0, ChampCodeGestion, ChampLibelleCourt, ChampLibelleLong };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
};

class TTableImportExportContrat : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleContrat> ClasseTArticleContrat;

namespace ArticleContrat {
void Initialiser();
}  // namespace ArticleContrat

}  // namespace zem
