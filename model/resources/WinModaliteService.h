#pragma once
// The service modalities of the teachers (table MODALITESERVICE): one of the
// label nomenclatures of the teachers' details
// (model/resources/NomenclatureProf.h). A new base holds its default labels,
// the translations of "WinModaliteService/DefautMITMPS",
// "WinModaliteService/DefautTMPSPLEIN", "WinModaliteService/DefautTMPSPART".
// EstModaliteServiceUtilise: a default record, or one the teachers' details
// refer to.

#include <cstdint>
#include <string_view>

#include "model/resources/NomenclatureProf.h"

namespace zem::WinModaliteService {

inline constexpr std::uint8_t CodeTable = 0x0E;

ZEM_NOMENCLATURE_PROF(ModaliteService, ModalitesService, ALaModaliteService, DeModalitesService,
                      Courante);

}  // namespace zem::WinModaliteService
