/*
 * Runs the print procedure under the skin's wait window and offers that routine to the printing
 * hook. The interruption question is handed to the window as a callback, and the window is
 * published so that the page loop can reach it.
 */
#include "print/framework/PatienceZEM.h"

#include <memory>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeSkinData.h"

namespace zem::PatienceZEM {

void PatienterImpression(const std::string& Message, const PatieImp::TProcedure& Procedure,
                         bool AvecJauge, bool AvecInterruption) {
  TXePatienceOptions options;
  if (!AvecJauge) options.Inclure(XePOInfinie);
  if (AvecInterruption) options.Inclure(XePOAvecInterruption);
  auto fenetre =
      std::make_unique<TXeSkinPatience>(FenetreDeRattachement(), Message, options, Habillage(1));
  fenetre->ConfirmerInterruption = [] {
    return VclDialogue::AfficherMessage(true, Traduction::Traduire("PatieImpVraimentInterrompre"),
                                        "", gmConfirmation,
                                        TBoutonsMessage{mdbYes, mdbNo}) == mrYes;
  };
  Patience::TTraitementEnCours traitement;
  TAffichagePatience affichage(*fenetre);
  PatieImp::TPublication publication(*fenetre);
  Procedure();
}

void Initialiser() { PatieImp::Services.PatienterImpression = &PatienterImpression; }
// Empties the hook without restoring an earlier routine: later prints go to the core's wait
// window, not to the print's own one.
void Finaliser() { PatieImp::Services.PatienterImpression = nullptr; }

}  // namespace zem::PatienceZEM
