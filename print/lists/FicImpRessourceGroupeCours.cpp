/*
 * Registers the print form of the groups' courses under its three keys; the form's behaviour comes
 * from the class it inherits.
 */
#include "print/lists/FicImpRessourceGroupeCours.h"

#include "print/plannings/WinImpression.h"

namespace zem::FicImpRessourceGroupeCours {

void Initialiser() {
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceGroupeCours>(
          "TFicheImpRessourceGroupeCours", [](TFicheImpRessourceGroupeCours& f) { f.ExecuterEtLancer(); }),
      "ZEM", "GROUPE", "COURS");
}

}  // namespace zem::FicImpRessourceGroupeCours
