#pragma once
// The divisions of the national staff-and-services file: each becomes an
// imported division of the run's establishment, with its head count and
// its contract. What the divisions and groups share is here too: their
// codes read without trailing blanks, their head counts, their contracts.

#include <cstdint>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleStructureSTS : public TArticleSTS {
 public:
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;

 protected:
  virtual int ChampContrat() const = 0;
  // The base contract of the row's contract, the default one (0) when none.
  std::uint32_t Contrat() const;
};

class TArticleDivision : public TArticleStructureSTS {
 public:
  enum : int {
    ChampCode = 0,
    ChampLibelleLong,
    ChampEffectifPrevu,
    ChampEffectifCalcule,
    ChampNumeroContrat,
    ChampTaux
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  PErreurStatut Transferer() override;

 protected:
  int ChampContrat() const override { return ChampNumeroContrat; }
};

extern const TClasseArticleSTS<TArticleDivision> ClasseTArticleDivision;

namespace ArticleDivision {
void Initialiser();
}  // namespace ArticleDivision

}  // namespace zem
