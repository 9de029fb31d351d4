/*
 * Lists the four drawing modules with their start and end functions, for ModulesImpression to
 * place first; PatieImp alone has no end function.
 */
#include "print/framework/ListeModulesDessin.h"

#include "print/framework/ImagesBitmap.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/vclprint.h"

namespace zem {

std::vector<Modules::TModule> ModulesDessin() {
  return {
      {"ImagesBitmap", ImagesBitmap::Initialiser, ImagesBitmap::Finaliser},
      {"vclprint", vclprint::Initialiser, vclprint::Finaliser},
      {"VclCanva", VclCanva::Initialiser, VclCanva::Finaliser},
      {"PatieImp", PatieImp::Initialiser, nullptr},
  };
}

}  // namespace zem
