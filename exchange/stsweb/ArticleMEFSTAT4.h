#pragma once
// The MEFSTAT4 codes of the national staff-and-services file: one imported
// MEFSTAT4 record per code, its allowance flag the last the file gives;
// exported, every imported MEFSTAT4 code gives a row the allowances refer
// to.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleMEFSTAT4 : public TArticleSTS {
 public:
  enum : int { ChampCode = 0, ChampLibelleCourt, ChampLibelleLong, ChampIndemnitePP };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
};

class TTableImportExportMEFStat4 : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleMEFSTAT4> ClasseTArticleMEFSTAT4;

namespace ArticleMEFSTAT4 {
void Initialiser();
}  // namespace ArticleMEFSTAT4

}  // namespace zem
