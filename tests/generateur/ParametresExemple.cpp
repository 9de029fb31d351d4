/*
 * Lists the modules that own shares of the settings file, then sets the extraction flags of the
 * classes and has the configuration written. The list is only data: nothing starts until it
 * reaches Modules::Initialiser, for instance through the argument of TProgrammeDeBase. Extraction
 * goes through function slots of WinParametreUtilisateur::Services, tested before use, so nothing
 * is extracted while they are empty. The flags must be set before the configuration is written for
 * the file to hold them.
 */
#include "ParametresExemple.h"

#include "exchange/text/WinImportExport.h"
#include "features/absences/WinImpAbsencesCoursNonAssures.h"
#include "forecast/ui/WinPreparationListeClasse.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "print/framework/FicPrZEMActualise.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/vclprint.h"
#include "print/lists/WinImpConseilsListeSessionEtConseil.h"
#include "print/plannings/FicPrCplHTML.h"
#include "print/plannings/FicPrZEMActualiseHTML.h"
#include "print/plannings/WinImpression.h"
#include "publish/web/FicParamHTML.h"
#include "store/NetConne.h"
#include "ui/grids/WinChoixAffichagePlanning.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/grids/planning/FicCfgPl.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"

namespace zem::generateur {

// The order of the entries is the order of start, so a new unit goes in at its place, not simply
// at the end. Three print units end through LibererParametres instead of a Finaliser, and
// FicParamHTML has nothing to end, hence its nullptr.
std::vector<Modules::TModule> ModulesDesParametres() {
  return {
      {"WinChoixAffichagePlanning", WinChoixAffichagePlanning::Initialiser,
       WinChoixAffichagePlanning::Finaliser},
      {"WinColon", WinColon::Initialiser, WinColon::Finaliser},
      {"WinTri", WinTri::Initialiser, WinTri::Finaliser},
      {"WinExtra", WinExtra::Initialiser, WinExtra::Finaliser},
      {"WinPreparationListeClasse", WinPreparationListeClasse::Initialiser,
       WinPreparationListeClasse::Finaliser},
      {"vclprint", vclprint::Initialiser, vclprint::Finaliser},
      {"WinImpression", WinImpression::Initialiser, WinImpression::Finaliser},
      {"VclPrevi", VclPrevi::Initialiser, VclPrevi::Finaliser},
      {"FicPrZEMActualise", FicPrZEMActualise::Initialiser, FicPrZEMActualise::LibererParametres},
      {"FicParamHTML", &FicParamHTML::Initialiser, nullptr},
      {"FicPrZEMActualiseHTML", &FicPrZEMActualiseHTML::Initialiser,
       &FicPrZEMActualiseHTML::LibererParametres},
      {"FicPrCplHTML", &FicPrCplHTML::Initialiser, &FicPrCplHTML::LibererParametres},
      {"WinImportExport", &WinImportExport::Initialiser, &WinImportExport::Finaliser},
      {"WinImpConseilsListeSessionEtConseil", &WinImpConseilsListeSessionEtConseil::Initialiser,
       &WinImpConseilsListeSessionEtConseil::Finaliser},
      {"WinImpAbsencesCoursNonAssures", WinImpAbsencesCoursNonAssures::Initialiser,
       WinImpAbsencesCoursNonAssures::Finaliser},
      {"FicCfgPl", FicCfgPl::Initialiser, FicCfgPl::Finaliser},
  };
}

void ExtraireUnTiersDesClasses(const std::vector<std::uint32_t>& classes) {
  namespace U = WinParametreUtilisateur;
  // Every list first extracted whole, as the program extracts the lists of
  // a base opened without settings: the settings file keeps each record's
  // flag, and a record the generator never extracted would be written out.
  if (U::Services.ExtraireTout)
    for (const char* table : U::TablesElements) U::Services.ExtraireTout(table);
  // DefinirExtraction receives no class number: it acts on the record AllerA has just made
  // current. The false flags are needed because everything was extracted above. Of five classes,
  // indexes 0 and 3 stay extracted; a number not found is skipped but still counts in i.
  for (std::size_t i = 0; i < classes.size(); ++i)
    if (WinClasse::Unite().AllerA(classes[i]) && U::Services.DefinirExtraction)
      U::Services.DefinirExtraction(WinClasse::NomTable, i % 3 == 0);
}

// Takes no file name, so it comes after EnregistrerBase, which sets the current file.
void EcrireParametresDeLaBase() { NetConne::EcrireConfigurationBase(); }

}  // namespace zem::generateur
