/*
 * Describes the FONCTIONPROF table to the shared teacher-label routines through Membre(), whose
 * single static record is built at the first call and returned by reference from then on.
 */
#include "model/resources/WinFonctionProf.h"

namespace zem::WinFonctionProf {

const NomenclatureProf::TMembre& Membre() {
  static const NomenclatureProf::TMembre membre{
      .Nom = "FONCTIONPROF",
      .Code = CodeTable,
      .Mot = "FonctionProf",
      .Libelle = "la fonction",
      .ReferenceDetails = "NumeroFonctionProf",
      .Cles = {},
      .Fixes = {"ENSEIGNT", "DIRECTION", "SURVEILL.", "EDUCATION", "DOCUMENT", "ASSIST ETR"},
      .MasqueUtilise = 1};
  return membre;
}

ZEM_DEFINIR_NOMENCLATURE_PROF();

}  // namespace zem::WinFonctionProf
