#pragma once
// The hours an individual spends on an AHE, sent back to STS-Web under the
// individual (export only).

#include <cstdint>
#include <set>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleARE : public TArticleSTS {
 public:
  enum : int { ChampNumeroIndividu = 0, ChampNumeroAHE, ChampHeures };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
};

class TTableImportExportARE : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  // A new row; the store's refusal comes back as an error.
  PErreurStatut AjouterARE(std::uint32_t numeroIndividu, std::uint32_t numeroAHE, double heures);
  // The rows of an individual, by AHE.
  void ListerEnfants(TArticle* articleParent, TListeArticles& liste) override;

 private:
  // The rows made so far: a row found again is a further link's.
  std::set<std::uint32_t> ajoutes_;
};

extern const TClasseArticleSTS<TArticleARE> ClasseTArticleARE;

namespace ArticleARE {
void Initialiser();
}  // namespace ArticleARE

}  // namespace zem
