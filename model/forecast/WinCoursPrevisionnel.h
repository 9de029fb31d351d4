#pragma once
// Next year's weekly courses (table COURSPREVISIONNEL): for one leaf service,
// or for one alignment of services taught together, up to 12 pieces, each a
// length in minutes, a number per week, a week kind (2 every week, 3 every
// other week) and whether it is taught in split groups. The first piece
// whose number is 0 ends the table.
//
//   File record (208 bytes, version 12 on): Ident 0, Idents of the level 4,
//   the service 8 and the alignment 12, then the lengths 16, the numbers 64,
//   the week kinds 112 and the split flags 160 (12 x 4 bytes each).
//   Before version 12 (160 bytes): no split flags.
//   Old-format files before version 10: 156 bytes without Ident, the level,
//   service and alignment as places of their old sections, then the three
//   tables.

#include <array>
#include <cstdint>
#include <functional>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

inline constexpr std::size_t NombrePiecesCoursPrevisionnel = 12;
using TTablePiecesCours = std::array<std::uint32_t, NombrePiecesCoursPrevisionnel>;

struct TCoursPrevisionnel {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Niveau;
  std::uint32_t ServicePrevisionnel;
  std::uint32_t AlignementPrevisionnel;
  TTablePiecesCours TableDureeCours;
  TTablePiecesCours TableNombreCours;
  TTablePiecesCours TablePeriodeCours;
  TTablePiecesCours TableGenreDureeCours;
};

namespace WinCoursPrevisionnel {

inline constexpr const char* NomTable = "COURSPREVISIONNEL";
inline constexpr std::uint8_t CodeTable = 0x73;
inline constexpr std::uint32_t TailleFichier = 208, TailleAvant12 = 160, TailleAvant10 = 156;
inline constexpr std::uint32_t IndexServiceAlignement = 3, IndexAlignementService = 4,
                               IndexNiveau = 5;
inline constexpr std::uint8_t ChampNiveau = 0x00, ChampTableDuree = 0x02, ChampTableNombre = 0x04,
                              ChampTablePeriode = 0x06, ChampTableGenre = 0x08;
inline constexpr std::uint32_t ChaqueSemaine = 2, UneSemaineSurDeux = 3;

ZEM_ROUTINES_TABLE(TCoursPrevisionnel, CoursPrevisionnel, CoursPrevisionnels, AuCoursPrevisionnel,
                   DeCoursPrevisionnels, Courant, CoursPrevisionnels);
ZEM_CHAMP_TABLE(Niveau, CoursPrevisionnel, Courant);
ZEM_CHAMP_TABLE(ServicePrevisionnel, CoursPrevisionnel, Courant);
ZEM_CHAMP_TABLE(AlignementPrevisionnel, CoursPrevisionnel, Courant);
ZEM_MODIFIER_TABLE(Niveau, CoursPrevisionnel, Courant, ChampNiveau);
ZEM_MODIFIER_TABLE(TableDureeCours, CoursPrevisionnel, Courant, ChampTableDuree);
ZEM_MODIFIER_TABLE(TableNombreCours, CoursPrevisionnel, Courant, ChampTableNombre);
ZEM_MODIFIER_TABLE(TablePeriodeCours, CoursPrevisionnel, Courant, ChampTablePeriode);
ZEM_MODIFIER_TABLE(TableGenreDureeCours, CoursPrevisionnel, Courant, ChampTableGenre);

// The pieces of m minutes written into a record's tables (from its first
// entry), every week, split or not.
void DecomposerDureeCoursPrevisionnel(std::uint32_t minutes, TCoursPrevisionnel& cours,
                                      bool dedouble);
// The three decompositions (reduced, split, whole class) gathered into one
// record's tables: equal pieces add up.
void AssemblerTablesCoursPrevisionnel(const TCoursPrevisionnel& reduit,
                                      const TCoursPrevisionnel& dedouble,
                                      const TCoursPrevisionnel& classe, TCoursPrevisionnel& cours);
// The tables of a service's minutes.
void CalculerTablesCoursPrevisionnel(std::uint32_t classe, std::uint32_t reduit,
                                     std::uint32_t dedouble, TCoursPrevisionnel& cours);

// Refused when a reference names no record, or when the course would belong
// to both a service and an alignment, or to neither.
bool CreerCoursPrevisionnel(std::uint32_t niveau, std::uint32_t service, std::uint32_t alignement);
// The course of an active leaf service with minutes (of an alignment when
// one is given), its tables made from the service's minutes.
bool CreerCoursPrevisionnelDuService(std::uint32_t service, std::uint32_t alignement);
void CreerCoursPrevisionnelsManquants();
// The forecast courses of a base whose services were just built: every
// active leaf service with minutes that has no course is given its own,
// an aligned one its alignment's when the alignment has none (made from
// the first of its services that can give it). A course already there is
// kept as it is.
void ConstruireCours();
void RecalculerTablesCoursPrevisionnelCourant(std::uint32_t classe, std::uint32_t reduit,
                                              std::uint32_t dedouble);
void ViderTablesCoursPrevisionnelCourant();
// The four tables of the current course set from a record's, each through
// its setter (four reported changes).
void ModifierTablesCoursPrevisionnelCourant(const TCoursPrevisionnel& tables);
// Weekly teaching minutes: a split piece counts twice, an every-other-week
// piece half.
std::uint32_t ChargeCoursPrevisionnelCourant();

bool AllerAuCoursPrevisionnel(std::uint32_t service, std::uint32_t alignement);
// The course of the current service: its alignment's when it is aligned.
bool AllerAuCoursPrevisionnelDuServiceCourant();
bool AllerAuCoursPrevisionnelDuService(std::uint32_t service);
bool AllerAuCoursPrevisionnelDeLAlignementCourant();
void SupprimerCoursPrevisionnelDuServiceCourant();
void SupprimerCoursPrevisionnelDeLAlignementCourant();
bool ParcourirCoursPrevisionnelsDuNiveau(std::uint32_t niveau, const std::function<bool()>& action);
bool ParcourirCoursPrevisionnelsDuService(std::uint32_t service,
                                          const std::function<bool()>& action);
bool ParcourirCoursPrevisionnelsDeLAlignement(std::uint32_t alignement,
                                              const std::function<bool()>& action);
// The courses of two services have the same tables (no course: empty tables).
bool MemesTablesCoursPrevisionnels(std::uint32_t service1, std::uint32_t service2);
// The own courses of aligned services, which the alignment's course stands
// for, deleted; `supprime` set when one was.
void SupprimerCoursPrevisionnelsEnDouble(bool& supprime);
// The level a course should have: its service's class's, or its
// alignment's (the level of the class of its first service, 1 for none).
std::uint32_t NiveauAttenduCoursPrevisionnelCourant();

void Initialiser();
void Finaliser();

}  // namespace WinCoursPrevisionnel
}  // namespace zem
