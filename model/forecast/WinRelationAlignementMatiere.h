#pragma once
// The teachers of the subjects of next year's alignments (table
// RELATIONALIGNEMENTMATIERE): one record per teacher and alignment subject,
// never the default teacher.
//
//   File record (12 bytes): Ident 0, Idents of the teacher 4 and of the
//   alignment subject 8. Old-format files before version 10: 12 bytes, the
//   teacher as a place of the old resource section 0, 4 bytes not read, the
//   alignment subject as a place of its section 8.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationAlignementMatiere {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Professeur;
  std::uint32_t AlignementMatierePrevisionnel;
};

namespace WinRelationAlignementMatiere {

inline constexpr const char* NomTable = "RELATIONALIGNEMENTMATIERE";
inline constexpr std::uint8_t CodeTable = 0x67;
inline constexpr std::uint32_t TailleFichier = 12, TailleAvant10 = 12;
inline constexpr std::uint32_t IndexAlignementMatiereProfesseur = 3,
                               IndexProfesseurAlignementMatiere = 4;
inline constexpr int BitProfesseur = 9;

ZEM_ROUTINES_TABLE(TRelationAlignementMatiere, RelationAlignementMatiere,
                   RelationsAlignementMatiere, ALaRelationAlignementMatiere,
                   DeRelationsAlignementMatiere, Courante, RelationsAlignementMatiere);

bool AllerALaRelationAlignementMatiere(std::uint32_t alignementMatiere, std::uint32_t professeur);
// Refused for a missing or default teacher or a missing alignment subject
// (and for a link already there).
bool CreerRelationAlignementMatiere(std::uint32_t professeur, std::uint32_t alignementMatiere);
// The links of an alignment subject, each made current with its teacher.
bool ParcourirProfesseursDeLAlignementMatiere(std::uint32_t alignementMatiere,
                                              const std::function<bool()>& action);
// The links of a teacher, each made current with its alignment subject.
bool ParcourirAlignementsMatiereDuProfesseur(std::uint32_t professeur,
                                             const std::function<bool()>& action);

void Initialiser();
void Finaliser();

}  // namespace WinRelationAlignementMatiere
}  // namespace zem
