#pragma once
// The académies of France and their school-holiday zones: the built-in
// table, the zone text an establishment shows, and the académie and the
// département a postal code gives.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zem {

struct TypeAcademie {
  const char* Nom;
  std::uint8_t Zone;  // 1 to 3 the zones A, B and C, 4 to 13 Corsica and overseas
  std::array<std::uint16_t, 7> Departements;  // 0 ends the list
};

namespace WinAcademie {

inline constexpr std::size_t NombreAcademies = 35;
extern const std::array<TypeAcademie, NombreAcademies> Academies;

// "A", "B" or "C" for the metropolitan zones, the académie's own name for
// the others (numero: 1 to 35); empty out of the table.
std::string TexteZone(int numero);
// The number (1 to 35) of the académie of that name, case and accents
// ignored; 0 when none.
int AcademieDeNom(std::string_view nom);
// The département of a postal code: its first two digits, or its first
// three from 96 on; 0 when it gives none (not digits, 0, 96 to 970, and the
// numbers beyond the overseas départements).
int DepartementDuCodePostal(std::string_view code);
// The first académie (1 to 35) whose départements hold that of the postal
// code; 0 when none.
int AcademieDuCodePostal(std::string_view code);

}  // namespace WinAcademie
}  // namespace zem
