/*
 * Turns each leading space or tab into an underscore, then truncates: two spaces and AB, capacity
 * 3, give __A.
 */
#include "model/resources/NomsAnciens.h"

namespace zem::NomsAnciens {

std::string BlancsDeTeteSoulignes(std::string_view nom, std::size_t capacite) {
  std::size_t blancs = 0;
  while (blancs < nom.size() && (nom[blancs] == ' ' || nom[blancs] == '\t')) ++blancs;
  std::string r(blancs, '_');
  r += nom.substr(blancs);
  if (r.size() > capacite) r.resize(capacite);
  return r;
}

}  // namespace zem::NomsAnciens
