/*
 * Connects the windows that change constraints, settings or frequencies to the routines that bring
 * the base's violations and counts up to date. Each slot simply forwards its call, and the
 * functions installed capture nothing, so they depend on no object's lifetime. Finaliser empties
 * the slots again.
 */
#include "app/ViolationsZEM.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "calendar/WinAffFrequence.h"
#include "calendar/ecrans/FicParametre.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "ui/courses/WinCntMatiere.h"
#include "ui/grids/contraintes/WinJoursGarantis.h"

namespace zem::ViolationsZEM {

void Initialiser() {
  WinJoursGarantis::Services.RecalculerViolations =
      [](const std::vector<WinJoursGarantis::TRessource>& ressources) {
        // Each resource is converted to the pair that ActualiserRessources takes, in the same
        // order and with duplicates kept.
        std::vector<std::pair<std::uint8_t, std::uint32_t>> liste(ressources.begin(),
                                                                  ressources.end());
        ViolationsDeLaBase::ActualiserRessources(liste);
      };
  WinCntMatiere::Services.RecalculerViolations = [](const std::vector<std::uint32_t>& classes) {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> liste;
    // Only numbers arrive here, so the kind is added: classes 5 and 9 become the pairs (2, 5) and
    // (2, 9).
    for (const std::uint32_t c : classes) liste.emplace_back(std::uint8_t{2}, c);  // a class
    ViolationsDeLaBase::ActualiserRessources(liste);
  };
  FicParametre::Services.ReconstruireViolations = [] { ViolationsDeLaBase::Reconstruire(); };
  FicParametre::Services.RecompterServicesDemiPension = [] {
    ModeleDeLaBase::RecompterServicesDemiPension();
  };
  WinAffFrequence::Services.RecompterServicesDemiPension = [] {
    ModeleDeLaBase::RecompterServicesDemiPension();
  };
  WinAffFrequence::Services.MarquerTousCoursAReclasser = &ReevaluationDeLaBase::MarquerTousCours;
}

void Finaliser() {
  WinJoursGarantis::Services.RecalculerViolations = nullptr;
  WinCntMatiere::Services.RecalculerViolations = nullptr;
  // Only the two slots filled here are cleared, since PagesParametresZEM owns others in this
  // structure; WinAffFrequence's services are reset whole.
  FicParametre::Services.ReconstruireViolations = nullptr;
  FicParametre::Services.RecompterServicesDemiPension = nullptr;
  WinAffFrequence::Services = {};
}

}  // namespace zem::ViolationsZEM
