/*
 * Hands the journey table's records one by one to the caller's action under a position guard,
 * capping the unsigned duration at the largest int32 first, since a larger value would turn
 * negative in the cast.
 */
#include "solver/base/TrajetsDeLaBase.h"

#include <algorithm>
#include <limits>

#include "model/relations/WinTrajetSite.h"
#include "store/Xi.h"

namespace zem::ModeleDeLaBase {

void ParcourirTrajets(
    const std::function<void(std::uint32_t siteA, std::uint32_t siteB, std::int32_t minutes)>&
        action) {
  TGardePosition garde(WinTrajetSite::Unite());
  WinTrajetSite::ParcourirTrajetsSites(0, [&] {
    const TTrajetSite& t = *WinTrajetSite::Unite().Tampon();
    action(t.SiteA, t.SiteB,
           static_cast<std::int32_t>(std::min<std::uint32_t>(
               t.DureeTrajet, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))));
    return false;
  });
}

}  // namespace zem::ModeleDeLaBase
