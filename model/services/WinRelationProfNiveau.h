#pragma once
// The levels of the teachers (table RELATIONPROFNIVEAU): the rank of
// preference of each level for a teacher and the greatest number of classes
// of that level he accepts, with two working values of a distribution run
// that the file does not keep.
//
//   File record (20 bytes): Ident 0, Idents of the teacher 4 and the level
//   8, Ordre 12, NombreMaxClasses 16. Old-format files before version 10:
//   the teacher's place in the old resource table 0, the level's place 4,
//   Ordre 8, and from version 8 NombreMaxClasses 12.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

struct TRelationProfNiveau {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Professeur;
  std::uint32_t Niveau;
  std::uint32_t Ordre;
  std::uint32_t NombreMaxClasses;
  std::uint32_t NombreClasses;  // working, not stored
  std::uint32_t DureeNiveau;    // working, not stored
};

namespace WinRelationProfNiveau {

inline constexpr const char* NomTable = "RELATIONPROFNIVEAU";
inline constexpr std::uint8_t CodeTable = 0x77;
inline constexpr std::uint32_t TailleFichier = 20;
// Index 3 (teacher, level) unique; 4 (level, order, teacher); 5 (teacher,
// order, level).
inline constexpr std::uint32_t IndexProfesseurNiveau = 3, IndexNiveauOrdre = 4,
                               IndexProfesseurOrdre = 5;

ZEM_ROUTINES_TABLE(TRelationProfNiveau, RelationProfNiveau, RelationsProfNiveau,
                   ALaRelationProfNiveau, DeRelationsProfNiveau, Courante, RelationsProfNiveau);

bool CreerRelation(std::uint32_t professeur, std::uint32_t niveau, std::uint32_t ordre);
bool AllerALaRelation(std::uint32_t professeur, std::uint32_t niveau);
// A teacher's levels in order of preference (link and level made current);
// a level's teachers in order (link and teacher made current).
bool ParcourirNiveauxDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirProfesseursDuNiveau(std::uint32_t niveau, const std::function<bool()>& action);
// The greatest rank of the teacher among the levels given, and his last
// rank (both 1 when none of the levels is his).
void OrdresDuProfesseurPourNiveaux(std::uint32_t professeur, const std::vector<std::uint32_t>& niveaux,
                                   std::uint32_t& ordre, std::uint32_t& dernierOrdre);
// The working values of every link set to 0 (before a distribution run).
void ReinitialiserNombresClasses();
// Every teacher in record order but the default and the undesignated one,
// whose subjects and levels the distribution computes.
std::vector<std::uint32_t> ProfesseursReels();
// Every teacher's levels: those of the classes he teaches first (order 1),
// every other level of the base after (order 2).
void CalculerNiveauxDesProfesseurs();

void Initialiser();
void Finaliser();

}  // namespace WinRelationProfNiveau
}  // namespace zem
