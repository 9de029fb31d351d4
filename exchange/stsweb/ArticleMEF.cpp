/*
 * Turns the formations read from the file into imported formations. Convertir resolves the
 * MEFSTAT4 code to a row of table 6, and Transferer reads that row back to copy its code into the
 * formation. The number of the formation, new or already present, is then associated with the row
 * for the records that refer to it.
 */
#include "exchange/stsweb/ArticleMEF.h"

#include "exchange/gep/tables/WinMEFGEP.h"
#include "framework/ShortString.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesMEF[] = {
    {"Code", "string", tkLString, nullptr, 0},
    {"Formation", "string", tkLString, nullptr, 1},
    {"Specialite", "string", tkLString, nullptr, 2},
    {"LibelleLong", "string", tkLString, nullptr, 3},
    {"LibelleEdition", "string", tkLString, nullptr, 4},
    {"Mefstat11", "string", tkLString, nullptr, 5},
    {"NumeroMefstat4", "Cardinal", tkInteger, nullptr, 6},
};

}  // namespace

const TClasseArticleSTS<TArticleMEF> ClasseTArticleMEF{
    "TArticleMEF", ProprietesMEF, 7, "MEFParCode", {TArticleMEF::ChampCode}};

const TClasseArticle& TArticleMEF::ClasseArticle() const { return ClasseTArticleMEF; }

PErreurStatut TArticleMEF::Convertir(int numeroChamp, const std::string& texte) {
  // The false lets a formation be read even when its MEFSTAT4 code is not in the file.
  if (numeroChamp == ChampNumeroMefstat4) return ConvertirCode(numeroChamp, texte, 6, false);
  return TArticleSTS::Convertir(numeroChamp, texte);
}

PErreurStatut TArticleMEF::Transferer() {
  namespace M = WinMEFGEP;
  TMEFGEP& m = *M::Unite().Tampon();
  M::InitialiserMEFGEP(m);
  m.Matricule = LireChaine(ChampCode);
  m.Code = LireChaine(ChampFormation);
  m.Code2 = LireChaine(ChampSpecialite);
  m.Libelle = LireChaine(ChampLibelleEdition);
  m.LibelleLong = LireChaine(ChampLibelleLong);
  if (TTableImportExport* t = Table(6)) {
    const std::uint32_t n = LireCardinal(ChampNumeroMefstat4);
    // Both zero and AucuneLigne mean no MEFSTAT4, and the formation then goes in without that
    // code.
    if (n != 0 && n != AucuneLigne)
      if (TArticle* mefstat4 = t->Article(n)) m.CodeMEFStat4 = mefstat4->LireChaine(0);
  }
  // The insert is tried first; if it is refused, the formation is sought by its two codes, held to
  // six and five characters. Either way the formation is the current one when its number is
  // associated below.
  if (!M::InsererMEFGEPCourant() &&
      !M::AllerAuMEFGEPDeCode(ShortString<6>(LireChaine(ChampFormation)).str(),
                              ShortString<5>(LireChaine(ChampSpecialite)).str()))
    return ErreurTransfert();
  Associer(M::Unite().NumeroCourant());
  return nullptr;
}

namespace ArticleMEF {

void Initialiser() {
  ImportExport::EnregistrerKind(7, "TTableImportExportMEF", ClasseTArticleMEF, 11, true, false);
}

}  // namespace ArticleMEF

}  // namespace zem
