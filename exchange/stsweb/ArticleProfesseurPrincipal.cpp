/*
 * Describes the rows that name an individual as principal teacher of a class between two dates,
 * and fills them as the file is read. Convertir handles the values taken from the text, while
 * LierAuParent supplies the individual from the parent row. The index joins individual, class code
 * and start date, so one individual may have several classes or periods.
 */
#include "exchange/stsweb/ArticleProfesseurPrincipal.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesProfesseurPrincipal[] = {
    {"NumeroIndividu", "Cardinal", tkInteger, nullptr, 0},
    {"CodeStructure", "string", tkLString, nullptr, 1},
    {"DateDebut", "TDateTime", tkFloat, nullptr, 2},
    {"DateFin", "TDateTime", tkFloat, nullptr, 3},
};

}  // namespace

const TClasseArticleSTS<TArticleProfesseurPrincipal> ClasseTArticleProfesseurPrincipal{
    "TArticleProfesseurPrincipal",
    ProprietesProfesseurPrincipal,
    4,
    "CodeIndividuStructure",
    {TArticleProfesseurPrincipal::ChampNumeroIndividu,
     TArticleProfesseurPrincipal::ChampCodeStructure, TArticleProfesseurPrincipal::ChampDateDebut}};

const TClasseArticle& TArticleProfesseurPrincipal::ClasseArticle() const {
  return ClasseTArticleProfesseurPrincipal;
}

// The class code loses only its trailing blanks; leading ones stay part of it. Dates go through
// the STS conversion, the rest through the general one.
PErreurStatut TArticleProfesseurPrincipal::Convertir(int numeroChamp, const std::string& texte) {
  switch (numeroChamp) {
    case ChampCodeStructure:
      EcrireChaine(numeroChamp, ImportExport::SansBlancsFinaux(texte));
      return nullptr;
    case ChampDateDebut:
    case ChampDateFin:
      return TArticleSTS::Convertir(numeroChamp, texte);
    default:
      return TArticleImportExport::Convertir(numeroChamp, texte);
  }
}

PErreurStatut TArticleProfesseurPrincipal::LierAuParent() {
  // The number is set to AucuneLigne before the parent is tested, so a row refused for want of a
  // parent refers to no individual.
  EcrireCardinal(ChampNumeroIndividu, AucuneLigne);
  if (!Parent) return ErreurLienParent();
  EcrireCardinal(ChampNumeroIndividu, Parent->Numero());
  return nullptr;
}

namespace ArticleProfesseurPrincipal {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportSTS>(20, "TTableImportExportProfesseurPrincipal",
                                                       ClasseTArticleProfesseurPrincipal, 14, true,
                                                       false);
}

}  // namespace ArticleProfesseurPrincipal

}  // namespace zem
