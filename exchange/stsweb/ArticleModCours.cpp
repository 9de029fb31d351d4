/*
 * Turns course mode rows into imported course modes, and the base's course modes back into rows.
 * Transferer creates or finds the imported mode of the code, brings its co-teaching flag up to
 * date and associates the row with it. PreparerExport first looks up the imported mode behind
 * "CG", then walks the base's modes and uses it for those that have none of their own.
 */
#include "exchange/stsweb/ArticleModCours.h"

#include "exchange/gep/tables/WinModaliteGEP.h"
#include "model/resources/WinModalite.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesModCours[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
    {"CoEnseignement", "Boolean", tkEnumeration, nullptr, 3},
};

}  // namespace

const TClasseArticleSTS<TArticleModCours> ClasseTArticleModCours{
    "TArticleModCours", ProprietesModCours, 4, "CodeModCours", {TArticleModCours::ChampCode}};

const TClasseArticle& TArticleModCours::ClasseArticle() const { return ClasseTArticleModCours; }

PErreurStatut TArticleModCours::Transferer() {
  namespace M = WinModaliteGEP;
  // Creation and search both use the code cut to two characters: "ABC" and "ABD" both become "AB"
  // and end on one imported mode. An empty code stays empty.
  const std::string code = LireChaine(ChampCode).substr(0, 2);
  const bool coEns = LireBooleen(ChampCoEnseignement);
  // One imported mode per code, with the co-teaching the file gives last.
  if (!M::CreerModaliteGEP(code) && !M::AllerALaModaliteGEPDeCode(code)) return ErreurTransfert();
  if (M::Unite().Tampon()->CoEns != coEns && !M::ModifierCoEnsModaliteGEPCourante(coEns))
    return ErreurTransfert();
  Associer(M::Unite().NumeroCourant());
  return nullptr;
}

PErreurStatut TTableImportExportModCours::PreparerExport(TImportExport& importExport) {
  std::uint32_t gepCG = 0;
  // Looking up "CG" moves the current mode, so its number is kept and gone back to; 0 means there
  // was none to restore.
  const std::uint32_t position = WinModalite::Unite().NumeroCourant();
  if (WinModalite::AllerALaModaliteDeCode("CG")) gepCG = WinModalite::ModaliteGEPModaliteCourante();
  if (position != 0) WinModalite::AllerALaModalite(position);
  PErreurStatut statut;
  WinModalite::ParcourirModalites(0, [&] {
    importExport.Progresser();
    std::uint32_t gep = WinModalite::ModaliteGEPModaliteCourante();
    if (gep == 0) gep = gepCG;
    // Still 0 here means that neither the mode nor "CG" has an imported mode: no row is made.
    if (gep == 0) return false;
    // Si may give null; that case and an empty code both leave the mode out.
    const TModaliteGEP* modalite = WinModaliteGEP::Unite().Vue().Si(gep);
    const std::string texte = modalite ? modalite->Code.str() : std::string();
    if (texte.empty()) return false;
    const std::uint32_t ligne =
        AjouterLigne([&](TArticle& a) { a.EcrireChaine(TArticleModCours::ChampCode, texte); },
                     statut, ClasseTArticleModCours.NumeroIndex);
    if (ligne != AucuneLigne) AssocierNumero(WinModalite::Unite().NumeroCourant(), ligne);
    return false;
  });
  return statut;
}

namespace ArticleModCours {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportModCours>(14, "TTableImportExportModCours",
                                                            ClasseTArticleModCours, 8, true, true);
}

}  // namespace ArticleModCours

}  // namespace zem
