#pragma once
// The pairs of teachers that must not teach the same class (table
// RELATIONPROFSINCOMPATIBLES); a teacher paired with himself must not teach
// one class two different subjects. (A, B) and (B, A) are two records; the
// tests look for both.
//
//   File record (12 bytes): Ident 0, Idents of the first teacher 4 and the
//   second 8. Old-format files before version 10: 8 bytes, the places of
//   both teachers in the old resource table.

#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TRelationProfsIncompatibles {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Professeur1;
  std::uint32_t Professeur2;
};

namespace WinRelationProfsIncompatibles {

inline constexpr const char* NomTable = "RELATIONPROFSINCOMPATIBLES";
inline constexpr std::uint8_t CodeTable = 0x2D;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3 (first, second) unique; 4 (second, first).
inline constexpr std::uint32_t IndexPremierSecond = 3, IndexSecondPremier = 4;

ZEM_ROUTINES_TABLE(TRelationProfsIncompatibles, RelationProfsIncompatibles,
                   RelationsProfsIncompatibles, ALaRelationProfsIncompatibles,
                   DeRelationsProfsIncompatibles, Courante, RelationsProfsIncompatibles);

bool CreerRelation(std::uint32_t professeur1, std::uint32_t professeur2);
bool AllerALaRelation(std::uint32_t professeur1, std::uint32_t professeur2);
// With a second teacher: the pair is recorded in either order. With 0:
// the first teacher is paired with any other teacher (a pair with himself
// alone does not count). Positions kept.
bool SontIncompatibles(std::uint32_t professeur1, std::uint32_t professeur2);
bool EstProfesseurCourantAutoIncompatible();
bool EstProfesseurIncompatible(std::uint32_t professeur);
// The teachers paired with a teacher (first the pairs where he is first,
// then those where he is second), each made the current teacher; his pair
// with himself only `avecLuiMeme`. Positions kept.
bool ParcourirProfesseursIncompatibles(std::uint32_t professeur, const std::function<bool()>& action,
                                       bool avecLuiMeme);
// Over the services proposed to them: one teacher twice, whether he serves
// one of his classes with two different subjects; two teachers, whether
// they share a class. Positions kept.
bool ProfesseursEnConflitDeClasse(std::uint32_t professeur1, std::uint32_t professeur2);

void Initialiser();
void Finaliser();

}  // namespace WinRelationProfsIncompatibles
}  // namespace zem
