#pragma once
// The course modes of the national staff-and-services file: transferred
// into the base's imported course modes (one per code, its co-teaching
// flag the last the file gives); exported from the base's course modes
// through the imported mode each stands for, that of "CG" for those that
// stand for none.

#include <cstdint>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleModCours : public TArticleSTS {
 public:
  enum : int { ChampCode = 0, ChampLibelleCourt, ChampLibelleLong, ChampCoEnseignement };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
};

class TTableImportExportModCours : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleModCours> ClasseTArticleModCours;

namespace ArticleModCours {

void Initialiser();

}  // namespace ArticleModCours

}  // namespace zem
