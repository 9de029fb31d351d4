#pragma once
// The natures of the teachers' support (table NATURESUPPORT): one of the
// label nomenclatures of the teachers' details
// (model/resources/NomenclatureProf.h). A new base holds its default labels,
// the translations of "WinNatureSupport/CH", "WinNatureSupport/PEPS",
// "WinNatureSupport/BMP", "WinNatureSupport/SNB". EstNatureSupportUtilise
// tells a default record only (bit 0): the list editor asks for a
// confirmation before deleting one the teachers' details use.

#include <cstdint>
#include <string_view>

#include "model/resources/NomenclatureProf.h"

namespace zem::WinNatureSupport {

inline constexpr std::uint8_t CodeTable = 0x0B;

ZEM_NOMENCLATURE_PROF(NatureSupport, NaturesSupport, ALaNatureSupport, DeNaturesSupport, Courante);

}  // namespace zem::WinNatureSupport
