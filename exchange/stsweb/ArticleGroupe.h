#pragma once
// The groups of the national staff-and-services file: each becomes an
// imported group of the run's establishment, with its head count and its
// contract; exported, a group gives its code, its name, its head counts
// (at most 99) and its contract's code (left out for none).

#include <cstdint>
#include <string>

#include "exchange/stsweb/ArticleDivision.h"

namespace zem {

class TArticleGroupe : public TArticleStructureSTS {
 public:
  enum : int {
    ChampCode = 0,
    ChampLibelleLong,
    ChampEffectifPrevu,
    ChampEffectifCalcule,
    ChampEffectifMax,
    ChampNumeroContrat
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  bool EstValeurParDefautParNumeroChamp(int numeroChamp) override;
  // A group is not found by a code: its index serves the reading alone.
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
  PErreurStatut Transferer() override;

 protected:
  int ChampContrat() const override { return ChampNumeroContrat; }
};

extern const TClasseArticleSTS<TArticleGroupe> ClasseTArticleGroupe;

namespace ArticleGroupe {
void Initialiser();
}  // namespace ArticleGroupe

}  // namespace zem
