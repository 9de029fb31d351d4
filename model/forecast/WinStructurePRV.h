#pragma once
// The forecast structures (table STRUCTUREPRV): for one level of next year,
// one line of the teaching hours: a subject (the relations' mother's) and
// sub-subject, taught in one election modality, discipline, weighting,
// kind of duration and weekly duration, with the real head count the
// establishment expects and the numbers of classes and groups in which it
// is taught. Its subject-formation relations are linked to it by
// RELATIONSTRUCTUREMATIEREMEF, its classes' and groups' disciplines are
// RELATIONDISCIPLINESTRUCTUREPRV. A relation with an establishment duration
// of a kind belongs to the one structure of its values for that kind; a
// mother with daughters is represented by her daughters.
//
//   File record (44 bytes): Ident 0, Idents of the level 4 (0 for none),
//   subject 8, sub-subject 12, discipline 16, weighting 20; the weekly
//   duration in minutes 24, real head count 28, numbers of classes 32 and
//   groups 36, kind of duration 40 (before version 12 a flag: split or
//   not), election modality 41. Old-format files name the records by their
//   places: before 8.5 (24 bytes) level 0, subject 4, duration 8, head count
//   12, split flag 20; before 9 (32 bytes) level 0, subject 4, weighting 8,
//   duration 12, head count 16, classes 20, groups 24, split flag 28,
//   modality 29; before 10 (36 bytes) the same with the sub-subject at 8.

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TStructurePRV {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Niveau;  // 0: none
  std::uint32_t Matiere;
  std::uint32_t SousMatiere;
  std::uint32_t Discipline;
  std::uint32_t Ponderation;
  std::uint32_t DureeMEF;
  std::uint32_t EffectifReel;
  std::uint32_t NombreClasses;
  std::uint32_t NombreGroupes;
  std::uint8_t GenreDuree;  // 0 the class, 1 split groups, 2 reduced groups
  std::uint8_t Modalite;    // the relations' election modality
};

namespace WinStructurePRV {

inline constexpr const char* NomTable = "STRUCTUREPRV";
inline constexpr std::uint8_t CodeTable = 0x6A;
inline constexpr std::uint32_t TailleFichier = 44;
inline constexpr std::uint32_t IndexCle = 3, IndexMatiere = 4;
inline constexpr std::uint8_t GenreClasse = 0, GenreDedoublee = 1, GenreReduite = 2;
inline constexpr std::uint8_t ChampNiveau = 0x00, ChampMatiere = 0x02, ChampSousMatiere = 0x04,
                              ChampDiscipline = 0x06, ChampPonderation = 0x08,
                              ChampNombreClasses = 0x0E, ChampNombreGroupes = 0x10,
                              ChampModalite = 0x14;
inline constexpr std::uint32_t SansMinimum = 0xFFFFFFFFu;

ZEM_ROUTINES_TABLE(TStructurePRV, StructurePRV, StructuresPRV, ALaStructurePRV, DeStructuresPRV,
                   Courante, StructuresPRV);
ZEM_CHAMP_TABLE(Niveau, StructurePRV, Courante);
ZEM_CHAMP_TABLE(Matiere, StructurePRV, Courante);
ZEM_CHAMP_TABLE(SousMatiere, StructurePRV, Courante);
ZEM_CHAMP_TABLE(Discipline, StructurePRV, Courante);
ZEM_CHAMP_TABLE(Ponderation, StructurePRV, Courante);
ZEM_CHAMP_TABLE(DureeMEF, StructurePRV, Courante);
ZEM_CHAMP_TABLE(EffectifReel, StructurePRV, Courante);
ZEM_CHAMP_TABLE(NombreClasses, StructurePRV, Courante);
ZEM_CHAMP_TABLE(NombreGroupes, StructurePRV, Courante);
ZEM_CHAMP_TABLE(GenreDuree, StructurePRV, Courante);
ZEM_CHAMP_TABLE(Modalite, StructurePRV, Courante);
// The plain changes; a level must be 0 or a level, a subject a subject but
// the default one, a discipline or a weighting must exist. They change
// nothing else.
ZEM_MODIFIER_TABLE(Niveau, StructurePRV, Courante, ChampNiveau);
ZEM_MODIFIER_TABLE(Matiere, StructurePRV, Courante, ChampMatiere);
ZEM_MODIFIER_TABLE(SousMatiere, StructurePRV, Courante, ChampSousMatiere);
ZEM_MODIFIER_TABLE(Discipline, StructurePRV, Courante, ChampDiscipline);
ZEM_MODIFIER_TABLE(Ponderation, StructurePRV, Courante, ChampPonderation);
ZEM_MODIFIER_TABLE(NombreClasses, StructurePRV, Courante, ChampNombreClasses);
ZEM_MODIFIER_TABLE(NombreGroupes, StructurePRV, Courante, ChampNombreGroupes);
ZEM_MODIFIER_TABLE(Modalite, StructurePRV, Courante, ChampModalite);

// A new structure, made current; false when the level is neither 0 nor a
// level, a subject is missing or the default one, the discipline or the
// weighting is missing, or a structure already has these eight values.
bool CreerStructurePRV(std::uint32_t niveau, std::uint32_t matiere, std::uint32_t sousMatiere,
                       std::uint32_t discipline, std::uint32_t ponderation, std::uint32_t dureeMEF,
                       std::uint8_t genreDuree, std::uint8_t modalite);
// The deletion, not forced, as a walk's action (answers false), and of a
// record (position kept).
bool SupprimerStructurePRVAction();
bool SupprimerStructurePRV(std::uint32_t numero);

// The number of classes, then the discipline links brought in line with
// it; `change` (may be nil) tells whether the links' classes were reset.
bool ModifierNombreClassesEtMettreAJourStructurePRVCourante(std::uint32_t nombre, bool* change);
bool ModifierNombreGroupesEtMettreAJourStructurePRVCourante(std::uint32_t nombre);
// One class link for each of NombreClasses classes, one group link for each
// of NombreGroupes groups, numbered from 1: a structure that has as many
// classes as its level takes the level's classes in their order, links
// that no longer fit the count lose their class; `change` (may be nil) is
// set when the links' classes were reset.
void MettreAJourRelationsDisciplineStructurePRVCourante(bool* change = nullptr);
// The structure's links of a kind brought back to its count of that kind
// after one of them was deleted on its own: the numbers missing made again
// with the first relation's discipline and the default class.
void CompleterLiensDisciplineStructurePRV(std::uint32_t structure, std::uint8_t genre);

// The structure of the current subject-formation relation for a kind of
// duration: searched (made current, true when it exists) or created (false
// when the relation's formation has no level).
bool ChercherStructurePRVDeLaRelationMatiereMEFCourante(std::uint8_t genre);
bool CreerStructurePRVDeLaRelationMatiereMEFCourante(std::uint8_t genre);
// A structure given the current relation's subject, sub-subject, weighting
// and election modality (its other values and plans kept); false when
// another structure already has those values.
bool PrendreValeursRelationMatiereMEFCourante(std::uint32_t structure);
// The establishment's duration of the current relation for a kind.
std::uint32_t DureeDuGenreRelationMatiereMEFCourante(std::uint8_t genre);
// When the current relation has a duration of the kind: its structure found
// or created and the relation linked to it (the answer).
bool RattacherRelationMatiereMEFCouranteAStructurePRV(std::uint8_t genre);
// The same for the three kinds.
void RattacherRelationMatiereMEFCouranteAuxStructuresPRV();
// Every relation switched on, of every formation with a level, attached to
// its structures (mothers with daughters through their daughters).
void CreerStructuresPRV();
// The forecast structures of a base just built from the national data: its
// formations' relations attached to their structures.
void ConstruireStructures();
// Walk action on a relation switched on that stands for services (a
// daughter or a relation alone): it leaves its structures and is attached
// again (a formation's level changed). Answers false.
bool RefaireStructuresRelationMatiereMEFAction();

// The head count of the structure's relations with a duration of its kind.
std::uint32_t EffectifRelationsStructurePRVCourante();
// The smallest head count per class of the relations' formations, and per
// group of the relations; SansMinimum without relation.
std::uint32_t EffectifParClasseMinimumStructurePRVCourante();
std::uint32_t EffectifParGroupeMinimumStructurePRVCourante();
// Action with a subject current: the class and group disciplines of the
// current structure that are none, the default or the old one take the
// subject's discipline.
bool ChangerDisciplineMatiereAction(std::uint32_t ancienne);

// Walks (positions kept; the first action answering true ends them).
bool ParcourirStructuresPRVDuNiveau(std::uint32_t niveau, const std::function<bool()>& action);
bool ParcourirStructuresPRVDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirStructuresPRVDeLaSousMatiere(std::uint32_t matiere,
                                           const std::function<bool()>& action);
bool ParcourirStructuresPRVDeLaDiscipline(std::uint32_t discipline,
                                          const std::function<bool()>& action);
bool ParcourirStructuresPRVDeLaPonderation(std::uint32_t ponderation,
                                           const std::function<bool()>& action);

// "Classe", "Dedoublee", "Reduite"; "(S)", "(O)", "(F)", "(N)", "(X)" or
// nothing.
std::string TexteGenreDureeStructurePRVCourante();
std::string TexteModaliteStructurePRVCourante();

// The whole-table checks of the conversions of older bases: the discipline
// links' count, and the linked relations, of every structure.
bool VerifierNombreRelationsDisciplineStructuresPRV(bool corriger, bool signaler);
bool VerifierRelationsMatiereMEFStructuresPRV(bool corriger, bool signaler);

// After an old-format base is read: each structure takes the discipline its
// class and group links agree on, else its relations', else its subject's,
// else the default one.
void TerminerLectureStructuresPRVAncienFormat();

void Initialiser();
void Finaliser();

}  // namespace WinStructurePRV
}  // namespace zem
