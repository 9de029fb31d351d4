#include "exchange/stsweb/ArticleAcademie.h"

#include <memory>

#include "exchange/stsweb/ClasseArticleSTS.h"
#include "exchange/stsweb/ImportExport.h"
#include "model/relations/WinEtablissement.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesAcademie[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"Libelle", "string", tkLString, nullptr, 1},
    {"NumeroEtablissement", "Cardinal", tkInteger, nullptr, 2},
};

}  // namespace

const TClasseArticleDe<TArticleAcademie> ClasseTArticleAcademie{
    "TArticleAcademie", &ClasseTArticleImportExport, ProprietesAcademie, 3};

const TClasseArticle& TArticleAcademie::ClasseArticle() const { return ClasseTArticleAcademie; }

PErreurStatut TArticleAcademie::Convertir(int numeroChamp, const std::string& texte) {
  switch (numeroChamp) {
    case 0: SetCode(texte); return nullptr;
    case 1: SetLibelle(texte); return nullptr;
    default:
      return std::make_unique<TErreurStatut>(
          "TArticleAcademie.Convertir : Champ inconnu !",
          TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
  }
}

PErreurStatut TArticleAcademie::LierAuParent() {
  // Numero answers 2147483647 for a parent standing for no row.
  if (Parent) SetNumeroEtablissement(Parent->Numero());
  return nullptr;
}

PErreurStatut TArticleAcademie::Transferer() {
  std::uint32_t etablissement = 0;
  // The setter cuts the name to the field's 30 characters, keeps the store's
  // position and goes through the change protocol: the change is reported
  // and the base marked modified.
  if (NumeroAssocie(NumeroTableEtablissements, NumeroEtablissement(), etablissement) &&
      WinEtablissement::ExisteEtablissement(etablissement) &&
      WinEtablissement::ModifierAcademieEtablissement(etablissement, Libelle()))
    return nullptr;
  return ErreurTransfert();
}

namespace ArticleAcademie {

void Initialiser() {
  ImportExport::EnregistrerKind(2, "TTableImportExportAcademie", ClasseTArticleAcademie, 3, true, false);
}

}  // namespace ArticleAcademie

}  // namespace zem
