#pragma once
// The divisions a group of the national staff-and-services file draws its
// pupils from: each makes the part of that division which belongs to the
// group ("<division> <group>", 16 characters), linked to both; exported,
// the memberships of a group are gathered by division, their head counts
// summed.

#include <cstdint>
#include <functional>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleDivisionAppartenance : public TArticleSTS {
 public:
  enum : int {
    ChampNumeroDivision = 0,
    ChampNumeroGroupe,
    ChampEffectifPrevu,
    ChampEffectifCalcule
  };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int numeroChamp, const std::string& texte) override;
  PErreurStatut LierAuParent() override;
  PErreurStatut GetValeurAttribut(int numeroChamp, std::string& texte) override;
  void GetCode(std::string& texte) override { texte.clear(); }
  void PreparerRechercheParCode(const std::string&, int&) override {}
  PErreurStatut Transferer() override;
};

class TTableImportExportDivisionAppartenance : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  // The membership of that group row in that division row: made with the
  // head count, or, when there already, its head count grown by it.
  PErreurStatut AjouterAppartenance(std::uint32_t groupe, std::uint32_t division,
                                    std::uint32_t effectif);
  // The membership rows of a group row, in division order.
  void ListerEnfants(TArticle* articleParent, TListeArticles& liste) override;
};

extern const TClasseArticleSTS<TArticleDivisionAppartenance> ClasseTArticleDivisionAppartenance;

namespace ArticleDivisionAppartenance {

void Initialiser();

}  // namespace ArticleDivisionAppartenance

}  // namespace zem
