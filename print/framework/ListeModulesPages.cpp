#include "print/framework/ListeModulesPages.h"

#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/ParametresImpressionAnciens.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrLSp.h"
#include "print/framework/WinPrUt2.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"

namespace zem {

std::vector<Modules::TModule> ModulesPages() {
  // In the order the print units start: the councils' toolbox, the page
  // toolbox, the teaching team, the timetable's working block, then the
  // timetable settings, the planning, the free classes', the councils' planning and the special
  // plannings' settings (zero-filled until the first print gives them their defaults).
  return {
      {"WinPrUt2", WinPrUt2::Initialiser, nullptr},
      {"WinPrUtl", WinPrUtl::Initialiser, WinPrUtl::LibererPeriodesImprimees},
      {"WinPrLSp", WinPrLSp::Initialiser, WinPrLSp::Initialiser},
      {"WinPrZem", WinPrZem::Initialiser, WinPrZem::Terminer},
      {"FicPParm", WinPParm::Initialiser, WinPParm::Initialiser},
      {"ParametresPlannings", ParametresPlannings::Initialiser, ParametresPlannings::Initialiser},
      {"ParametresClassesLibres", ParametresClassesLibres::Initialiser,
       ParametresClassesLibres::Initialiser},
      {"ParametresConseilsPlannings", ParametresConseilsPlannings::Initialiser,
       [] { ParametresConseilsPlannings::InitialiserParametresConseilsPlannings(true); }},
      {"ParametresPlanningsParticuliers", ParametresPlanningsParticuliers::Initialiser, ParametresPlanningsParticuliers::Initialiser},
      // The reader of an old base's print settings file, over them all.
      {"ParametresImpressionAnciens", ParametresImpressionAnciens::Initialiser,
       ParametresImpressionAnciens::Finaliser},
  };
}

}  // namespace zem
