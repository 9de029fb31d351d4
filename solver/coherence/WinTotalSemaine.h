#pragma once
// The most places a resource can hold in a week under its hour maxima: a
// day maximum, a morning maximum and an afternoon maximum (in places; 0
// when the resource has none), over the days of the base's week and their
// half-days not worked, the mornings ending and the afternoons starting
// where the midday window (or the earliest or latest of its sites) lets
// them.

#include <cstdint>

namespace zem {

struct TBaseVerification;

namespace WinTotalSemaine {

std::int32_t TotalSemaine(const TBaseVerification& base, std::int32_t jour, std::int32_t matin,
                          std::int32_t apresMidi);

}  // namespace WinTotalSemaine
}  // namespace zem
