/*
 * Flips two option switches held in shared variables, and changes the language through a
 * replaceable service, with a message on failure. Initialiser adds that message's text, turns the
 * letter-template switch off and declares the service's hook; it leaves the base checker's switch
 * as it stands.
 */
#include "ui/menu/WinCommandesServices.h"

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinConformiteBase.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinCommandesServices {

namespace {

const Traduction::TTexte TextesWinCommandesServices[] = {
    {"FicMenusEchecChangementDeLangue", "Le changement de langue a échoué."},
};

}  // namespace

bool InverserLettresTypesParDefaut() {
  LettresTypesParDefautModifiables = !LettresTypesParDefautModifiables;
  return LettresTypesParDefautModifiables;
}

bool InverserVerificateurDeBase() {
  WinConformiteBase::VerificateurDeBaseActif = !WinConformiteBase::VerificateurDeBaseActif;
  return WinConformiteBase::VerificateurDeBaseActif;
}

bool ChangerLangue(std::int32_t langue) {
  // With no service installed nothing is switched, and the answer only compares numbers: 1036
  // gives true, 1033 gives false and the message.
  const bool fait =
      Services.ChangerLangue ? Services.ChangerLangue(langue) : langue == LangueFrancaisFrance;
  if (!fait)
    VclDialogue::AfficherMessage(true, Traduction::Traduire("FicMenusEchecChangementDeLangue"), "",
                                 gmInformation, {mdbOk});
  return fait;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesWinCommandesServices);
  LettresTypesParDefautModifiables = false;
  Crochets::Declarer("WinCommandesServices::Services", "zem_ui_menu", Services,
                     {ZEM_CROCHET_PROVISOIRE(TServices, ChangerLangue)});
}

}  // namespace zem::WinCommandesServices
