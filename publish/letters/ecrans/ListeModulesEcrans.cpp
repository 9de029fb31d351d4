/*
 * Builds the table by which the letters' windows are started: each row gives a module's name, its
 * Initialiser and, in third place, its Finaliser or nullptr.
 */
#include "publish/letters/ecrans/ListeModulesEcrans.h"

#include "publish/letters/ecrans/FicAffArchiveCourrier.h"
#include "publish/letters/ecrans/FicAffArchivePleinEcran.h"
#include "publish/letters/ecrans/FicAffLettreType.h"
#include "publish/letters/ecrans/FrameParametreEtablissementLogo.h"
#include "publish/letters/ecrans/FicImpArchiveCourrier.h"
#include "publish/letters/ecrans/XeEditeurCourrier.h"

namespace zem {

std::vector<Modules::TModule> ModulesLettresEcrans() {
  // FicAffArchiveCourrier and FicAffLettreType are the two rows with a Finaliser. A new row goes
  // where its module has to start, since the order is part of the result.
  return {{"XeEditeurCourrier", &XeEditeurCourrier::Initialiser, nullptr},
          {"FicAffArchivePleinEcran", &FicAffArchivePleinEcran::Initialiser, nullptr},
          {"FicAffArchiveCourrier", &FicAffArchiveCourrier::Initialiser,
           &FicAffArchiveCourrier::Finaliser},
          {"FicImpArchiveCourrier", &FicImpArchiveCourrier::Initialiser, nullptr},
          {"FicAffLettreType", &FicAffLettreType::Initialiser, &FicAffLettreType::Finaliser},
          {"FrameParametreEtablissementLogo", &FrameParametreEtablissementLogo::Initialiser,
           nullptr}};
}

}  // namespace zem
