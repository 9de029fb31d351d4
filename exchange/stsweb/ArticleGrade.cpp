#include "exchange/stsweb/ArticleGrade.h"

#include "exchange/gep/import/GEPStruc.h"
#include "framework/ShortString.h"
#include "model/resources/WinGrade.h"
#include "store/Xi.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesGrade[] = {
    {"Code", "string", tkLString, nullptr, 0},
};

}  // namespace

const TClasseArticleSTS<TArticleGrade> ClasseTArticleGrade{
    "TArticleGrade", ProprietesGrade, 1, "GradeParCode", {TArticleGrade::ChampCode}};

const TClasseArticle& TArticleGrade::ClasseArticle() const { return ClasseTArticleGrade; }

bool TArticleGrade::ChercherOuCreerGrade() {
  const std::string libelle = ShortString<25>(LireChaine(ChampCode)).str();
  return WinGrade::CreerGrade(libelle) || WinGrade::AllerAuGradeDeLibelle(libelle);
}

void TArticleGrade::NoterDansStockGEP() {
  // The GEP conversion finds an individual's grade through the national
  // layer's grades store, by the grade's row: it is noted there whatever
  // becomes of the base's grade.
  void* stock = GEPStruc::StockGEP(GEPStruc::TStockGEP::Grades);
  if (!stock) return;
  auto* grade = static_cast<GEPStruc::TGradeGEP*>(stock);
  *grade = GEPStruc::TGradeGEP{};
  grade->Libelle = LireChaine(ChampCode);
  grade->Code = static_cast<std::int32_t>(Numero());
  // A row noted already (by an individual naming it) is refused as it is.
  Xi::Inserer(stock);
}

PErreurStatut TArticleGrade::Transferer() {
  NoterDansStockGEP();
  if (!ChercherOuCreerGrade()) return ErreurTransfert();
  Associer(WinGrade::Unite().NumeroCourant());
  return nullptr;
}

namespace ArticleGrade {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportSTS>(9, "TTableImportExportGrade",
                                                       ClasseTArticleGrade, 21, true, false);
}

}  // namespace ArticleGrade

}  // namespace zem
