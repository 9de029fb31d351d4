/*
 * Registers the form of the courses of each class under its three keys; the print itself comes
 * from the shared base form.
 */
#include "print/lists/FicImpRessourceClasseCours.h"

#include "print/plannings/WinImpression.h"

namespace zem::FicImpRessourceClasseCours {

void Initialiser() {
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceClasseCours>(
          "TFicheImpRessourceClasseCours", [](TFicheImpRessourceClasseCours& f) { f.ExecuterEtLancer(); }),
      "ZEM", "CLA", "COURS");
}

}  // namespace zem::FicImpRessourceClasseCours
