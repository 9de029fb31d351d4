/*
 * Builds the table of the screen modules, giving a name, a start routine and, where the screen has
 * something to undo, a stop routine. It runs none of them, and the vector is made anew at each
 * call.
 */
#include "ui/groups/ListeModulesEcrans.h"

#include "ui/groups/FicAffEleves.h"
#include "ui/groups/FicAffGroupe.h"
#include "ui/groups/FicAffIdentificationResponsable.h"
#include "ui/groups/FicAffIdentiteProfesseur.h"
#include "ui/groups/FicAffInfosEleve.h"
#include "ui/groups/FicAffInfosEleveIdent.h"
#include "ui/groups/FicAffInfosEleveResp.h"
#include "ui/groups/FicAffSaisieInfosResponsable.h"
#include "ui/groups/FicAffLiens.h"
#include "ui/groups/FicAffOngletResponsableRencontre.h"
#include "ui/groups/FicAffParties.h"
#include "ui/groups/FicAffPermanenceEleve.h"
#include "ui/groups/FicListeEleve.h"
#include "ui/groups/FicListeGroupe.h"
#include "ui/groups/FicPartieElevesEnCommun.h"

namespace zem {

// The order of the rows is the start order, so inserting a screen in the middle changes what has
// already been started when the later ones run.
std::vector<Modules::TModule> ModulesGroupesEcrans() {
  // A null third field marks a screen without a stop routine, as with FicAffEleves, so whoever
  // walks this list has to test the pointer before calling it. FicPartieElevesEnCommun and
  // FicListeEleve are also the names WinAffEleve gives when it declares most of its service hooks.
  return {
      {"FicPartieElevesEnCommun", FicPartieElevesEnCommun::Initialiser,
       FicPartieElevesEnCommun::Finaliser},
      {"FicListeEleve", FicListeEleve::Initialiser, FicListeEleve::Finaliser},
      {"FicListeGroupe", FicListeGroupe::Initialiser, FicListeGroupe::Finaliser},
      {"FicAffEleves", FicAffEleves::Initialiser, nullptr},
      {"FicAffLiens", FicAffLiens::Initialiser, FicAffLiens::Finaliser},
      {"FicAffGroupe", FicAffGroupe::Initialiser, FicAffGroupe::Finaliser},
      {"FicAffParties", FicAffParties::Initialiser, FicAffParties::Finaliser},
      {"FicAffIdentificationResponsable", FicAffIdentificationResponsable::Initialiser, nullptr},
      {"FicAffSaisieInfosResponsable", FicAffSaisieInfosResponsable::Initialiser, nullptr},
      {"FicAffInfosEleveIdent", FicAffInfosEleveIdent::Initialiser, FicAffInfosEleveIdent::Finaliser},
      {"FicAffInfosEleveResp", FicAffInfosEleveResp::Initialiser, FicAffInfosEleveResp::Finaliser},
      {"FicAffInfosEleve", FicAffInfosEleve::Initialiser, FicAffInfosEleve::Finaliser},
      {"FicAffIdentiteProfesseur", FicAffIdentiteProfesseur::Initialiser,
       FicAffIdentiteProfesseur::Finaliser},
      {"FicAffOngletResponsableRencontre", FicAffOngletResponsableRencontre::Initialiser,
       FicAffOngletResponsableRencontre::Finaliser},
      {"FicAffPermanenceEleve", FicAffPermanenceEleve::Initialiser, FicAffPermanenceEleve::Finaliser},
  };
}

}  // namespace zem
