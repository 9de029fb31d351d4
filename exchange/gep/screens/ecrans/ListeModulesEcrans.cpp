/*
 * Builds the table from which the choice list screens are started and stopped, each entry joining
 * a module's name to the addresses of its two functions. Nothing is started here: the caller gets
 * a new vector and runs the functions itself.
 */
#include "exchange/gep/screens/ecrans/ListeModulesEcrans.h"

#include "exchange/gep/screens/ecrans/FicAffListeClasseGEP.h"
#include "exchange/gep/screens/ecrans/FicAffListeGroupeGEP.h"
#include "exchange/gep/screens/ecrans/FicAffListeMatiereGEP.h"
#include "exchange/gep/screens/ecrans/FicAffListeProfesseurGEP.h"
#include "exchange/gep/screens/ecrans/FicAffListeServiceGEP.h"
#include "exchange/gep/screens/ecrans/FicListeGEPClasse.h"
#include "exchange/gep/screens/ecrans/FicListeGEPGroupe.h"
#include "exchange/gep/screens/ecrans/FicListeGEPProfesseur.h"
#include "exchange/gep/screens/ecrans/FicListeGepMatiere.h"
#include "exchange/gep/screens/ecrans/FrameDecoCorrespondance.h"

namespace zem {

// The order of the entries matters, as it is the start order. FrameDecoCorrespondance comes first
// and installs the choosers; then, for subjects, teachers, classes and groups, the FicListe module
// precedes its FicAffListe module, while the services have only the latter. A module added here
// needs its header included above and both functions, placed after any module it relies on.
std::vector<Modules::TModule> ModulesCorrespondancesGEPEcrans() {
  return {
      {"FrameDecoCorrespondance", &FrameDecoCorrespondance::Initialiser,
       &FrameDecoCorrespondance::Finaliser},
      {"FicListeGepMatiere", &FicListeGepMatiere::Initialiser, &FicListeGepMatiere::Finaliser},
      {"FicAffListeMatiereGEP", &FicAffListeMatiereGEP::Initialiser,
       &FicAffListeMatiereGEP::Finaliser},
      {"FicListeGEPProfesseur", &FicListeGEPProfesseur::Initialiser,
       &FicListeGEPProfesseur::Finaliser},
      {"FicAffListeProfesseurGEP", &FicAffListeProfesseurGEP::Initialiser,
       &FicAffListeProfesseurGEP::Finaliser},
      {"FicListeGEPClasse", &FicListeGEPClasse::Initialiser, &FicListeGEPClasse::Finaliser},
      {"FicAffListeClasseGEP", &FicAffListeClasseGEP::Initialiser,
       &FicAffListeClasseGEP::Finaliser},
      {"FicListeGEPGroupe", &FicListeGEPGroupe::Initialiser, &FicListeGEPGroupe::Finaliser},
      {"FicAffListeGroupeGEP", &FicAffListeGroupeGEP::Initialiser,
       &FicAffListeGroupeGEP::Finaliser},
      {"FicAffListeServiceGEP", &FicAffListeServiceGEP::Initialiser,
       &FicAffListeServiceGEP::Finaliser},
  };
}

}  // namespace zem
