/*
 * Builds the complete start list of the menu's screens: the logic modules from ModulesMenu first,
 * then the screens and the publication, print, exchange and forecast libraries, and last the
 * dialogs of courses and menus. The entries have the same shape throughout: a name, a start
 * function and an end function or null. No state is kept here; a call makes a fresh vector and
 * starts no module written out in it. What must be preserved when editing is the order, because
 * some modules install hooks or rely on declarations made by earlier ones.
 */
#include "ui/menu/ListeModulesEcrans.h"

#include "publish/ecrans/ListeModulesEcrans.h"
#include "publish/letters/ListeModules.h"
#include "publish/letters/ecrans/ListeModulesEcrans.h"
#include "publish/web/ListeModules.h"
#include "publish/web/ListeModulesEcrans.h"
#include "publish/mail/ListeModulesEcrans.h"
#include "publish/sms/ListeModules.h"
#include "publish/sms/ecrans/ListeModulesEcrans.h"
#include "calendar/ecrans/ListeModulesEcrans.h"
#include "exchange/gep/import/ListeModules.h"
#include "exchange/gep/export/ListeModules.h"
#include "exchange/gep/import/conversion/ListeModules.h"
#include "exchange/gep/screens/ListeModules.h"
#include "exchange/text/ListeModulesEcrans.h"
#include "features/councils/ecrans/FicCalCn.h"
#include "features/councils/ecrans/FicAffBilanSession.h"
#include "features/councils/ecrans/FicAffCoursGenantSession.h"
#include "features/councils/ecrans/FicChoixAffectationPrioriteCours.h"
#include "features/councils/ecrans/FicAffIndispoConseil.h"
#include "features/councils/ecrans/FicAffIndispoProf.h"
#include "features/councils/ecrans/FicAffPlanningConseil.h"
#include "features/councils/ecrans/FicListeSessionEtConseil.h"
#include "features/councils/ecrans/FicAffConseilAutreParticipant.h"
#include "features/councils/ecrans/FicListeParticipantConseil.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "features/services/selection/FicLstSelection.h"
#include "features/absences/ListeModules.h"
#include "features/meetings/ListeModulesEcrans.h"
#include "forecast/impressions/ListeModulesImpressions.h"
#include "forecast/ui/ListeModulesEcrans.h"
#include "print/framework/ListeModules.h"
#include "print/plannings/ListeModulesCalendrier.h"
#include "print/plannings/ListeModulesPublication.h"
#include "solver/placement/poids/ListeModulesEcrans.h"
#include "features/services/affichages/ListeModulesAffichages.h"
#include "features/services/impressions/ListeModulesImpressions.h"
#include "solver/control/affichages/ListeModulesAffichages.h"
#include "ui/grids/contraintes/ecrans/ListeModulesEcrans.h"
#include "ui/courses/FicAffContrainteClasse.h"
#include "ui/courses/FicCntMa.h"
#include "ui/courses/FicContrainteMatiereClasse.h"
#include "ui/courses/FicListeCours.h"
#include "ui/courses/FicCreat.h"
#include "ui/courses/FicPreci.h"
#include "ui/courses/FicTrans.h"
#include "ui/courses/FicAidePlacementCours.h"
#include "ui/courses/FicSaisieRapideContrainte.h"
#include "ui/courses/FicSaisieRapideContrainteClasse.h"
#include "ui/courses/WinCntMatiere.h"
#include "ui/grids/ListeModulesEcrans.h"
#include "ui/grids/extraction/ListeModulesEcrans.h"
#include "ui/grids/planning/ListeModulesEcrans.h"
#include "ui/groups/ListeModulesEcrans.h"
#include "ui/groups/impressions/ListeModulesImpressions.h"
#include "print/lists/ListeModulesImpressions.h"
#include "ui/lists/ListeModulesEcrans.h"
#include "ui/resources/classes/ListeModulesEcrans.h"
#include "ui/resources/replacements/ListeModulesEcrans.h"
#include "ui/resources/rooms/ListeModulesEcrans.h"
#include "ui/resources/teachers/ListeModulesEcrans.h"
#include "ui/menu/FicCommandesModification.h"
#include "ui/menu/FicResso.h"
#include "ui/menu/FicCommandesRessources.h"
#include "ui/menu/FicCommandesRepartition.h"
#include "ui/menu/FicCommandesSelection.h"
#include "ui/menu/FicCommandesServices.h"
#include "ui/menu/FicMatie.h"
#include "ui/menu/FicMenus.h"
#include "ui/menu/FicMenusOperations.h"
#include "ui/menu/FicNombreBases.h"
#include "ui/menu/FicSaisieRenseignement.h"
#include "ui/menu/FicSalle.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/FicStatutRemplacant.h"
#include "ui/menu/ListeModules.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/objectmodel/xml/ListeModules.h"
#include "exchange/objectmodel/xml/ListeModulesEcrans.h"
#include "exchange/objectmodel/sconet/ListeModules.h"
#include "exchange/objectmodel/sconet/ListeModulesZEM.h"
#include "exchange/stsweb/ListeModules.h"
#include "exchange/stsweb/ListeModulesEcrans.h"
#include "exchange/stsweb/completion/ListeModules.h"
#include "exchange/stsweb/export/ListeModules.h"

namespace zem {

// ModulesMenu has to stay first. It contains WinCommandesMenus, whose start declares the
// LancerRepartition hook under the module name FicCommandesRepartition, and that module stands
// near the end of this list, so the declaration comes before it. The libraries already gathered by
// ModulesMenu, such as ModulesExtraction or ModulesSalles, are not repeated here: only their
// screen lists, ModulesExtractionEcrans or ModulesSallesEcrans, are added. Naming a library in
// both places would put its modules in the vector twice.
std::vector<Modules::TModule> ModulesMenuEcrans() {
  // Where a library has both logic and screens in this list, the logic comes first: ModulesLettres
  // before ModulesLettresEcrans, ModulesWeb before ModulesWebEcrans, ModulesSMS before
  // ModulesSMSEcrans, ModulesSTSWeb before ModulesSTSWebEcrans, and the object model before its
  // XML part and the screens of that part. Keep a new pair in the same order. Of the twelve
  // council and selection dialogs written in the first block, FicChoixAffectationPrioriteCours
  // alone has no end function. In the last block the null is more frequent; a dialog that gains
  // something to release at the end needs its Finaliser put in that place.
  return Modules::Concatener({ModulesMenu(),
                              ModulesAbsences(),
                              ModulesRencontresEcrans(),
                              {{"FicLstSelection", &FicLstSelection::Initialiser, &FicLstSelection::Finaliser},
                               {"FicCalCn", &FicCalCn::Initialiser, &FicCalCn::Finaliser},
                               {"FicListeSessionEtConseil", &FicListeSessionEtConseil::Initialiser,
                                &FicListeSessionEtConseil::Finaliser},
                               {"FicRbCns", &FicRbCns::Initialiser, &FicRbCns::Finaliser},
                               {"FicAffPlanningConseil", &FicAffPlanningConseil::Initialiser,
                                &FicAffPlanningConseil::Finaliser},
                               {"FicAffIndispoConseil", &FicAffIndispoConseil::Initialiser,
                                &FicAffIndispoConseil::Finaliser},
                               {"FicAffBilanSession", &FicAffBilanSession::Initialiser,
                                &FicAffBilanSession::Finaliser},
                               {"FicAffCoursGenantSession", &FicAffCoursGenantSession::Initialiser,
                                &FicAffCoursGenantSession::Finaliser},
                               {"FicChoixAffectationPrioriteCours",
                                &FicChoixAffectationPrioriteCours::Initialiser, nullptr},
                               {"FicListeParticipantConseil", &FicListeParticipantConseil::Initialiser,
                                &FicListeParticipantConseil::Finaliser},
                               {"FicAffConseilAutreParticipant",
                                &FicAffConseilAutreParticipant::Initialiser,
                                &FicAffConseilAutreParticipant::Finaliser},
                               {"FicAffIndispoProf", &FicAffIndispoProf::Initialiser,
                                &FicAffIndispoProf::Finaliser}},
                              ModulesGrillesEcrans(),
                              // The calendar's screens first: the extraction's
                              // install a hook of theirs.
                              ModulesCalendrierEcrans(),
                              ModulesExtractionEcrans(),
                              ModulesGrillesContraintesEcrans(),
                              ModulesPlanningEcrans(),
                              ModulesListesEcrans(),
                              ModulesSallesEcrans(),
                              ModulesClassesEcrans(),
                              ModulesGroupesEcrans(),
                              ModulesRemplacementsEcrans(),
                              ModulesImpression(),
                              ModulesImpressionCalendrier(),
                              ModulesMailEcrans(),
                              ModulesLettres(),
                              ModulesWeb(),
                              ModulesWebEcrans(),
                              ModulesPublicationPlannings(),
                              ModulesSMS(),
                              ModulesPublicationEcrans(),
                              ModulesLettresEcrans(),
                              ModulesSMSEcrans(),
                              ModulesProfesseursEcrans(),
                              ModulesEchangeTexteEcrans(),
                              ModulesPoidsEcrans(),
                              ModulesControleAffichages(),
                              ModulesServicesAffichages(),
                              ModulesServicesImpressions(),
                              ModulesGroupesImpressions(),
                              ModulesPrevisionEcrans(),
                              ModulesPrevisionImpressions(),
                              ModulesImpressionsListes(),
                              ModulesModeleObjet(),
                              ModulesModeleObjetXML(),
                              ModulesModeleObjetXMLEcrans(),
                              ModulesSTSWeb(),
                              ModulesSTSWebEcrans(),
                              ModulesSconet(),
                              ModulesSconetZEM(),
                              ModulesEchangeGEP(),
                              ModulesCorrespondancesGEP(),
                              ModulesConversionGEP(),
                              ModulesExportGEP(),
                              ModulesCompletionSTSWeb(),
                              ModulesExportSTSWeb(),
                              {
                                  {"WinCntMatiere", WinCntMatiere::Initialiser, WinCntMatiere::Finaliser},
                                  {"FicCntMa", FicCntMa::Initialiser, FicCntMa::Finaliser},
                                  {"FicContrainteMatiereClasse", FicContrainteMatiereClasse::Initialiser,
                                   FicContrainteMatiereClasse::Finaliser},
                                  {"FicListeCours", FicListeCours::Initialiser,
                                   FicListeCours::Finaliser},
                                  {"FicSaisieRapideContrainte",
                                   FicSaisieRapideContrainte::Initialiser, nullptr},
                                  {"FicSaisieRapideContrainteClasse",
                                   FicSaisieRapideContrainteClasse::Initialiser, nullptr},
                                  {"FicAidePlacementCours", FicAidePlacementCours::Initialiser,
                                   nullptr},
                                  {"FicPreci", FicPreci::Initialiser, nullptr},
                                  {"FicCreat", FicCreat::Initialiser, FicCreat::Finaliser},
                                  {"FicTrans", FicTrans::Initialiser, nullptr},
                                  {"FicAffContrainteClasse", FicAffContrainteClasse::Initialiser,
                                   FicAffContrainteClasse::Finaliser},
                                  {"FicMatie", FicMatie::Initialiser, nullptr},
                                  {"FicMenus", FicMenus::Initialiser, FicMenus::Finaliser},
                                  {"FicMenusOperations", FicMenusOperations::Initialiser, nullptr},
                                  {"FicCommandesRessources", FicCommandesRessources::Initialiser, nullptr},
                                  {"FicCommandesModification", FicCommandesModification::Initialiser, nullptr},
                                  {"FicResso", FicResso::Initialiser, nullptr},
                                  {"FicCommandesSelection", FicCommandesSelection::Initialiser, nullptr},
                                  {"FicCommandesRepartition", FicCommandesRepartition::Initialiser,
                                   nullptr},
                                  {"FicCommandesServices", FicCommandesServices::Initialiser, nullptr},
                                  {"FicNombreBases", FicNombreBases::Initialiser, nullptr},
                                  {"FicSaisieRenseignement", FicSaisieRenseignement::Initialiser, nullptr},
                                  {"FicSalle", FicSalle::Initialiser, nullptr},
                                  {"FicSelec", FicSelec::Initialiser, FicSelec::Finaliser},
                                  {"FicStatutRemplacant", FicStatutRemplacant::Initialiser, nullptr},
                              }});
}

}  // namespace zem
