/*
 * Turns group rows into imported groups of the base, and gives their fields as text for an export.
 * Transferer fills the group unit's shared buffer, inserts it, then associates the row with the
 * group that has become current, so those steps must keep their order.
 */
#include "exchange/stsweb/ArticleGroupe.h"

#include "exchange/objectmodel/ConversionImportExport.h"
#include "model/relations/WinGroupeGEP.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesGroupe[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"LibelleLong", "string", tkLString, nullptr, 1},
    {"EffectifPrevu", "Cardinal", tkInteger, nullptr, 2},
    {"EffectifCalcule", "Cardinal", tkInteger, nullptr, 3},
    {"EffectifMax", "Cardinal", tkInteger, nullptr, 4},
    {"NumeroContrat", "Cardinal", tkInteger, nullptr, 5},
};

}  // namespace

const TClasseArticleSTS<TArticleGroupe> ClasseTArticleGroupe{
    "TArticleGroupe", ProprietesGroupe, 6, "GroupeParCode", {TArticleGroupe::ChampCode}};

const TClasseArticle& TArticleGroupe::ClasseArticle() const { return ClasseTArticleGroupe; }

PErreurStatut TArticleGroupe::GetValeurAttribut(int numeroChamp, std::string& texte) {
  switch (numeroChamp) {
    case ChampCode:
    case ChampLibelleLong:
      texte = LireChaine(numeroChamp);
      return nullptr;
    case ChampEffectifPrevu:
    case ChampEffectifMax:
      // The bounds 0 and 99 apply to the text alone; the field keeps its full count.
      texte = TConversionImportExport::EntierVersTexte(LireCardinal(numeroChamp), 0, 99);
      return nullptr;
    case ChampNumeroContrat: {
      PErreurStatut statut;
      // The contract is given as its code from table 9. Outside a run the text is empty and no
      // error is returned.
      texte = ImportExport ? ImportExport::NumeroArticleVersCle(LireCardinal(numeroChamp), 9,
                                                                statut, *ImportExport)
                           : std::string();
      return statut;
    }
    default:
      return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
  }
}

// Row number 0 stands for no contract, which makes it the default value.
bool TArticleGroupe::EstValeurParDefautParNumeroChamp(int numeroChamp) {
  return numeroChamp == ChampNumeroContrat && LireCardinal(ChampNumeroContrat) == 0;
}

PErreurStatut TArticleGroupe::Transferer() {
  TGroupeGEP& g = *WinGroupeGEP::Unite().Tampon();
  // The buffer is reset before it is filled, so nothing from the group handled before stays in the
  // fields not set below.
  WinGroupeGEP::InitialiserGroupeGEP(g);
  g.Nom = LireChaine(ChampCode);
  g.Effectif = Effectif(ChampEffectifPrevu, ChampEffectifCalcule);
  g.Etablissement = EtablissementDuRun();
  // With no contract the field keeps the value the reset gave it.
  if (const std::uint32_t contrat = Contrat()) g.Contrat = contrat;
  if (!WinGroupeGEP::InsererGroupeGEPCourant()) return ErreurTransfert();
  // Reached only once the insertion is accepted: a refused group leaves the row without an
  // association.
  Associer(WinGroupeGEP::Unite().NumeroCourant());
  return nullptr;
}

namespace ArticleGroupe {

void Initialiser() {
  ImportExport::EnregistrerKind(18, "TTableImportExportGroupe", ClasseTArticleGroupe, 16, true,
                                true);
}

}  // namespace ArticleGroupe

}  // namespace zem
