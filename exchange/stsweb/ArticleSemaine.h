#pragma once
// The weeks of an exported alternation: one row per week, with the date
// of its first day.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleSemaine : public TArticleSTS {
 public:
  enum : int { ChampNumeroAlternance = 0, ChampDateDebut };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
};

class TTableImportExportSemaines : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
  // The weeks of an alternation row, by date.
  void ListerEnfants(TArticle* articleParent, TListeArticles& liste) override;
};

extern const TClasseArticleSTS<TArticleSemaine> ClasseTArticleSemaine;

namespace ArticleSemaine {
void Initialiser();
}  // namespace ArticleSemaine

}  // namespace zem
