#include "exchange/stsweb/ArticleGrade.h"

#include "framework/ShortString.h"
#include "model/resources/WinGrade.h"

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

PErreurStatut TArticleGrade::Transferer() {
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
