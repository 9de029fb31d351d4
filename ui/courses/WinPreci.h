#pragma once
// What goes with a resource in a course over a week set: which teachers,
// groups, classes, parts of classes and rooms accompany it, and which
// subject, weighting, alternation, site and course label apply to it. Every
// timetable, print, export and service computation asks this.
//
// A course can have several teachers; its precisions say which of its
// resources go with which teacher occurrence. For groups, classes and parts
// a precision is an exclusion (the teacher occurrence does not take the
// resource); for rooms it is an inclusion (the occurrence uses the room, and
// once one occurrence of the course has a room precision, an occurrence
// without one has no room). Precisions count only while the course has more
// than one teacher over the weeks, except for the groups of a teacher. A
// teacher's link may also carry its own subject, weighting, alternation and
// group name. Nothing here writes the base.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

// The kind of information asked.
enum TypeInfoAssociee : std::uint8_t {
  tiaProfesseurs = 0,
  tiaGroupes = 1,
  tiaClasses = 2,  // classes and parts (and groups, when no precision applies)
  tiaSalles = 3,
  tiaMatiere = 4,
  tiaPonderation = 5,
  tiaAlternance = 6,
  tiaSite = 7,
  tiaLibelle = 8,
};

// The answer: sorted lists without repeats.
struct TListesRessources {
  // Teachers, groups, classes, parts of classes, rooms.
  std::array<std::vector<std::uint32_t>, 5> Ressources;
  std::vector<std::uint32_t> Matieres, Ponderations, Alternances, Sites, Libelles;
  // The group name of the teacher link that served last.
  std::string NomGroupe;
  // Restricted by precisions, or taken from a teacher link's own value.
  bool Precise = false;
};

namespace WinPreci {

void InitialiserListesRessources(TListesRessources& r);

// The information of a kind that goes with a resource (genre 0 to 4) in a
// course during the weeks; the lists accumulate unless `effacer`. A course
// or resource that is no record gives nothing (kinds 4 to 8: the course's
// own value when the course exists).
void RessourcesAssociees(std::uint8_t information, std::uint32_t cours, std::uint32_t ressource,
                         std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                         TListesRessources& r, bool effacer = true);
// The subject that goes with the resource (0 when none).
std::uint32_t MatiereAssociee(std::uint8_t genre, std::uint32_t cours, std::uint32_t ressource,
                              const TypeDomaineHebdomadaire& semaines);
// The course has a precision, or a teacher link with its own subject,
// alternation or weighting.
bool CoursAvecPrecisions(std::uint32_t cours);

void Initialiser();
void Finaliser();

}  // namespace WinPreci
}  // namespace zem
