/*
 * Registers the form that prints the courses of each teacher under the keys ZEM, PROF and COURS,
 * with a callback that runs it.
 */
#include "print/lists/FicImpRessourceProfesseurCours.h"

#include "print/plannings/WinImpression.h"

namespace zem::FicImpRessourceProfesseurCours {

void Initialiser() {
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceProfesseurCours>(
          "TFicheImpRessourceProfesseurCours", [](TFicheImpRessourceProfesseurCours& f) { f.ExecuterEtLancer(); }),
      "ZEM", "PROF", "COURS");
}

}  // namespace zem::FicImpRessourceProfesseurCours
