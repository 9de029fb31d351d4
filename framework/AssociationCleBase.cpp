/*
 * Turns an article type code into its AR_ name by indexing a constant table.
 */
#include "framework/AssociationCleBase.h"

#include <array>

namespace zem {

void TAssociationCleBase::NomTypeArticle(int type, std::string& texte) {
  // The position is the code (1 gives AR_UAJ, 29 AR_COURS), so a name inserted before the end
  // shifts every later code.
  static constexpr std::array<const char*, 30> kNoms{
      "AR_AUCUN",     "AR_UAJ",       "AR_ANNEE_SCOLAIRE",   "AR_ACADEMIE",
      "AR_TYPE_AHE",  "AR_CIVILITE",  "AR_MEFSTAT4",         "AR_TAUX_POND",
      "AR_MOD_COURS", "AR_CONTRAT",   "AR_MATIERE",          "AR_MEF",
      "AR_PROGRAMME", "AR_INDIVIDU",  "AR_PROF_PRINC",       "AR_DIVISION",
      "AR_GROUPE",    "AR_SERVICE",   "AR_MEF_APPARTENANCE", "AR_DIVISION_APPARTENANCE",
      "AR_FONCTION",  "AR_GRADE",     "AR_ENSEIGNANT",       "AR_INDEMNITE",
      "AR_ARE",       "AR_PROF_DISC", "AR_HORAIRE",          "AR_ALTERNANCE",
      "AR_SEMAINE",   "AR_COURS"};
  // The code is signed: a negative one must be stopped before the cast makes it a huge index.
  if (type >= 0 && type < static_cast<int>(kNoms.size()))
    texte = kNoms[static_cast<std::size_t>(type)];
}

}  // namespace zem
