#pragma once
// The planning of absences: for one day of the shown week, the classes and
// parts of classes that lose courses because a teacher is absent with
// nothing decided (or the course cancelled), each lost course with its
// places of that day. The display draws one row per class, then one per
// part of it, from these entries.

#include <cstdint>
#include <string>
#include <vector>

namespace zem {

struct TEntreePlanningAbsences {
  std::uint32_t Classe = 0;     // the class of the row (itself, or a part's)
  std::uint32_t Ressource = 0;  // the class or the part
  std::string NomClasse, NomRessource;
  std::uint32_t Cours = 0;                       // the course not held
  std::int32_t PlaceDebut = 0, PlaceFin = 0;     // grid places, within the day
  std::uint8_t Genre = 2;                        // 2 class, 3 part of class
  // A class entry of a course that reaches the class only through one of
  // its components.
  bool Partiel = false;
};

// A row of the planning: a class, or a part of class under its class.
struct TLignePlanningAbsences {
  std::uint8_t Genre = 2;
  std::uint32_t Ressource = 0;
};

namespace WinPlanningAbsences {

// The entries for the calendar places premiere..derniere (one day), from
// the courses that run in the first week of WinAbsen::SemainesPlanningAbsences, in
// display order (class name, class, genre, name, resource, places). With
// partiesDeployees the parts that accompany a teacher give their own rows.
std::vector<TEntreePlanningAbsences> CalculerPlanningAbsences(std::int32_t premiere,
                                                             std::int32_t derniere,
                                                             bool partiesDeployees);
// The entries of the chosen worked day (rank among the worked days) of the
// first shown week.
std::vector<TEntreePlanningAbsences> PlanningDuJour(int jourOuvre, bool partiesDeployees);

// The rows: each class met, then the parts of it met, in display order.
std::vector<TLignePlanningAbsences> LignesPlanning(
    const std::vector<TEntreePlanningAbsences>& entrees);

// What the title of a row shows: a part "<partition> name" in italics, a
// class its name, in bold when the parts are deployed or when one of its
// entries reaches it only through a component; the head count of the class
// or part between brackets ("(28)").
struct TTitreLignePlanning {
  std::string Nom, Effectif;
  bool Gras = false, Italique = false;
};
TTitreLignePlanning TitreLigne(const TLignePlanningAbsences& ligne,
                               const std::vector<TEntreePlanningAbsences>& entrees,
                               bool partiesDeployees);
// The course lost by the row's resource at a place of the day (0 to places
// per day - 1); 0 when none.
std::uint32_t CoursEnPlace(const TLignePlanningAbsences& ligne,
                           const std::vector<TEntreePlanningAbsences>& entrees,
                           std::int32_t placeDuJour);

// The chosen worked day, kept between visits.
inline int JourChoisi = 0;

}  // namespace WinPlanningAbsences
}  // namespace zem
