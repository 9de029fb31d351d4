/*
 * Reads MEFSTAT4 rows into the imported MEFSTAT4 records and, the other way, turns those records
 * into rows. Transferer fills the buffer of the WinMEFStat4GEP unit, inserts it or falls back on
 * the record that has the code, then associates the row with that record's number. PreparerExport
 * walks the records and ties each row it makes to the number of its record. Both work on the
 * unit's current record, so the order of calls counts.
 */
#include "exchange/stsweb/ArticleMEFSTAT4.h"

#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "framework/ShortString.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesMEFSTAT4[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
    {"IndemnitePP", "Boolean", tkEnumeration, nullptr, 3},
};

}  // namespace

const TClasseArticleSTS<TArticleMEFSTAT4> ClasseTArticleMEFSTAT4{
    "TArticleMEFSTAT4", ProprietesMEFSTAT4, 4, "MEFSTAT4ParCode", {TArticleMEFSTAT4::ChampCode}};

const TClasseArticle& TArticleMEFSTAT4::ClasseArticle() const { return ClasseTArticleMEFSTAT4; }

PErreurStatut TArticleMEFSTAT4::Transferer() {
  namespace M = WinMEFStat4GEP;
  TMEFStat4GEP& m = *M::Unite().Tampon();
  M::InitialiserMEFStat4GEP(m);
  m.Code = LireChaine(ChampCode);
  m.IndemnitePP = LireBooleen(ChampIndemnitePP);
  if (!M::InsererMEFStat4GEPCourant()) {
    // A refused insertion leads to a search by code; only when that finds nothing is the refusal
    // an error.
    if (!M::AllerAuMEFStat4GEPDeCode(ShortString<4>(LireChaine(ChampCode)).str()))
      return ErreurTransfert();
    // The search changes the current record, so the flag is read from the buffer again. Rows
    // giving false then true for one code leave true.
    if (M::Unite().Tampon()->IndemnitePP != LireBooleen(ChampIndemnitePP) &&
        !M::ModifierIndemnitePPMEFStat4GEPCourant(LireBooleen(ChampIndemnitePP)))
      return ErreurTransfert();
  }
  Associer(M::Unite().NumeroCourant());
  return nullptr;
}

PErreurStatut TTableImportExportMEFStat4::PreparerExport(TImportExport& importExport) {
  PErreurStatut statut;
  WinMEFStat4GEP::ParcourirMEFStat4GEP(0, [&] {
    importExport.Progresser();
    const TMEFStat4GEP m = *WinMEFStat4GEP::Unite().Tampon();
    statut.reset();
    const std::uint32_t ligne = AjouterLigne(
        [&](TArticle& a) {
          a.EcrireChaine(TArticleMEFSTAT4::ChampCode, m.Code.str());
          a.EcrireBooleen(TArticleMEFSTAT4::ChampIndemnitePP, m.IndemnitePP);
        },
        statut);
    if (ligne != AucuneLigne) AssocierNumero(WinMEFStat4GEP::Unite().NumeroCourant(), ligne);
    return false;
  });
  return statut;
}

namespace ArticleMEFSTAT4 {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportMEFStat4>(11, "TTableImportExportMEFStat4",
                                                            ClasseTArticleMEFSTAT4, 6, true, true);
}

}  // namespace ArticleMEFSTAT4

}  // namespace zem
