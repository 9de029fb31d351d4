#pragma once
// Freeing rooms: each room chosen is taken out of the teaching courses it
// holds in the weeks shown, on the weeks of those courses that may still
// change. A closed period keeps its rooms: the course is split there, as
// every change of a course's resources splits it, and the copy keeps the
// room on the closed weeks.

#include <cstdint>
#include <vector>

namespace zem::WinLibererSalles {

// The rooms freed, after the question (Yes and No, always asked); false
// when the user said no or a write was refused (the base is then left as
// it was, and the refusal told).
bool LibererSalles(const std::vector<std::uint32_t>& salles);
// The rooms of the items selected in the rooms list.
std::vector<std::uint32_t> SallesSelectionnees();

void Initialiser();

}  // namespace zem::WinLibererSalles
