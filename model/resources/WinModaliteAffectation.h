#pragma once
// The assignment modalities of the teachers (table MODALITEAFFECTATION): one
// of the label nomenclatures of the teachers' details
// (model/resources/NomenclatureProf.h). A new base holds its default labels,
// the translations of "WinModaliteAffectation/POSTEDEF",
// "WinModaliteAffectation/REMPLACEME". EstModaliteAffectationUtilise: a
// default record, or one the teachers' details refer to.

#include <cstdint>
#include <string_view>

#include "model/resources/NomenclatureProf.h"

namespace zem::WinModaliteAffectation {

inline constexpr std::uint8_t CodeTable = 0x0D;

ZEM_NOMENCLATURE_PROF(ModaliteAffectation, ModalitesAffectation, ALaModaliteAffectation,
                      DeModalitesAffectation, Courante);

}  // namespace zem::WinModaliteAffectation
