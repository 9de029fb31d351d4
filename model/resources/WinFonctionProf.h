#pragma once
// The staff functions of the teachers (table FONCTIONPROF): one of the label
// nomenclatures of the teachers' details
// (model/resources/NomenclatureProf.h). A new base holds none; the records
// of the labels "ENSEIGNT", "DIRECTION", "SURVEILL.", "EDUCATION",
// "DOCUMENT", "ASSIST ETR" that the imports bring count as default records.
// EstFonctionProfUtilise tells a default record only (bit 0): the list
// editor asks for a confirmation before deleting one the teachers' details
// use.

#include <cstdint>
#include <string_view>

#include "model/resources/NomenclatureProf.h"

namespace zem::WinFonctionProf {

inline constexpr std::uint8_t CodeTable = 0x06;

ZEM_NOMENCLATURE_PROF(FonctionProf, FonctionsProf, ALaFonctionProf, DeFonctionsProf, Courante);

}  // namespace zem::WinFonctionProf
