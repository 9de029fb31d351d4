/*
 * Carries subjects both ways, but not between the same tables. Transferer builds an imported
 * subject in the WinMatiereGEP buffer, inserts it and associates the row with it. PreparerExport
 * walks the base's own subjects, looks up the imported subject paired with each for the run's
 * establishment, and makes a row that holds only the code.
 */
#include "exchange/stsweb/ArticleMatiere.h"

#include "model/relations/WinEtablissement.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesMatiere[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"CodeGestion", "string", tkLString, nullptr, 1},
    {"LibelleCourt", "string", tkLString, nullptr, 2},
    {"LibelleLong", "string", tkLString, nullptr, 3},
    {"LibelleEdition", "string", tkLString, nullptr, 4},
};

}  // namespace

const TClasseArticleSTS<TArticleMatiere> ClasseTArticleMatiere{
    "TArticleMatiere", ProprietesMatiere, 5, "MatiereParCode", {TArticleMatiere::ChampCode}};

const TClasseArticle& TArticleMatiere::ClasseArticle() const { return ClasseTArticleMatiere; }

PErreurStatut TArticleMatiere::Transferer() {
  TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(m);
  m.Matricule = LireChaine(ChampCode);
  // Only the management code and the short label lose the blanks around them; the code and the
  // long label are stored as read.
  m.Code = ImportExport::SansBlancsAutour(LireChaine(ChampCodeGestion));
  m.Libelle = ImportExport::SansBlancsAutour(LireChaine(ChampLibelleCourt));
  m.LibelleLong = LireChaine(ChampLibelleLong);
  m.Etablissement = EtablissementDuRun();
  // A refused insertion is an error at once: no existing subject is looked up in its place.
  if (!WinMatiereGEP::InsererMatiereGEPCourante()) return ErreurTransfert();
  Associer(WinMatiereGEP::Unite().NumeroCourant());
  return nullptr;
}

PErreurStatut TTableImportExportMatiere::PreparerExport(TImportExport& importExport) {
  PErreurStatut statut;
  WinMatiere::ParcourirMatieres(0, [&] {
    importExport.Progresser();
    if (WinMatiere::EstMatiereParDefaut()) return false;
    const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
    const std::uint32_t gep =
        WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(matiere, importExport.Etablissement);
    // A subject paired with no imported subject has no code to give, so it gets no row.
    if (gep == 0) return false;
    const std::string matricule = WinMatiereGEP::MatriculeMatiereGEP(gep);
    statut.reset();
    const std::uint32_t ligne =
        AjouterLigne([&](TArticle& a) { a.EcrireChaine(TArticleMatiere::ChampCode, matricule); },
                     statut, ClasseTArticleMatiere.NumeroIndex);
    // The row is tied to the base subject, not to the imported one, so a later lookup must start
    // from the base's number.
    if (ligne != AucuneLigne) AssocierNumero(matiere, ligne);
    return false;
  });
  return statut;
}

namespace ArticleMatiere {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportMatiere>(6, "TTableImportExportMatiere",
                                                           ClasseTArticleMatiere, 10, true, true);
}

}  // namespace ArticleMatiere

}  // namespace zem
