#pragma once
// What occupies the places of the week for a resource or a course, in two
// halves: one cell per place of the week for the A weeks, one for the B
// weeks. A cell is 32 bits: its low 24 bits a value (a course number, a
// count of courses, 0 for nothing, 0xFFFFFF when several courses meet), bits
// 24 to 30 flags saying which wishes and unavailabilities apply there; bit
// 31 is not used.
//
// The availabilities mark their flags into occupations and the annual grid
// folds its weeks into one; both units share this type, which depends on
// neither.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem {

namespace Cellule {
inline constexpr std::uint32_t MasqueValeur = 0x00FFFFFF;
inline constexpr std::uint32_t MasqueDrapeaux = 0x7F000000;
// Several different courses meet in the cell.
inline constexpr std::uint32_t Conflit = 0x00FFFFFF;
inline constexpr std::uint32_t Bit24 = 0x01000000;
inline constexpr std::uint32_t Bit25 = 0x02000000;
inline constexpr std::uint32_t Bit26 = 0x04000000;
inline constexpr std::uint32_t Bit27 = 0x08000000;
inline constexpr std::uint32_t Bit28 = 0x10000000;
inline constexpr std::uint32_t Bit29 = 0x20000000;
inline constexpr std::uint32_t Bit30 = 0x40000000;

constexpr std::uint32_t Valeur(std::uint32_t cellule) { return cellule & MasqueValeur; }
constexpr std::uint32_t Drapeaux(std::uint32_t cellule) { return cellule & MasqueDrapeaux; }
}  // namespace Cellule

// The two halves, each empty until allocated (then one cell per place of
// the week of the base it was made for).
struct TOccupation {
  std::vector<std::uint32_t> A;
  std::vector<std::uint32_t> B;

  bool Allouee() const { return !A.empty(); }
  std::size_t Places() const { return A.size(); }
};

}  // namespace zem
