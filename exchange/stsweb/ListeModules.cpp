/*
 * Builds the list that describes the non-screen modules of the STS-Web exchange: the import/export
 * driver, the XML reader, the record kinds and the XML writer. An entry pairs a name with the
 * address of a start function, so calling ModulesSTSWeb starts nothing by itself; the work happens
 * when a caller runs the functions it was handed. XMLReader::Initialiser, for instance, registers
 * the text that the reader looks up by key when it refuses a file, so its entry has to be run
 * before a file is read.
 */
#include "exchange/stsweb/ListeModules.h"

#include "exchange/stsweb/ArticleARE.h"
#include "exchange/stsweb/ArticleAcademie.h"
#include "exchange/stsweb/ArticleAlternance.h"
#include "exchange/stsweb/ArticleAnneeScolaire.h"
#include "exchange/stsweb/ArticleCivilite.h"
#include "exchange/stsweb/ArticleContrat.h"
#include "exchange/stsweb/ArticleCours.h"
#include "exchange/stsweb/ArticleDivision.h"
#include "exchange/stsweb/ArticleDisciplineProfesseur.h"
#include "exchange/stsweb/ArticleDivisionAppartenance.h"
#include "exchange/stsweb/ArticleEnseignant.h"
#include "exchange/stsweb/ArticleFonction.h"
#include "exchange/stsweb/ArticleGrade.h"
#include "exchange/stsweb/ArticleGroupe.h"
#include "exchange/stsweb/ArticleHoraire.h"
#include "exchange/stsweb/ArticleIndemnite.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/stsweb/ArticleMEF.h"
#include "exchange/stsweb/ArticleMEFAppartenance.h"
#include "exchange/stsweb/ArticleMEFSTAT4.h"
#include "exchange/stsweb/ArticleMatiere.h"
#include "exchange/stsweb/ArticleModCours.h"
#include "exchange/stsweb/ArticleProfesseurPrincipal.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "exchange/stsweb/ArticleSemaine.h"
#include "exchange/stsweb/ArticleService.h"
#include "exchange/stsweb/ArticleTauxPonderation.h"
#include "exchange/stsweb/ArticleTypeAHE.h"
#include "exchange/stsweb/ArticleUAJ.h"
#include "exchange/stsweb/ClasseArticleSTS.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/XMLReader.h"
#include "exchange/stsweb/XMLWriter.h"

namespace zem {

// The vector is returned by value: a caller gets its own list and may reorder or extend it without
// touching anyone else's.
std::vector<Modules::TModule> ModulesSTSWeb() {
  // The third member is null throughout: these modules give no end function, unlike the screen
  // modules, which fill that place with their Finaliser. The name is plain text and the compiler
  // does not compare it with the function beside it; the "ClasseArticleSTS" entry, for one, runs a
  // second function of ImportExport, InitialiserKinds. A new record kind needs its include above
  // as well as its entry here, and the entries stay in the order written.
  return {
      {"ImportExport", &ImportExport::Initialiser, nullptr},
      {"XMLReader", &XMLReader::Initialiser, nullptr},
      {"ClasseArticleSTS", &ImportExport::InitialiserKinds, nullptr},
      {"ArticleUAJ", &ArticleUAJ::Initialiser, nullptr},
      {"ArticleAcademie", &ArticleAcademie::Initialiser, nullptr},
      {"ArticleAnneeScolaire", &ArticleAnneeScolaire::Initialiser, nullptr},
      {"ArticleMatiere", &ArticleMatiere::Initialiser, nullptr},
      {"ArticleModCours", &ArticleModCours::Initialiser, nullptr},
      {"ArticleProgramme", &ArticleProgramme::Initialiser, nullptr},
      {"ArticleMEFAppartenance", &ArticleMEFAppartenance::Initialiser, nullptr},
      {"ArticleMEF", &ArticleMEF::Initialiser, nullptr},
      {"ArticleMEFSTAT4", &ArticleMEFSTAT4::Initialiser, nullptr},
      {"ArticleDivisionAppartenance", &ArticleDivisionAppartenance::Initialiser, nullptr},
      {"ArticleGroupe", &ArticleGroupe::Initialiser, nullptr},
      {"ArticleDivision", &ArticleDivision::Initialiser, nullptr},
      {"ArticleTauxPonderation", &ArticleTauxPonderation::Initialiser, nullptr},
      {"ArticleFonction", &ArticleFonction::Initialiser, nullptr},
      {"ArticleGrade", &ArticleGrade::Initialiser, nullptr},
      {"ArticleTypeAHE", &ArticleTypeAHE::Initialiser, nullptr},
      {"ArticleContrat", &ArticleContrat::Initialiser, nullptr},
      {"ArticleCivilite", &ArticleCivilite::Initialiser, nullptr},
      {"ArticleIndividu", &ArticleIndividu::Initialiser, nullptr},
      {"ArticleEnseignant", &ArticleEnseignant::Initialiser, nullptr},
      {"ArticleDisciplineProfesseur", &ArticleDisciplineProfesseur::Initialiser, nullptr},
      {"ArticleProfesseurPrincipal", &ArticleProfesseurPrincipal::Initialiser, nullptr},
      {"ArticleService", &ArticleService::Initialiser, nullptr},
      {"ArticleARE", &ArticleARE::Initialiser, nullptr},
      {"ArticleIndemnite", &ArticleIndemnite::Initialiser, nullptr},
      {"ArticleHoraire", &ArticleHoraire::Initialiser, nullptr},
      {"ArticleAlternance", &ArticleAlternance::Initialiser, nullptr},
      {"ArticleSemaine", &ArticleSemaine::Initialiser, nullptr},
      {"ArticleCours", &ArticleCours::Initialiser, nullptr},
      {"XMLWriter", &XMLWriter::Initialiser, nullptr},
  };
}

}  // namespace zem
