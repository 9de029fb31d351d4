#include "solver/coherence/WinTotalSemaine.h"

#include <algorithm>

#include "solver/coherence/ModeleVerificateur.h"

namespace zem::WinTotalSemaine {

std::int32_t TotalSemaine(const TBaseVerification& b, std::int32_t jour, std::int32_t matin,
                          std::int32_t apresMidi) {
  const std::int64_t p = b.Geometrie.PlacesParJour;
  const std::int64_t finMatin = b.DebutMidi, debutApresMidi = b.FinMidi;
  const auto positif = [](std::int64_t v) { return std::max<std::int64_t>(v, 0); };
  // The most a morning holds beside an afternoon of x places: with the
  // midday window managed, the latest morning end of a site whose afternoon
  // still leaves room for x places.
  const auto capaciteMatin = [&](std::int64_t x) {
    if (!b.GestionDemiPension) return positif(std::min(debutApresMidi, p - x));
    std::int64_t fin = finMatin;
    for (const TSiteMidi& s : b.Sites)
      if (s.Actif && p >= x + s.LimiteApresMidi) fin = std::max<std::int64_t>(fin, s.LimiteMatin);
    return positif(fin);
  };
  // The most an afternoon holds after a morning of y places.
  const auto capaciteApresMidi = [&](std::int64_t y) {
    if (!b.GestionDemiPension) return positif(p - std::max(y, finMatin));
    std::int64_t debut = debutApresMidi;
    for (const TSiteMidi& s : b.Sites)
      if (s.Actif && s.LimiteMatin >= y) debut = std::min<std::int64_t>(debut, s.LimiteApresMidi);
    return positif(p - debut);
  };
  const std::int64_t m = matin, a = apresMidi, j = jour;
  const std::int64_t e = m != 0 ? m : capaciteMatin(0);
  const std::int64_t f = m != 0 ? m : capaciteMatin(a);
  const std::int64_t g = a != 0 ? a : positif(p - debutApresMidi);
  const std::int64_t h = a != 0 ? a : capaciteApresMidi(m);
  std::int64_t total = 0;
  for (const TJourVerif& d : b.Jours) {
    std::int64_t v = 0;
    if (d.MatinNonTravaille && d.ApresMidiNonTravaille)
      v = 0;
    else if (d.MatinNonTravaille)
      v = g;
    else if (d.ApresMidiNonTravaille)
      v = e;
    else if (m != 0 && a != 0)
      v = m + a;
    else if (m != 0)
      v = m + h;
    else if (a != 0)
      v = a + f;
    else
      v = j;
    total += std::min(j, v);
  }
  return static_cast<std::int32_t>(total);
}

}  // namespace zem::WinTotalSemaine
