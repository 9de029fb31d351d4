#pragma once
// The grades of the teachers (table GRADE): one of the label nomenclatures
// of the teachers' details (model/resources/NomenclatureProf.h). A new base
// holds its default labels, the translations of "WinGrade/PEGC",
// "WinGrade/AGREGE", "WinGrade/AE". EstGradeUtilise: a default record, or
// one the teachers' details refer to.

#include <cstdint>
#include <string_view>

#include "model/resources/NomenclatureProf.h"

namespace zem::WinGrade {

inline constexpr std::uint8_t CodeTable = 0x08;

ZEM_NOMENCLATURE_PROF(Grade, Grades, AuGrade, DeGrades, Courant);

}  // namespace zem::WinGrade
