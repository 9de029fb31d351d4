/*
 * Lists the period frame's module with the start function that registers its captions.
 */
#include "publish/ecrans/ListeModulesEcrans.h"

#include "publish/ecrans/FrameChoixDateDebutFin.h"

namespace zem {

std::vector<Modules::TModule> ModulesPublicationEcrans() {
  return {{"FrameChoixDateDebutFin", &FrameChoixDateDebutFin::Initialiser, nullptr}};
}

}  // namespace zem
