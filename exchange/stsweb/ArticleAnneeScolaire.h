#pragma once
// The school year of the national staff-and-services file (a single
// record): transferred, it gives a new base its year's dates and the run's
// establishment the year of its file; exported, it gives the year of the
// base's first date.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleAnneeScolaire : public TArticleSTS {
 public:
  enum : int { ChampAnnee = 0, ChampDateDebut, ChampDateFin };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  PErreurStatut Transferer() override;
};

class TTableImportExportAnneeScolaire : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleAnneeScolaire> ClasseTArticleAnneeScolaire;

namespace ArticleAnneeScolaire {
void Initialiser();
}  // namespace ArticleAnneeScolaire

}  // namespace zem
