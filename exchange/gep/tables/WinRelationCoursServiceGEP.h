#pragma once
// Which course of the base implements which GEP service (table
// RELATIONCOURSSERVICEGEP). The conversion records them as it makes the
// courses of the services; the courses and the services take them with them
// when they go.
//
//   File record (12 bytes): Ident 0, the Idents of Cours 4 and ServiceGEP 8.
//   Old-format files before version 10 (no Ident; both sides the places of
//   their records in the old file), 8 bytes: Cours 0, ServiceGEP 4.

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

struct TRelationCoursServiceGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Cours;
  std::uint32_t ServiceGEP;
};

namespace WinRelationCoursServiceGEP {

inline constexpr std::uint8_t CodeTable = 0x50;
inline constexpr std::uint32_t TailleFichier = 12;
// Indexes: 3 (Cours, ServiceGEP), unique; 4 (ServiceGEP, Cours).
inline constexpr std::uint32_t IndexCours = 3, IndexService = 4;
inline constexpr int DecrireCours = 3, DecrireServiceGEP = 4;

ZEM_ROUTINES_TABLE(TRelationCoursServiceGEP, RelationCoursServiceGEP, RelationsCoursServiceGEP,
                   ALaRelationCoursServiceGEP, DeRelationsCoursServiceGEP, Courante,
                   RelationsCoursServiceGEP);
ZEM_CHAMP_TABLE(Cours, RelationCoursServiceGEP, Courante);
ZEM_CHAMP_TABLE(ServiceGEP, RelationCoursServiceGEP, Courante);

bool AllerALaRelationCoursServiceGEP(std::uint32_t cours, std::uint32_t serviceGEP);
// Under 0x80500100: false, nothing pushed, when the course or the service is
// no record; false when they are linked already.
bool CreerRelationCoursServiceGEP(std::uint32_t cours, std::uint32_t serviceGEP);

// The courses of a service (each current with its link), the services of a
// course likewise, until an action answers true; the links are taken before
// the first action runs, so that an action may delete the one it visits;
// positions kept.
bool ParcourirCoursDeServiceGEP(std::uint32_t serviceGEP, const std::function<bool()>& action);
bool ParcourirCoursDeServiceGEPCourant(const std::function<bool()>& action);
bool ParcourirServicesGEPDeCours(std::uint32_t cours, const std::function<bool()>& action);
bool ParcourirServicesGEPDeCoursCourant(const std::function<bool()>& action);
// The name of the GEP group of the first service linked to the course, when
// that service is given to a group; empty otherwise. Positions kept.
std::string NomGroupeGEPDeCours(std::uint32_t cours);
// The current course (a copy of `source`) linked to every GEP service its
// source is linked to; the position of the courses kept.
void CopierServicesGEPDuCours(std::uint32_t source);
// A walk's action that goes on: the current link deleted.
bool SupprimerRelationCouranteParAction();

void Initialiser();
void Finaliser();

}  // namespace WinRelationCoursServiceGEP
}  // namespace zem
