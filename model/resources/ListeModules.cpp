/*
 * Gathers the resource modules into one ordered table, pairing each module's name with the
 * functions that start it and, where there is one, close it. The table is only data: the caller
 * that receives it decides when those functions run. The headers included here supply the
 * functions whose addresses are stored.
 */
#include "model/resources/ListeModules.h"

#include "model/resources/WinAHE.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinAffPlanning.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinParticipantConseil.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"

namespace zem {

// Builds a new vector on each call, so a caller may change its copy without affecting another
// caller's. Taking a function's address does not call it, so asking for the list initialises
// nothing. A new module needs both its header above and a row below; the include alone does not
// put it in the list.
std::vector<Modules::TModule> ModulesRessources() {
  // Each row holds the name, then Initialiser, then Finaliser; swapping the last two could go
  // unnoticed if both have the same signature. WinDuree and WinRessource have no closing function,
  // so the third field must be tested before it is called. The vector keeps the order of the rows:
  // a forward walk meets WinRessource before WinGroupe, WinClasse, WinPartieDeClasse and WinSalle.
  // Do not sort or move rows without checking what each Initialiser relies on.
  return {
      {"WinDuree", &WinDuree::Initialiser, nullptr},
      {"WinAHE", &WinAHE::Initialiser, &WinAHE::Finaliser},
      {"WinContrat", &WinContrat::Initialiser, &WinContrat::Finaliser},
      {"WinCivilite", &WinCivilite::Initialiser, &WinCivilite::Finaliser},
      {"WinMatiere", &WinMatiere::Initialiser, &WinMatiere::Finaliser},
      {"WinProfesseur", &WinProfesseur::Initialiser, &WinProfesseur::Finaliser},
      {"WinInfosProfesseur", &WinInfosProfesseur::Initialiser, &WinInfosProfesseur::Finaliser},
      {"WinCalendrier", &WinCalendrier::Initialiser, &WinCalendrier::Finaliser},
      {"WinDiscipline", &WinDiscipline::Initialiser, &WinDiscipline::Finaliser},
      {"WinFonctionProf", &WinFonctionProf::Initialiser, &WinFonctionProf::Finaliser},
      {"WinGrade", &WinGrade::Initialiser, &WinGrade::Finaliser},
      {"WinNatureSupport", &WinNatureSupport::Initialiser, &WinNatureSupport::Finaliser},
      {"WinModaliteAffectation", &WinModaliteAffectation::Initialiser,
       &WinModaliteAffectation::Finaliser},
      {"WinModaliteService", &WinModaliteService::Initialiser, &WinModaliteService::Finaliser},
      {"WinRessource", &WinRessource::Initialiser, nullptr},
      {"WinGroupe", &WinGroupe::Initialiser, &WinGroupe::Finaliser},
      {"WinClasse", &WinClasse::Initialiser, &WinClasse::Finaliser},
      {"WinPartieDeClasse", &WinPartieDeClasse::Initialiser, &WinPartieDeClasse::Finaliser},
      {"WinSalle", &WinSalle::Initialiser, &WinSalle::Finaliser},
      {"WinAffPlanning", &WinAffPlanning::Initialiser, &WinAffPlanning::Finaliser},
      {"WinDivisionGEP", &WinDivisionGEP::Initialiser, &WinDivisionGEP::Finaliser},
      {"WinLieu", &WinLieu::Initialiser, &WinLieu::Finaliser},
      {"WinMEF", &WinMEF::Initialiser, &WinMEF::Finaliser},
      {"WinNiveau", &WinNiveau::Initialiser, &WinNiveau::Finaliser},
      {"WinModalite", &WinModalite::Initialiser, &WinModalite::Finaliser},
      {"WinPonderation", &WinPonderation::Initialiser, &WinPonderation::Finaliser},
      {"WinEleve", &WinEleve::Initialiser, &WinEleve::Finaliser},
      {"WinAbsence", &WinAbsence::Initialiser, &WinAbsence::Finaliser},
      {"WinMatiereGEP", &WinMatiereGEP::Initialiser, &WinMatiereGEP::Finaliser},
      {"WinContrainteMatiereClasse", &WinContrainteMatiereClasse::Initialiser,
       &WinContrainteMatiereClasse::Finaliser},
      {"WinAutreParticipantConseil", &WinAutreParticipantConseil::Initialiser,
       &WinAutreParticipantConseil::Finaliser},
      {"WinParticipantConseil", &WinParticipantConseil::Initialiser,
       &WinParticipantConseil::Finaliser},
  };
}

}  // namespace zem
