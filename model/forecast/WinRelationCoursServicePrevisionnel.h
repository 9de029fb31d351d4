#pragma once
// Which course of the timetable carries which forecast service (table
// RELATIONCOURSSERVICEPREVISIONNEL), with two flags kept as read: the link
// cannot be honoured, the link was made by hand. Links come from the file,
// a merge or an old base, and go with their course or their service.
//
//   File record (16 bytes): Ident 0, Idents of the course 4 and of the
//   service 8, LienImpossible 12, CreationManuelle 13, two zero bytes.
//   Old-format files before version 10: 12 bytes, the two flags 0 and 1,
//   the course 4 and the service 8 as places of their old sections.

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TRelationCoursServicePrevisionnel {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Cours;
  std::uint32_t ServicePrevisionnel;
  bool LienImpossible;
  bool CreationManuelle;
  std::uint8_t Reserve[2];
};

namespace WinRelationCoursServicePrevisionnel {

inline constexpr const char* NomTable = "RELATIONCOURSSERVICEPREVISIONNEL";
inline constexpr std::uint8_t CodeTable = 0x78;
inline constexpr std::uint32_t TailleFichier = 16, TailleAvant10 = 12;
inline constexpr std::uint32_t IndexCoursService = 3, IndexServiceCours = 4, IndexManuelle = 5,
                               IndexCoursImpossible = 6, IndexServiceImpossible = 7;

ZEM_ROUTINES_TABLE(TRelationCoursServicePrevisionnel, RelationCoursServicePrevisionnel,
                   RelationsCoursServicePrevisionnel, ALaRelationCoursServicePrevisionnel,
                   DeRelationsCoursServicePrevisionnel, Courante,
                   RelationsCoursServicePrevisionnel);
ZEM_TEXTE_CHAMP_TABLE(LienImpossible, RelationCoursServicePrevisionnel, Courante, Booleen);
ZEM_TEXTE_CHAMP_TABLE(CreationManuelle, RelationCoursServicePrevisionnel, Courante, Booleen);

bool ExisteRelationCoursServicePrevisionnel(std::uint32_t cours, std::uint32_t service);
// The links of a service, each made current with its course; of a course,
// each made current with its service; with `saufImpossibles` the links that
// cannot be honoured are passed over. The action may delete its link.
bool ParcourirCoursDuService(std::uint32_t service, const std::function<bool()>& action,
                             bool saufImpossibles);
bool ParcourirServicesDuCours(std::uint32_t cours, const std::function<bool()>& action,
                              bool saufImpossibles);
bool SupprimerLienCourant();

void Initialiser();
void Finaliser();

}  // namespace WinRelationCoursServicePrevisionnel
}  // namespace zem
