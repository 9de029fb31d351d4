/*
 * Links formations to the structures they are read under. LierAuParent takes the structure and its
 * nature from the parent, Convertir fills the formation and the head counts, and Transferer
 * creates the relation between division and formation and adds to the formation's count.
 * Structures and formations must have been transferred before, since their base numbers come from
 * tables 15 and 11.
 */
#include "exchange/stsweb/ArticleMEFAppartenance.h"

#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/stsweb/ArticleGroupe.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesMEFAppartenance[] = {
    {"NumeroMEF", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroStructure", "Cardinal", tkInteger, nullptr, 1},
    {"EstGroupe", "Boolean", tkEnumeration, nullptr, 2},
    {"EffectifPrevu", "Cardinal", tkInteger, nullptr, 3},
    {"EffectifCalcule", "Cardinal", tkInteger, nullptr, 4},
};

}  // namespace

// The group flag is part of the key because division row 3 and group row 3 are different
// structures with the same number.
const TClasseArticleSTS<TArticleMEFAppartenance> ClasseTArticleMEFAppartenance{
    "TArticleMEFAppartenance",
    ProprietesMEFAppartenance,
    5,
    "MEFAppartenanceParNumeroMEFEtNumeroStructureEtEstGroupe",
    {TArticleMEFAppartenance::ChampNumeroMEF, TArticleMEFAppartenance::ChampNumeroStructure,
     TArticleMEFAppartenance::ChampEstGroupe}};

const TClasseArticle& TArticleMEFAppartenance::ClasseArticle() const {
  return ClasseTArticleMEFAppartenance;
}

PErreurStatut TArticleMEFAppartenance::Convertir(int numeroChamp, const std::string& texte) {
  switch (numeroChamp) {
    case ChampNumeroMEF:
      // Unlike the MEFSTAT4 of a formation, this code is passed as required.
      return ConvertirCode(numeroChamp, texte, 11, true);
    case ChampEffectifPrevu:
    case ChampEffectifCalcule:
      return ConvertirEffectif(numeroChamp, texte);
    default:
      // The structure and the group flag end here as unknown fields: they come from the parent,
      // not from text.
      return TArticleImportExport::Convertir(numeroChamp, texte);
  }
}

PErreurStatut TArticleMEFAppartenance::LierAuParent() {
  if (!Parent) return ErreurLienParent();
  EcrireCardinal(ChampNumeroStructure, Parent->Numero());
  // The parent's type alone tells a group from a division.
  EcrireBooleen(ChampEstGroupe, dynamic_cast<TArticleGroupe*>(Parent) != nullptr);
  return nullptr;
}

PErreurStatut TArticleMEFAppartenance::Transferer() {
  // A group has no relation to create here, so its row is skipped without error.
  if (LireBooleen(ChampEstGroupe)) return nullptr;
  std::uint32_t division = 0, mef = 0;
  // The order matters: both numbers are resolved before the relation uses them, and the formation
  // is made current before its count is read and changed. A count of 50 with 24 more becomes 74.
  if (!Associe(15, ChampNumeroStructure, division) || !Associe(11, ChampNumeroMEF, mef) ||
      !WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(division, mef) ||
      !WinMEFGEP::AllerAuMEFGEP(mef) ||
      !WinMEFGEP::ModifierEffectifMEFGEPCourant(WinMEFGEP::Unite().Tampon()->Effectif +
                                                Effectif(ChampEffectifPrevu, ChampEffectifCalcule)))
    return ErreurTransfert();
  return nullptr;
}

namespace ArticleMEFAppartenance {

void Initialiser() {
  ImportExport::EnregistrerKind(23, "TTableImportExportMEFAppartenance",
                                ClasseTArticleMEFAppartenance, 18, true, false);
}

}  // namespace ArticleMEFAppartenance

}  // namespace zem
