#pragma once
// The rules the coherence checker names in its failures, as sets of rule
// numbers 0 to 55 (bit n for rule n; the tables keep such a set in 7 bytes,
// laid out as a week set).
//
//   4, 5, 6     hour maximum per day, per morning, per afternoon
//   7, 8        guaranteed free half-days, free days (details of 12)
//   9, 10, 11   worked mornings, worked afternoons, one half-day a day
//               (details of 13)
//   12, 13      guaranteed free slots, worked half-days
//   14-19, 21-28 subject rules
//   20          breaks
//   29-32, 42-44, 51, 52 unavailabilities (44: those of the resource)
//   33-36       pedagogical weights (34 morning, 35 afternoon, 33 day)
//   40, 41      midday break
//   47-49       the plain fit of the durations into the places

#include <cstdint>

namespace zem {

using TRegles = std::uint64_t;

namespace Regles {

constexpr TRegles Une(int regle) {
  return regle >= 0 && regle <= 55 ? TRegles{1} << regle : 0;
}
constexpr TRegles De(int premiere, int derniere) {
  TRegles r = 0;
  for (int n = premiere; n <= derniere; ++n) r |= Une(n);
  return r;
}
constexpr bool Contient(TRegles r, int regle) { return (r & Une(regle)) != 0; }
constexpr bool Rencontre(TRegles a, TRegles b) { return (a & b) != 0; }

inline constexpr TRegles MaximaHoraires = De(4, 6);
inline constexpr TRegles Details = De(7, 11);
inline constexpr TRegles FamilleMaxima = De(4, 11);
inline constexpr TRegles Poids = De(33, 36);
inline constexpr TRegles Indisponibilites =
    De(29, 32) | De(42, 44) | Une(51) | Une(52);
inline constexpr TRegles Midi = Une(40) | Une(41);
inline constexpr TRegles Simple = De(47, 49);
inline constexpr TRegles Matieres = De(14, 19) | De(21, 28);
// The unavailabilities a course failure names when they are in the way.
inline constexpr TRegles IndisponibilitesCours = De(29, 32) | Une(42) | Une(44);

// The category mask of a rule set: 4 weights (else 1), 2 unavailabilities,
// 16 hour maxima, 32 worked half-days, 64 free slots, 256 midday, 512 breaks.
constexpr std::int32_t Categories(TRegles r) {
  std::int32_t c = Rencontre(r, Poids) ? 4 : 1;
  if (Rencontre(r, Indisponibilites)) c |= 2;
  if (Rencontre(r, MaximaHoraires)) c |= 16;
  if (Contient(r, 13)) c |= 32;
  if (Contient(r, 12)) c |= 64;
  if (Rencontre(r, Midi)) c |= 256;
  if (Contient(r, 20)) c |= 512;
  return c;
}

}  // namespace Regles
}  // namespace zem
