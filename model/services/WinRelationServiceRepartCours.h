#pragma once
// The courses that carry a distribution service (table
// RELATIONSERVICEREPARTCOURS): how much of the service's time a course
// carries (hours x 100), which of the course's teachers takes it (0: none;
// with the rank of that teacher's link when he occurs several times in the
// course) and in which weeks. A course is linked at most once to a service.
//
//   File record (32 bytes): Ident 0, Idents of the service 4 and the course
//   8, DureeCours 12, Ident of the teacher 16 (0 none), IndiceProfDuCours
//   20, the weeks 24 (7 bytes), one reserved byte. Before version 12, 24
//   bytes without the weeks: the link takes its course's potential weeks.
//   Old-format files before version 10: 20 bytes of places in the old file
//   (service 0, course 4, DureeCours 8, teacher 12, IndiceProfDuCours 16),
//   without weeks.

#include <cstdint>
#include <functional>

#include "framework/Ensemble.h"
#include "model/UniteTable.h"

namespace zem {

struct TRelationServiceRepartCours {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t ServiceRepart;
  std::uint32_t Cours;
  std::int32_t DureeCours;  // hours x 100
  std::uint32_t Professeur;
  std::int32_t IndiceProfDuCours;
  TypeDomaineHebdomadaire DomaineRelation;
};

namespace WinRelationServiceRepartCours {

inline constexpr const char* NomTable = "RELATIONSERVICEREPARTCOURS";
inline constexpr std::uint8_t CodeTable = 0x75;
inline constexpr std::uint32_t TailleFichier = 32, TailleFichierAvant12 = 24;
// Index 3 (service, course) unique; 4 (course, service); 5 (course,
// teacher, rank, service).
inline constexpr std::uint32_t IndexServiceCours = 3, IndexCoursService = 4,
                               IndexCoursProfesseur = 5;
inline constexpr std::uint8_t ChampDureeCours = 0x00, ChampProfesseur = 0x02,
                              ChampServiceRepart = 0x06, ChampDomaineRelation = 0x08;

ZEM_ROUTINES_TABLE(TRelationServiceRepartCours, RelationServiceRepartCours,
                   RelationsServiceRepartCours, ALaRelationServiceRepartCours,
                   DeRelationsServiceRepartCours, Courante, RelationsServiceRepartCours);

// False unless the service and the course exist and the teacher is 0 or a
// teacher other than the default one. The service's duration is the
// caller's to keep in step.
bool CreerRelation(std::uint32_t service, std::uint32_t cours, std::int32_t dureeCours,
                   std::uint32_t professeur, std::int32_t indiceProfDuCours,
                   const TypeDomaineHebdomadaire& semaines);
bool AllerALaRelation(std::uint32_t service, std::uint32_t cours);
bool SupprimerRelation(std::uint32_t numero);
// The link's duration; its service (and the service's parent) follow.
bool ModifierDureeCoursRelationCourante(std::int32_t duree);
// Refused for a teacher that is not 0 nor a teacher other than the default one.
bool ModifierProfesseurRelationCourante(std::uint32_t professeur);
// No test and no duration upkeep: the caller does both.
bool ModifierServiceRelationCourante(std::uint32_t service);
bool ModifierDomaineRelationCourante(const TypeDomaineHebdomadaire& semaines);

// The services of a course, each made the current service; the courses of
// a service, each made the current course; the links of a teacher in
// record order. The action may delete the link; positions kept.
bool ParcourirServicesDuCours(std::uint32_t cours, const std::function<bool()>& action);
bool ParcourirCoursDuService(std::uint32_t service, const std::function<bool()>& action);
bool ParcourirCoursDuServiceCourant(const std::function<bool()>& action);
bool ParcourirRelationsDuService(std::uint32_t service, const std::function<bool()>& action);
bool ParcourirRelationsDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
std::uint32_t NombreDeCoursDuService(std::uint32_t service);

// The current link moved to another service: joined to that service's link
// of the same course when their weeks do not meet (weeks united, durations
// added), refused when they do; else the link changes service. Durations
// of both services follow. `numero` receives the link that stands for it.
bool DeplacerRelationCouranteVersService(std::uint32_t service, std::uint32_t& numero);

// The deletion of a course: a link carrying part of its service takes that
// part off the service and goes; one carrying all of it takes the service
// with it.
void DetacherDuCoursSupprime();

void SauverDernierIdent(std::int32_t base);
void RestaurerDernierIdent(std::int32_t base);

void Initialiser();
void Finaliser();

}  // namespace WinRelationServiceRepartCours
}  // namespace zem
