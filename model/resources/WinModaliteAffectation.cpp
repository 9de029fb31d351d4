/*
 * Describes MODALITEAFFECTATION to the shared nomenclature code, whose macro then defines the
 * routines.
 */
#include "model/resources/WinModaliteAffectation.h"

namespace zem::WinModaliteAffectation {

const NomenclatureProf::TMembre& Membre() {
  // MasqueUtilise 3 covers bits 0 and 1: default records and those the teachers' details refer to.
  static const NomenclatureProf::TMembre membre{
      .Nom = "MODALITEAFFECTATION",
      .Code = CodeTable,
      .Mot = "ModaliteAffectation",
      .Libelle = "la modalité d'affectation",
      .ReferenceDetails = "NumeroModaliteAffectation",
      .Cles = {{"WinModaliteAffectation/POSTEDEF", "POSTE DEFINITIF"},
               {"WinModaliteAffectation/REMPLACEME", "REMPLACEMENT"}},
      .Fixes = {},
      .MasqueUtilise = 3};
  return membre;
}

ZEM_DEFINIR_NOMENCLATURE_PROF();

}  // namespace zem::WinModaliteAffectation
