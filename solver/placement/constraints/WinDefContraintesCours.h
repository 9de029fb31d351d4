#pragma once
// The course constraint set of a base, built in its five levels: level 0
// prepares per-day data, level 1 holds the rules of the course itself,
// levels 2 and 3 the direct and indirect rules of each of its resources,
// level 4 the capacity of each room group enclosing a room. Also here: the
// legend keys of the reason codes with which the rules mark places.

#include <array>
#include <cstdint>
#include <memory>

#include "solver/modele/ModelePlacement.h"
#include "solver/placement/WinContraintesCours.h"

namespace zem::WinDefContraintesCours {

// A new course constraint set over a new context for the grid, the model
// and the evaluated weeks, every level filled in its order.
std::unique_ptr<TJeuDeContraintesCours> CreerJeuDeContraintesCours(const TGeometrie& grille,
                                                                   const TModelePlacement& modele,
                                                                   const TIndexSemaines& index);
// Frees the set held and puts a new one in its place.
void CreerJeuDeContraintesCours(std::unique_ptr<TJeuDeContraintesCours>& jeu,
                                const TGeometrie& grille, const TModelePlacement& modele,
                                const TIndexSemaines& index);

// The legend keys of a reason of the diagnostic: up to two keys, read one
// after the other (the second for the maxima counted over weeks A and B);
// the key of a resource's reason depends on the genre of the resource
// (teacher, class or part of class, room). Empty for a reason without a
// legend of its own.
struct TClesLegende {
  std::array<const char*, 2> Cles{nullptr, nullptr};
};
TClesLegende ClesLegende(int raison, std::uint8_t genre);

}  // namespace zem::WinDefContraintesCours
