#include "solver/placement/WinOptio.h"

namespace zem::WinOptio {

std::int32_t PourcentageCoursImpairs(const TModelePlacement& m) {
  const std::int32_t parHeure = m.Geometrie.PlacesParHeure;
  std::int64_t cours = 0, impairs = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c) || m.StatutCours[c] != 0 || m.Parente[c] == CoursFils) continue;
    ++cours;
    if (parHeure > 0 && m.Duree[c] % parHeure != 0) ++impairs;
  }
  return cours == 0 ? 0 : static_cast<std::int32_t>(impairs * 100 / cours);
}

void AjusterCritereCoursImpair(std::int32_t& critere, const TModelePlacement& m) {
  if (critere != 0 && critere != CritereCoursImpairDefaut) return;
  critere = PourcentageCoursImpairs(m) < 10 ? CritereCoursImpairDefaut : 0;
}

void ValiderCriteres(TCriteres& criteres, const TModelePlacement& m) {
  if (criteres[4] < 0) criteres[4] = -200;
  if (criteres[10] < 0) criteres[10] = -30;
  AjusterCritereCoursImpair(criteres[9], m);
}

bool CriteresParDefaut(const TCriteres& criteres, const TModelePlacement& m) {
  for (const std::size_t k : {1u, 2u, 3u, 5u, 6u, 7u})
    if (criteres[k] != CriteresDefaut[k]) return false;
  if (m.Geometrie.PlacesParHeure > 1) {
    std::int32_t impair = 0;
    AjusterCritereCoursImpair(impair, m);
    if (criteres[9] != impair) return false;
  }
  return true;
}

bool PreferencesParDefaut(const TCriteres& criteres, const TPreferences& p) {
  return criteres[10] == -30 && criteres[4] == 0 && p.OptionsPlacement == 0 &&
         p.RegrouperMiJournee && p.TrousMiJourneeProfesseurs && p.TrousMiJourneeClasses;
}

}  // namespace zem::WinOptio
