#pragma once
// The allocation of a room group's courses to its rooms, over the current
// base: which course-room links take part (those to give a room, those that
// keep theirs and count as occupation), which rooms of the group are
// candidates (a sub-group stands as one candidate or is replaced by its
// members), which teacher uses each room and which teacher or class governs
// each link, in which order the links are taken; then the search runs over
// the representative weeks of the base until it covers as many of them as
// it can. The answer is a substitution of the links' rooms, which the
// caller applies to the base (SubstitutionRessourceBase) or drops: nothing
// here changes the base.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Domaine.h"

#include "solver/control/WinRepartiteurSalles.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/HoteMoteur.h"

namespace zem {

class TRepartiteurSalles {
 public:
  // Options of Repartir.
  enum : std::uint8_t {
    // Only extracted courses (a child: its parent extracted) among the links
    // made to the group itself.
    OptionExtraits = 1,
    // Links made to a single room that is a direct member are given a room
    // again too.
    OptionSallesMembres = 2,
    // Weeks are given rooms independently of their twin weeks.
    OptionSemainesIndependantes = 4,
    // Links made to a room of several occurrences or to a room of a
    // sub-group are given a room again too.
    OptionSousGroupes = 8,
  };

  // The teachers (genre 0) or classes (genre 2) whose courses should stay
  // in one room, in the user's order.
  void DefinirPriorites(std::uint8_t genre, const std::vector<std::uint32_t>& priorites);

  // The substitution found for the group over the weeks, and the weeks it
  // covers; nil, the weeks given as covered, when there was nothing to
  // allocate; nil and no week when the user stopped the search.
  std::unique_ptr<TSolutionRepartition> Repartir(std::uint32_t groupe, TSemaines semaines,
                                                 TSemaines& resolues, std::uint8_t options);

  // The weeks the search looks at: one week A and one week B standing for
  // each class of weeks lying in the same periods.
  static TSemaines SemainesEvaluees();

  // Asked each time a room is given to a link whether the user asked to
  // stop the search; borrowed, none: never stopped.
  THoteMoteur* Hote = nullptr;

  // The links of the group's courses over the weeks with the options: those
  // that keep their room (by number) and those to give a room (in the
  // order of the link table's rooms and courses).
  void ListerLiens(std::uint32_t groupe, TSemaines semaines, std::uint8_t options,
                   std::vector<std::uint32_t>& fixes, std::vector<std::uint32_t>& aAffecter);
  // The candidate rooms of the group in its own order, a sub-group replaced
  // by its members when they hold as many occurrences and no course of the
  // weeks is linked to it itself (the decision kept for the later calls).
  std::vector<std::uint32_t> ListerSallesCandidates(std::uint32_t groupe, TSemaines semaines);

 private:
  bool CoursARepartir(std::uint32_t cours) const;
  bool CoursExtraitSiDemande(std::uint32_t cours) const;
  void Lister(std::uint32_t groupe, std::vector<std::uint32_t>& fixes,
              std::vector<std::uint32_t>& aAffecter) const;
  void AjouterMembre(std::uint32_t membre, std::vector<std::uint32_t>& candidates);

  TSemaines Semaines_ = 0;
  std::uint8_t Options_ = 0;
  std::uint8_t GenrePrioritaire_ = 0;
  std::vector<std::uint32_t> Priorites_;
  // Decisions on sub-groups, kept for the later calls.
  std::vector<std::uint32_t> SousGroupesDeveloppes_;
  std::vector<std::uint32_t> SousGroupesConserves_;
};

namespace RepartiteurSallesBase {

// What the allocation asks of the courses' precisions.
struct TServices {
  // The classes that accompany a resource of a course (its teacher, genre
  // 0, or its room, genre 4) over the weeks, as the course's precisions give
  // them. Absent: every class linked to the course over the weeks.
  std::function<std::vector<std::uint32_t>(std::uint32_t cours, std::uint8_t genre,
                                           std::uint32_t ressource,
                                           const TypeDomaineHebdomadaire& semaines)>
      ClassesAssociees;
};
inline TServices Services;

void Initialiser();

}  // namespace RepartiteurSallesBase
}  // namespace zem
