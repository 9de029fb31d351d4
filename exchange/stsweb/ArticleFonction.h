#pragma once
// The functions the individuals of the national staff-and-services file
// name: each goes with the base's staff function of that label (25
// characters), made when the base has none. Exported, each distinct
// function of the GEP teachers gives a row the individuals refer to.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleFonction : public TArticleSTS {
 public:
  enum : int { ChampCode = 0 };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
  // The base's staff function of the code (cut to 25) made, or found when
  // its label is there: true when a function is current.
  bool ChercherOuCreerFonction();
};

class TTableImportExportFonction : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleFonction> ClasseTArticleFonction;

namespace ArticleFonction {
void Initialiser();
}  // namespace ArticleFonction

}  // namespace zem
