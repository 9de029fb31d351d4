/*
 * Describes the GRADE table to the shared label routines; MasqueUtilise 3 sets bits 0 and 1, so a
 * grade the teachers' details refer to counts as used.
 */
#include "model/resources/WinGrade.h"

namespace zem::WinGrade {

const NomenclatureProf::TMembre& Membre() {
  static const NomenclatureProf::TMembre membre{
      .Nom = "GRADE",
      .Code = CodeTable,
      .Mot = "Grade",
      .Libelle = "le grade",
      .ReferenceDetails = "NumeroGrade",
      .Cles = {{"WinGrade/PEGC", "PEGC"}, {"WinGrade/AGREGE", "AGREGE"}, {"WinGrade/AE", "AE"}},
      .Fixes = {},
      .MasqueUtilise = 3};
  return membre;
}

ZEM_DEFINIR_NOMENCLATURE_PROF();

}  // namespace zem::WinGrade
