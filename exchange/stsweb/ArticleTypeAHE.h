#pragma once
// The AHE types of the national staff-and-services file: each row goes with
// the base's AHE of its code and label, made when the base has none, and
// marks it as the establishment's and coming from the file; a
// correspondence run first takes the mark from every AHE, so that those
// the new file lacks lose it. Exported, the AHE types from the file give
// the codes the allowances refer to.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleTypeAHE : public TArticleSTS {
 public:
  enum : int { ChampCode = 0, ChampLibelleCourt, ChampLibelleLong };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
  void GetCode(std::string& texte) override;
};

class TTableImportExportTypeAHE : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerTransfert(TImportExport& importExport) override;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleTypeAHE> ClasseTArticleTypeAHE;

namespace ArticleTypeAHE {
void Initialiser();
}  // namespace ArticleTypeAHE

}  // namespace zem
