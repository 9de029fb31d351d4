/*
 * Moves the AHE types between the file's rows and the base's AHEs, both ways. On import, a mode 3
 * run first clears the file's mark, then each row inserts or finds its AHE and ties its number to
 * the row. On export, the marked AHEs that have a code become rows. Both ways work through
 * WinAHE's shared buffer and current position, so the order of calls matters.
 */
#include "exchange/stsweb/ArticleTypeAHE.h"

#include "framework/ShortString.h"
#include "model/resources/WinAHE.h"
#include "store/Traces.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesTypeAHE[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};

}  // namespace

const TClasseArticleSTS<TArticleTypeAHE> ClasseTArticleTypeAHE{
    "TArticleTypeAHE",
    ProprietesTypeAHE,
    3,
    "TypeAHEParCode",
    {TArticleTypeAHE::ChampCode, TArticleTypeAHE::ChampLibelleCourt}};

const TClasseArticle& TArticleTypeAHE::ClasseArticle() const { return ClasseTArticleTypeAHE; }

void TArticleTypeAHE::GetCode(std::string& texte) { texte = LireChaine(ChampCode); }

PErreurStatut TArticleTypeAHE::Transferer() {
  TAHE& a = *WinAHE::Unite().Tampon();
  WinAHE::InitialiserAHE(a);
  a.Code = LireChaine(ChampCode);
  a.Libelle = LireChaine(ChampLibelleCourt);
  a.LibelleLong = LireChaine(ChampLibelleLong);
  a.Genre = WinAHE::GenreEtablissement;
  a.DepuisGEP = true;
  // Insertion is tried first and the search runs only after a refusal. An AHE found this way keeps
  // its long label: only its mark and its kind are brought into line.
  if (!WinAHE::InsererAHECourant()) {
    if (!WinAHE::AllerAuAHEDeCodeLibelle(LireChaine(ChampCode), LireChaine(ChampLibelleCourt)))
      return ErreurTransfert();
    if (!WinAHE::DepuisGEPAHECourant() && !WinAHE::ModifierDepuisGEPAHECourant(true))
      return ErreurTransfert();
    if (WinAHE::GenreAHECourant() != WinAHE::GenreEtablissement &&
        !WinAHE::ModifierGenreAHECourant(WinAHE::GenreEtablissement))
      return ErreurTransfert();
  }
  // Inserted or found, the AHE is the current one here, so one association serves both paths.
  Associer(WinAHE::Unite().NumeroCourant());
  return nullptr;
}

PErreurStatut TTableImportExportTypeAHE::PreparerTransfert(TImportExport& importExport) {
  if (importExport.Mode != 3) return nullptr;
  // The AHEs are listed first and unmarked afterwards, so that no mark changes during the walk.
  TListeNumeros liste;
  WinAHE::ParcourirAHEs(0, [&] { return WinAHE::AjouterAHECourant(liste); });
  WinAHE::ModifierDepuisGEPAHEs(liste, false);
  return nullptr;
}

PErreurStatut TTableImportExportTypeAHE::PreparerExport(TImportExport& importExport) {
  WinAHE::ParcourirAHEs(0, [&] {
    importExport.Progresser();
    const TAHE& a = *WinAHE::Unite().Tampon();
    if (!a.DepuisGEP || a.Code.str().empty()) return false;
    const std::uint32_t ahe = WinAHE::Unite().NumeroCourant();
    // Copied because a refers to the shared buffer: the row is filled from these texts, whatever
    // the buffer holds by then.
    const std::string code = a.Code.str(), libelle = a.Libelle.str(),
                      libelleLong = a.LibelleLong.str();
    // A row the table refuses is left out, its status with it.
    PErreurStatut statut;
    const std::uint32_t ligne = AjouterLigne(
        [&](TArticle& r) {
          r.EcrireChaine(TArticleTypeAHE::ChampCode, code);
          r.EcrireChaine(TArticleTypeAHE::ChampLibelleCourt, libelle);
          r.EcrireChaine(TArticleTypeAHE::ChampLibelleLong, libelleLong);
        },
        statut);
    if (ligne != AucuneLigne) AssocierNumero(ahe, ligne);
    return false;
  });
  return nullptr;
}

namespace ArticleTypeAHE {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportTypeAHE>(5, "TTableImportExportTypeAHE",
                                                           ClasseTArticleTypeAHE, 4, true, true);
}

}  // namespace ArticleTypeAHE

}  // namespace zem
