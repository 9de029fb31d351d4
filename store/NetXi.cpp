/*
 * Declares the three settings hooks and fills the empty ones with a do-nothing function, so they
 * can be called before the real ones are installed.
 */
#include "store/NetXi.h"

#include "framework/Crochets.h"

namespace zem::NetXi {

void Initialiser() {
  Crochets::Declarer(
      "NetXi::Services", "zem_store", Services,
      {
          ZEM_CROCHET(TServices, SurLectureConfiguration, "WinParametreUtilisateur"),
          ZEM_CROCHET(TServices, SurAbsenceConfiguration, "WinParametreUtilisateur"),
          ZEM_CROCHET(TServices, SurEcritureConfiguration, "WinParametreUtilisateur"),
      });
  const auto rien = [](TFluxFichier*) {};
  // A hook already installed is kept, whichever unit starts first.
  if (!Services.SurLectureConfiguration) Services.SurLectureConfiguration = rien;
  if (!Services.SurAbsenceConfiguration) Services.SurAbsenceConfiguration = rien;
  if (!Services.SurEcritureConfiguration) Services.SurEcritureConfiguration = rien;
}

}  // namespace zem::NetXi
