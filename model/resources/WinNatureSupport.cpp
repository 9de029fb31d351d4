/*
 * Describes NATURESUPPORT, with its four default labels, to the shared nomenclature code, whose
 * macro then defines the routines.
 */
#include "model/resources/WinNatureSupport.h"

namespace zem::WinNatureSupport {

const NomenclatureProf::TMembre& Membre() {
  // MasqueUtilise 1 keeps bit 0 alone: a record with only bit 1 set gives 2 & 1 = 0 and does not
  // count as used, whereas a mask of 3 would count it.
  static const NomenclatureProf::TMembre membre{.Nom = "NATURESUPPORT",
                                                .Code = CodeTable,
                                                .Mot = "NatureSupport",
                                                .Libelle = "la nature de support",
                                                .ReferenceDetails = "NumeroNatureSupport",
                                                .Cles = {{"WinNatureSupport/CH", "CH"},
                                                         {"WinNatureSupport/PEPS", "PEPS"},
                                                         {"WinNatureSupport/BMP", "BMP"},
                                                         {"WinNatureSupport/SNB", "SNB"}},
                                                .Fixes = {},
                                                .MasqueUtilise = 1};
  return membre;
}

ZEM_DEFINIR_NOMENCLATURE_PROF();

}  // namespace zem::WinNatureSupport
