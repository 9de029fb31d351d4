/*
 * Describes the placed courses as rows under their teacher and turns their fields into text for
 * the export. Rows hold the number of an alternation row, which GetValeurAttribut changes into
 * that row's key through the run's tables. ListerEnfants relies on the index starting with the
 * teacher's number to find a teacher's courses.
 */
#include "exchange/stsweb/ArticleCours.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesCours[] = {
    {"NumeroEnseignant", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroAlternance", "Cardinal", tkInteger, nullptr, 1},
    {"JourSemaine", "Cardinal", tkInteger, nullptr, 2},
    {"HeureDebut", "string", tkLString, nullptr, 3},
    {"Duree", "string", tkLString, nullptr, 4},
    {"CodeMatiereEtablissement", "string", tkLString, nullptr, 5},
    {"CodeSalle", "string", tkLString, nullptr, 6},
};

}  // namespace

// The teacher comes first so that one teacher's rows are contiguous; day and start then put them
// in order within that block.
const TClasseArticleSTS<TArticleCours> ClasseTArticleCours{
    "TArticleCours", ProprietesCours, 7, "IDX_CoursParEnseignantEtJourSemaineEtHeureDebut",
    {TArticleCours::ChampNumeroEnseignant, TArticleCours::ChampJourSemaine,
     TArticleCours::ChampHeureDebut}};

const TClasseArticle& TArticleCours::ClasseArticle() const { return ClasseTArticleCours; }

PErreurStatut TArticleCours::GetValeurAttribut(int numeroChamp, std::string& texte) {
  switch (numeroChamp) {
    case ChampNumeroAlternance: {
      PErreurStatut statut;
      // 27 is the number the alternations are registered under. An article not attached to a run
      // has no table to look in and gives an empty text.
      texte = ImportExport ? ImportExport::NumeroArticleVersCle(LireCardinal(numeroChamp), 27,
                                                                statut, *ImportExport)
                           : std::string();
      return statut;
    }
    case ChampJourSemaine:
      texte = std::to_string(LireCardinal(numeroChamp));
      return nullptr;
    case ChampHeureDebut:
    case ChampDuree:
      texte = LireChaine(numeroChamp);
      return nullptr;
    // Subject and room give an empty text whatever the row holds, which makes
    // EstValeurParDefautParNumeroChamp report both as default values.
    case ChampCodeMatiereEtablissement:
    case ChampCodeSalle:
      texte.clear();
      return nullptr;
    default:
      return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
  }
}

bool TArticleCours::EstValeurParDefautParNumeroChamp(int numeroChamp) {
  std::string texte;
  // A null status means the text was obtained, hence the negation before the test for emptiness.
  return (numeroChamp == ChampCodeMatiereEtablissement || numeroChamp == ChampCodeSalle) &&
         !GetValeurAttribut(numeroChamp, texte) && texte.empty();
}

void TTableImportExportCours::ListerEnfants(TArticle* articleParent, TListeArticles& liste) {
  ListerLignesDe(ClasseTArticleCours.NumeroIndex, TArticleCours::ChampNumeroEnseignant,
                 articleParent, liste);
}

namespace ArticleCours {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportCours>(29, "TTableImportExportCours",
                                                         ClasseTArticleCours, 29, false, true);
}

}  // namespace ArticleCours

}  // namespace zem
