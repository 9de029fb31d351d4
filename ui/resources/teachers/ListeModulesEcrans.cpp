/*
 * Gives the start list of the teachers' screen modules: a name, its Initialiser, and its Finaliser
 * or null where none is supplied. The order of the entries is the start order, so a new module's
 * place in it matters.
 */
#include "ui/resources/teachers/ListeModulesEcrans.h"

#include "ui/resources/teachers/FicAffInfosProfesseur.h"
#include "ui/resources/teachers/FicAffInfosProfesseurEnseignement.h"
#include "ui/resources/teachers/FicAffInfosProfesseurIdent.h"
#include "ui/resources/teachers/FicImpVSProfesseurFicheIdent.h"
#include "ui/resources/teachers/FicListeProfesseur.h"
#include "ui/resources/teachers/FicRemplacementSupprime.h"

namespace zem {

std::vector<Modules::TModule> ModulesProfesseursEcrans() {
  // FicRemplacementSupprime only registers its texts at start, and has null as its last slot.
  return {
      {"FicListeProfesseur", FicListeProfesseur::Initialiser, FicListeProfesseur::Finaliser},
      {"FicRemplacementSupprime", FicRemplacementSupprime::Initialiser, nullptr},
      {"FicAffInfosProfesseurIdent", FicAffInfosProfesseurIdent::Initialiser,
       FicAffInfosProfesseurIdent::Finaliser},
      {"FicAffInfosProfesseurEnseignement", FicAffInfosProfesseurEnseignement::Initialiser,
       FicAffInfosProfesseurEnseignement::Finaliser},
      {"FicAffInfosProfesseur", FicAffInfosProfesseur::Initialiser, FicAffInfosProfesseur::Finaliser},
      {"FicImpVSProfesseurFicheIdent", FicImpVSProfesseurFicheIdent::Initialiser, nullptr},
  };
}

}  // namespace zem
