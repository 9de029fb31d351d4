#pragma once
// The formations of the divisions of the national staff-and-services file:
// each links the imported division to its imported formation, whose head
// count grows by the membership's; a formation under a group is passed
// over.

#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleMEFAppartenance : public TArticleSTS {
 public:
  enum : int {
    ChampNumeroMEF = 0,
    ChampNumeroStructure,
    ChampEstGroupe,
    ChampEffectifPrevu,
    ChampEffectifCalcule
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  PErreurStatut LierAuParent() override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
  PErreurStatut Transferer() override;
};

extern const TClasseArticleSTS<TArticleMEFAppartenance> ClasseTArticleMEFAppartenance;

namespace ArticleMEFAppartenance {
void Initialiser();
}  // namespace ArticleMEFAppartenance

}  // namespace zem
