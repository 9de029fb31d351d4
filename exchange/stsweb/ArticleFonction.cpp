/*
 * Ties each function code to a staff function of the base on import, and on export fills the table
 * from the functions of the GEP teachers. Transferer needs ChercherOuCreerFonction to succeed
 * first, because it then associates the row with whichever function is current.
 */
#include "exchange/stsweb/ArticleFonction.h"

#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "framework/ShortString.h"
#include "model/resources/WinFonctionProf.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesFonction[] = {
    {"Code", "string", tkLString, nullptr, 0},
};

}  // namespace

const TClasseArticleSTS<TArticleFonction> ClasseTArticleFonction{
    "TArticleFonction", ProprietesFonction, 1, "FonctionParCode", {TArticleFonction::ChampCode}};

const TClasseArticle& TArticleFonction::ClasseArticle() const { return ClasseTArticleFonction; }

bool TArticleFonction::ChercherOuCreerFonction() {
  // Only the label sent to the base is cut; the row keeps its whole code. Two codes with the same
  // first 25 characters therefore reach the same function.
  const std::string libelle = ShortString<25>(LireChaine(ChampCode)).str();
  // Creation is tried first, and the search by label runs only when creation is refused.
  return WinFonctionProf::CreerFonctionProf(libelle) ||
         WinFonctionProf::AllerALaFonctionProfDeLibelle(libelle);
}

PErreurStatut TArticleFonction::Transferer() {
  if (!ChercherOuCreerFonction()) return ErreurTransfert();
  Associer(WinFonctionProf::Unite().NumeroCourant());
  return nullptr;
}

PErreurStatut TTableImportExportFonction::PreparerExport(TImportExport& importExport) {
  PErreurStatut statut;
  WinProfesseurGEP::ParcourirProfesseursGEP(0, [&] {
    importExport.Progresser();
    statut.reset();
    ImportExport::CleVersNumeroArticle(WinProfesseurGEP::FonctionProfesseurGEPCourant(),
                                       NumeroTable, true, false, importExport, statut);
    return false;
  });
  return statut;
}

namespace ArticleFonction {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportFonction>(8, "TTableImportExportFonction",
                                                            ClasseTArticleFonction, 20, true, true);
}

}  // namespace ArticleFonction

}  // namespace zem
