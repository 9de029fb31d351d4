/*
 * Imports divisions, and holds the field conversion and contract lookup they share with other
 * structures. Convertir reads the text of the file into a row, then Transferer builds the base
 * record in the unit's buffer, inserts it and associates it with the row. The association, under
 * the number 15, is what the memberships use later to find the division.
 */
#include "exchange/stsweb/ArticleDivision.h"

#include "model/resources/WinDivisionGEP.h"

namespace zem {

namespace {

// The order must follow the article's enum, since Convertir uses the field number as an index into
// this table.
const TInfoPropriete ProprietesDivision[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"LibelleLong", "string", tkLString, nullptr, 1},
    {"EffectifPrevu", "Cardinal", tkInteger, nullptr, 2},
    {"EffectifCalcule", "Cardinal", tkInteger, nullptr, 3},
    {"NumeroContrat", "Cardinal", tkInteger, nullptr, 4},
    {"Taux", "Double", tkFloat, nullptr, 5},
};

}  // namespace

PErreurStatut TArticleStructureSTS::Convertir(int numeroChamp, const std::string& texte) {
  if (numeroChamp == 0) {
    EcrireChaine(0, ImportExport::SansBlancsFinaux(texte));
    return nullptr;
  }
  // A contract the file lacks leaves the default one, with the warning.
  if (numeroChamp == ChampContrat()) return ConvertirCode(numeroChamp, texte, 9, false);
  const TClasseArticle& classe = ClasseArticle();
  // The remaining fields declared Cardinal are taken as head counts. The contract is declared
  // Cardinal too, so its test has to stay ahead of this one; the range check protects the table
  // access.
  if (numeroChamp > 0 && numeroChamp < classe.NombreProprietes &&
      std::string_view(classe.Proprietes[numeroChamp].NomDuType) == "Cardinal")
    return ConvertirEffectif(numeroChamp, texte);
  return TArticleSTS::Convertir(numeroChamp, texte);
}

std::uint32_t TArticleStructureSTS::Contrat() const {
  std::uint32_t contrat = 0;
  return Associe(9, ChampContrat(), contrat) ? contrat : 0;
}

const TClasseArticleSTS<TArticleDivision> ClasseTArticleDivision{
    "TArticleDivision", ProprietesDivision, 6, "DivisionParCode", {TArticleDivision::ChampCode}};

const TClasseArticle& TArticleDivision::ClasseArticle() const { return ClasseTArticleDivision; }

PErreurStatut TArticleDivision::GetValeurAttribut(int numeroChamp, std::string& texte) {
  if (numeroChamp != ChampCode) return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
  texte = LireChaine(ChampCode);
  return nullptr;
}

PErreurStatut TArticleDivision::Transferer() {
  TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
  WinDivisionGEP::InitialiserDivisionGEP(d);
  d.Nom = LireChaine(ChampCode);
  // Marks a whole division; the parts that memberships create from it have this set to true.
  d.Partie = false;
  d.Effectif = Effectif(ChampEffectifPrevu, ChampEffectifCalcule);
  d.Etablissement = EtablissementDuRun();
  // Without an associated contract, the value left by InitialiserDivisionGEP stays.
  if (const std::uint32_t contrat = Contrat()) d.Contrat = contrat;
  // A refused insertion is an error here; no existing division is looked up in its place.
  if (!WinDivisionGEP::InsererDivisionGEPCourante()) return ErreurTransfert();
  Associer(WinDivisionGEP::Unite().NumeroCourant());
  return nullptr;
}

namespace ArticleDivision {

void Initialiser() {
  ImportExport::EnregistrerKind(17, "TTableImportExportDivision", ClasseTArticleDivision, 15, true,
                                true);
}

}  // namespace ArticleDivision

}  // namespace zem
