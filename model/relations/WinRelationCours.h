#pragma once
// The parent-child links of courses (table RELATIONCOURS): a parent course
// groups child courses; a child has one parent, a parent any number of
// children. The courses' CoursPere (not stored) mirrors this table: this unit
// keeps it in step when a link is created, read or merged. The Parente of the
// two courses is set by the caller when a link is created, and put back by
// this unit when a link is deleted (the child's place made absolute, a parent
// without children left made simple).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"

namespace zem {

struct TRelationCours {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t CoursPere;
  std::uint32_t CoursFils;
};

namespace WinRelationCours {

inline constexpr const char* NomTable = "RELATIONCOURS";
inline constexpr std::uint8_t CodeTable = 0x69;
inline constexpr std::uint32_t TailleFichier = 12;
// Index 3: (CoursPere, CoursFils); 4: CoursFils (unique).
inline constexpr std::uint32_t IndexPere = 3;
inline constexpr std::uint32_t IndexFils = 4;

// The common pattern: DeclarerTableRelationCours, AllerALaRelationCoursDIdent,
// NombreDeRelationsCours, InsererRelationCoursCourante,
// CreerRelationsCoursParDefaut (only its command code),
// VerifierTableRelationCours, VerifierRelationCoursCourante,
// DecrireRelationCoursCourante...
ZEM_ROUTINES_TABLE(TRelationCours, RelationCours, RelationsCours, ALaRelationCours,
                   DeRelationsCours, Courante, RelationsCours);
// VerifierCoursPereRelationCoursCourante, VerifierCoursFilsRelationCoursCourante.
ZEM_REFERENCE_TABLE(CoursPere, CoursPere, RelationCours, RelationsCours, Courante);
ZEM_REFERENCE_TABLE(CoursFils, CoursFils, RelationCours, RelationsCours, Courante);

// True while the children of a course are walked (nested walks included),
// by this unit or by the walks of the course links.
inline bool& ParcoursCoursFilsEnCours = WinCours::ParcoursCoursFilsEnCours;

// The parent of a course (the course itself when it has none).
std::uint32_t CoursPere(std::uint32_t cours);
std::uint32_t CoursPereDuCoursCourant();
// The parent made the current course; false (COURS untouched) without one.
bool AllerAuCoursPere(std::uint32_t cours);
bool AllerAuCoursPereDuCoursCourant();
// The link of the pair made current.
bool AllerALaRelationCours(std::uint32_t pere, std::uint32_t fils);
std::uint32_t NombreDeCoursFils(std::uint32_t cours);
std::uint32_t NombreDeCoursFilsDuCoursCourant();
// 2 a child, else 1 a course with a child, else 0.
std::uint8_t ParenteCours(std::uint32_t cours);
std::uint8_t ParenteCoursCourant();

// The children of a course in increasing number, each made the current
// course, until an action answers true (the result); an action may delete
// the link or the child; positions kept.
bool ParcourirCoursFils(std::uint32_t cours, const std::function<bool(void* donnee)>& action,
                        void* donnee);
bool ParcourirCoursFilsDuCoursCourant(const std::function<bool(void* donnee)>& action,
                                      void* donnee);
// The numbers of the children of a course, increasing.
std::vector<std::uint32_t> CoursFils(std::uint32_t cours);

// A new link: false when a course is no record, the two are the same
// course, or the child has a parent already. The child's CoursPere follows.
bool CreerRelationCours(std::uint32_t pere, std::uint32_t fils);
// A course's Parente and family head as the parent-child links give them
// (what the course checks compare a course's kin with).
std::pair<std::uint8_t, std::uint32_t> ParenteSelonRelations(std::uint32_t cours);
// SupprimerRelationCoursCourante (never refused): the child detached first,
// the parent made simple when it has no child left.

void Initialiser();
void Finaliser();

}  // namespace WinRelationCours
}  // namespace zem
