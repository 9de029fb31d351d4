#pragma once
// The subjects of the national staff-and-services file: transferred into
// the base's imported subjects for the run's establishment; exported from
// the base's subjects through the imported subject each is paired with, so
// that the services can give their codes.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleMatiere : public TArticleSTS {
 public:
  enum : int {
    ChampCode = 0,
    ChampCodeGestion,
    ChampLibelleCourt,
    ChampLibelleLong,
    ChampLibelleEdition
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
};

class TTableImportExportMatiere : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleMatiere> ClasseTArticleMatiere;

namespace ArticleMatiere {
void Initialiser();
}  // namespace ArticleMatiere

}  // namespace zem
