/*
 * Moves contracts both ways between the file and the base. Transferer creates or finds the base
 * contract of a row and associates the two; divisions later look up that association under the
 * number 9, which is the one registered here. PreparerExport adds a row holding just the code for
 * each contract that has one.
 */
#include "exchange/stsweb/ArticleContrat.h"

#include "framework/ShortString.h"
#include "model/resources/WinContrat.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesContrat[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"CodeGestion", "string", tkLString, nullptr, 1},
    {"LibelleCourt", "string", tkLString, nullptr, 2},
    {"LibelleLong", "string", tkLString, nullptr, 3},
};

}  // namespace

const TClasseArticleSTS<TArticleContrat> ClasseTArticleContrat{
    "TArticleContrat", ProprietesContrat, 4, "ContratParCode", {TArticleContrat::ChampCode}};

const TClasseArticle& TArticleContrat::ClasseArticle() const { return ClasseTArticleContrat; }

PErreurStatut TArticleContrat::Transferer() {
  // The unit's buffer is the record that gets inserted, so it is reset first to keep values of an
  // earlier contract out of it.
  TContrat& c = *WinContrat::Unite().Tampon();
  WinContrat::InitialiserContrat(c);
  c.Code = LireChaine(ChampCode);
  c.CodeGestion = LireChaine(ChampCodeGestion);
  c.LabelCourt = LireChaine(ChampLibelleCourt);
  c.LabelLong = LireChaine(ChampLibelleLong);
  // When the insertion is refused, the contract already bearing the code is made current instead,
  // and its labels are not touched. The transfer fails if neither works.
  if (!WinContrat::InsererContratCourant() &&
      !WinContrat::AllerAuContratDeCode(ShortString<1>(LireChaine(ChampCode)).str()))
    return ErreurTransfert();
  Associer(WinContrat::Unite().NumeroCourant());
  return nullptr;
}

PErreurStatut TTableImportExportContrat::PreparerExport(TImportExport& importExport) {
  PErreurStatut statut;
  WinContrat::ParcourirContrats(0, [&] {
    importExport.Progresser();
    const std::string code = WinContrat::CodeContratCourant();
    if (code.empty()) return false;
    const std::uint32_t contrat = WinContrat::Unite().NumeroCourant();
    statut.reset();
    const std::uint32_t ligne = AjouterLigne(
        [&](TArticle& a) { a.EcrireChaine(TArticleContrat::ChampCode, code); }, statut);
    // A contract whose row could not be added gets no association, and the walk goes on with the
    // next one.
    if (ligne != AucuneLigne) AssocierNumero(contrat, ligne);
    return false;
  });
  return statut;
}

namespace ArticleContrat {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportContrat>(15, "TTableImportExportContrat",
                                                           ClasseTArticleContrat, 9, true, true);
}

}  // namespace ArticleContrat

}  // namespace zem
