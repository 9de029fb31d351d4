#pragma once
// The formations (MEF) of the national staff-and-services file: each
// becomes an imported formation, found again by its formation and
// speciality codes when the base has it, with the code of its MEFSTAT4.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleMEF : public TArticleSTS {
 public:
  enum : int {
    ChampCode = 0,
    ChampFormation,
    ChampSpecialite,
    ChampLibelleLong,
    ChampLibelleEdition,
    ChampMefstat11,
    ChampNumeroMefstat4
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  PErreurStatut Transferer() override;
};

extern const TClasseArticleSTS<TArticleMEF> ClasseTArticleMEF;

namespace ArticleMEF {
void Initialiser();
}  // namespace ArticleMEF

}  // namespace zem
