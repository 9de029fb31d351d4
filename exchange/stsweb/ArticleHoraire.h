#pragma once
// The day hours sent back to STS-Web: for each working day of the base, the
// time its first place starts and the time its last place ends, as HHMM.

#include <cstdint>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleHoraire : public TArticleSTS {
 public:
  enum : int { ChampJour = 0, ChampDebutCours, ChampFinCours };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
};

class TTableImportExportHoraires : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleHoraire> ClasseTArticleHoraire;

namespace ArticleHoraire {
// A time label of the grid ("8h00", "08:00") as four digits HHMM; empty
// when the label holds no time.
std::string TexteHHMM(const std::string& libelle);
void Initialiser();
}  // namespace ArticleHoraire

}  // namespace zem
