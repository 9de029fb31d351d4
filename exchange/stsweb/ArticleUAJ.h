#pragma once
// The establishment of the national staff-and-services file (UAJ, a single
// record): read, it chooses the establishment of the base the run works on
// before anything else is transferred; transferred, it gives that
// establishment its identity; exported, it gives the establishment's
// national number.

#include <cstdint>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleUAJ : public TArticleSTS {
 public:
  enum : int {
    ChampCode = 0,
    ChampSigle,
    ChampDenomPrinc,
    ChampDenomCompl,
    ChampCodeNature,
    ChampCodeCategorie,
    ChampMentionDistribution,
    ChampAdresse,
    ChampCommune,
    ChampCodePostal,
    ChampBoitePostale,
    ChampCedex,
    ChampTelephone,
    ChampStatut,
    ChampEtablissementSensible,
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  PErreurStatut TerminerLecture() override;
  PErreurStatut Transferer() override;
};

class TTableImportExportUAJ : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleUAJ> ClasseTArticleUAJ;

namespace ArticleUAJ {
// Module start: the kind's row of the registry.
void Initialiser();
}  // namespace ArticleUAJ

}  // namespace zem
