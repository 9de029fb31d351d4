/*
 * Describes MODALITESERVICE, with its three default labels, to the shared nomenclature code, whose
 * macro then defines the routines.
 */
#include "model/resources/WinModaliteService.h"

namespace zem::WinModaliteService {

const NomenclatureProf::TMembre& Membre() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const NomenclatureProf::TMembre membre{
      .Nom = "MODALITESERVICE",
      .Code = CodeTable,
      .Mot = "ModaliteService",
      .Libelle = "la modalité de service",
      .ReferenceDetails = "NumeroModaliteService",
      .Cles = {{"WinModaliteService/DefautMITMPS", "MI-TEMPS"},
               {"WinModaliteService/DefautTMPSPLEIN", "TEMPS PLEIN"},
               {"WinModaliteService/DefautTMPSPART", "TEMPS PARTIEL"}},
      .Fixes = {},
      .MasqueUtilise = 3};
  return membre;
}

ZEM_DEFINIR_NOMENCLATURE_PROF();

}  // namespace zem::WinModaliteService
