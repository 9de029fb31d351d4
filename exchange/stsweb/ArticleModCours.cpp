#include "exchange/stsweb/ArticleModCours.h"

#include "framework/Crochets.h"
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
  const auto& enregistrer = ArticleModCours::Services.EnregistrerModaliteGEP;
  const std::uint32_t numero = enregistrer ? enregistrer(LireChaine(ChampCode).substr(0, 2),
                                                         LireBooleen(ChampCoEnseignement))
                                           : 0;
  if (numero == 0) return ErreurTransfert();
  Associer(numero);
  return nullptr;
}

PErreurStatut TTableImportExportModCours::PreparerExport(TImportExport& importExport) {
  std::uint32_t gepCG = 0;
  const std::uint32_t position = WinModalite::Unite().NumeroCourant();
  if (WinModalite::AllerALaModaliteDeCode("CG")) gepCG = WinModalite::ModaliteGEPModaliteCourante();
  if (position != 0) WinModalite::AllerALaModalite(position);
  PErreurStatut statut;
  WinModalite::ParcourirModalites(0, [&] {
    importExport.Progresser();
    std::uint32_t gep = WinModalite::ModaliteGEPModaliteCourante();
    if (gep == 0) gep = gepCG;
    if (gep == 0) return false;
    const auto& code = ArticleModCours::Services.CodeModaliteGEP;
    const std::string texte = code ? code(gep) : std::string();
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
  Crochets::Declarer("ArticleModCours::Services", "zem_exchange_stsweb", Services,
                     {ZEM_CROCHET_PROVISOIRE(TServicesModaliteGEP, EnregistrerModaliteGEP),
                      ZEM_CROCHET_PROVISOIRE(TServicesModaliteGEP, CodeModaliteGEP)});
  Services = {};
  ImportExport::EnregistrerKind<TTableImportExportModCours>(14, "TTableImportExportModCours",
                                                            ClasseTArticleModCours, 8, true, true);
}

}  // namespace ArticleModCours

}  // namespace zem
