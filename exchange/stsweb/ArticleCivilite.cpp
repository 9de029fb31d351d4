/*
 * Matches each civility row with a civility of the base and records the association, without
 * creating one.
 */
#include "exchange/stsweb/ArticleCivilite.h"

#include "framework/ShortString.h"
#include "model/resources/WinCivilite.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesCivilite[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};

}  // namespace

const TClasseArticleSTS<TArticleCivilite> ClasseTArticleCivilite{
    "TArticleCivilite", ProprietesCivilite, 3, "CiviliteParCode", {TArticleCivilite::ChampCode}};

const TClasseArticle& TArticleCivilite::ClasseArticle() const { return ClasseTArticleCivilite; }

PErreurStatut TArticleCivilite::Transferer() {
  // The search uses the short label, not the code, after passing it through a five-character short
  // string. A label the base lacks makes the row's transfer fail, and nothing is associated.
  if (!WinCivilite::AllerALaCiviliteDeLibelle(ShortString<5>(LireChaine(ChampLibelleCourt)).str()))
    return ErreurTransfert();
  Associer(WinCivilite::Unite().NumeroCourant());
  return nullptr;
}

namespace ArticleCivilite {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportSTS>(4, "TTableImportExportCivilite",
                                                       ClasseTArticleCivilite, 5, true, false);
}

}  // namespace ArticleCivilite

}  // namespace zem
