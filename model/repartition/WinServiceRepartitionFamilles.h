#pragma once
// Families of distribution services put together and taken apart: a head
// service (or one course link of it) attached under another service's
// head, which becomes a family when it was standalone; a child, or a course
// link, detached into a head of its own. Durations, child counts, teachers
// and states of the heads follow, so that the grid and the automatic
// distribution see one family per group of services given to one teacher.

#include <cstdint>
#include <vector>

namespace zem::WinServiceRepartition {

// The current service S (or, with `lien`, only that course link of S)
// attached under the family of `pere`, or detached into a head of its own
// when `pere` is 0. `perePrecedent` receives S's parent on entry (S itself
// for a head). A head with children moves its children one by one and goes.
// With `effacerProfesseurs`, the teachers that no longer fit are cleared: a
// wish that differs from the target's clears the target's, an unlocked
// target loses its proposed teacher, a detached service its own. A locked
// head moved whole locks an unlocked target to its teacher. A detached
// child takes its former parent's state and teacher; a parent left
// without child goes. Afterwards the target's head (or the detached
// service) is current. False when nothing was done.
bool RattacherServiceCourant(std::uint32_t lien, std::uint32_t pere, bool effacerProfesseurs,
                             std::uint32_t& perePrecedent);
// The same, `pere` then receiving the service left current (the target's
// head, or the detached service), so that services can be put one after
// the other under the first.
bool RattacherServiceCourantA(std::uint32_t lien, std::uint32_t& pere, bool effacerProfesseurs);
// The current service, or its course link `lien`, detached (teachers kept).
bool DetacherServiceCourant(std::uint32_t lien, std::uint32_t& perePrecedent);

// The courses and classes of the current service (of its children for a
// head with children), sorted, each once; its subjects (its children's for
// a head with children). Positions kept.
std::vector<std::uint32_t> CoursDuServiceCourant();
std::vector<std::uint32_t> ClassesDuServiceCourant();
std::vector<std::uint32_t> MatieresDuServiceCourant();

}  // namespace zem::WinServiceRepartition
