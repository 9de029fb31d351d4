#pragma once
// The discipline of each class and each group of a forecast structure
// (table RELATIONDISCIPLINESTRUCTUREPRV), numbered from 1 within the
// structure and its kind, and for a class the class of the base it stands
// for (the default class when none).
//
//   File record (24 bytes): Ident 0, Ident of the structure 4, number 8,
//   Ident of the discipline 12, of the class 16, kind 20 (0 a class, 1 a
//   group). Old-format files before version 10: 20 bytes, the structure's
//   place 0, number 4, the discipline's place 8, kind 12, the class's place
//   in the old resource table 16 (0 for none).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

struct TRelationDisciplineStructurePRV {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t StructurePRV;
  std::uint32_t IndiceStructure;
  std::uint32_t Discipline;
  std::uint32_t Classe;
  std::uint8_t GenreStructure;  // 0 a class, 1 a group
};

namespace WinRelationDisciplineStructurePRV {

inline constexpr const char* NomTable = "RELATIONDISCIPLINESTRUCTUREPRV";
inline constexpr std::uint8_t CodeTable = 0x6B;
inline constexpr std::uint32_t TailleFichier = 24, TailleAvant10 = 20;
inline constexpr std::uint32_t IndexStructure = 3, IndexDiscipline = 4;
inline constexpr std::uint8_t GenreClasse = 0, GenreGroupe = 1;
inline constexpr std::uint8_t ChampDiscipline = 0x00, ChampClasse = 0x02;

ZEM_ROUTINES_TABLE(TRelationDisciplineStructurePRV, RelationDisciplineStructurePRV,
                   RelationsDisciplineStructurePRV, ALaRelationDisciplineStructurePRV,
                   DeRelationsDisciplineStructurePRV, Courante, RelationsDisciplineStructurePRV);
ZEM_CHAMP_TABLE(Discipline, RelationDisciplineStructurePRV, Courante);
ZEM_CHAMP_TABLE(Classe, RelationDisciplineStructurePRV, Courante);
ZEM_MODIFIER_TABLE(Discipline, RelationDisciplineStructurePRV, Courante, ChampDiscipline);
ZEM_MODIFIER_TABLE(Classe, RelationDisciplineStructurePRV, Courante, ChampClasse);

// False when the structure, the discipline or the class is missing or the
// key (structure, kind, number) exists.
bool CreerRelationDisciplineStructurePRV(std::uint32_t structure, std::uint32_t indice,
                                         std::uint32_t discipline, std::uint8_t genre,
                                         std::uint32_t classe);
bool SupprimerRelationDisciplineStructurePRVAction();
// While one lives, the links deleted are the structure's own doing (its
// counts brought in line, its plans emptied, its deletion); a link deleted
// otherwise is made again, so that the structure keeps a link for each of
// its classes and groups.
class TSuppressionsDeLaStructure {
 public:
  TSuppressionsDeLaStructure();
  ~TSuppressionsDeLaStructure();
  TSuppressionsDeLaStructure(const TSuppressionsDeLaStructure&) = delete;
  TSuppressionsDeLaStructure& operator=(const TSuppressionsDeLaStructure&) = delete;
};
// Each link of the current structure whose discipline is none, the default
// or the old one takes the new one.
void ChangerDisciplineStructurePRVCourante(std::uint32_t ancienne, std::uint32_t nouvelle);
// A structure's links, the class links by number then the group links;
// those of one kind only.
bool ParcourirRelationsDisciplineDeLaStructurePRV(std::uint32_t structure,
                                                  const std::function<bool()>& action);
bool ParcourirRelationsDisciplineDeLaStructurePRVCourante(const std::function<bool()>& action);
std::vector<std::uint32_t> LiensDuGenre(std::uint32_t structure, std::uint8_t genre);
bool ParcourirRelationsDisciplineStructurePRVDeLaDiscipline(std::uint32_t discipline,
                                                            const std::function<bool()>& action);
bool ParcourirRelationsDisciplineStructurePRVDeLaClasse(std::uint32_t classe,
                                                        const std::function<bool()>& action);
// The link of a structure's class or group numbered `indice`; 0 for none.
std::uint32_t LienDeLaStructurePRV(std::uint32_t structure, std::uint8_t genre, std::uint32_t indice);
// The classes of the structure's level that none of its class links names
// yet, in name order.
std::vector<std::uint32_t> ClassesDisponiblesPourStructurePRV(std::uint32_t structure);
// Every link of a kind of the structure given the discipline; how many changed.
std::uint32_t ModifierDisciplineLiensDuGenre(std::uint32_t structure, std::uint8_t genre,
                                             std::uint32_t discipline);
// "Classe", "Groupe", or "?".
std::string TexteGenreStructureRelationDisciplineStructurePRVCourante();

void Initialiser();
void Finaliser();

}  // namespace WinRelationDisciplineStructurePRV
}  // namespace zem
