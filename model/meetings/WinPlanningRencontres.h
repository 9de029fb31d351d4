#pragma once
// What the meeting blocks of the grid and of the planning show: up to four
// lines of information, in an order of the user's, and whether the wishes
// of the two sides colour them. One record for the whole program, one part
// for the teachers' side and one for the parents' side, kept as 84 bytes in
// the workstation's settings:
//
//   0 AfficherDesiderata (byte), 1-3 reserved, 4 the teachers' side's five
//   entries, 44 the parents' side's; an entry is 8 bytes: 0 Coche (shown),
//   1 Disponible (offered on this side), 2-3 reserved, 4 Rang (int32, the
//   line, 0 first).
//
// On each side the four offered kinds hold the lines 0 to 3 once each; the
// changes only swap lines, so that stays true. Bytes that break it (a file
// written wrong, or none read yet) give the defaults.

#include <array>
#include <cstdint>
#include <string>

namespace zem {

// Sides of the meetings grids.
inline constexpr std::uint8_t CoteProfesseurs = 2, CoteResponsables = 3;

struct TEntreePlanningRencontres {
  bool Coche = false;
  bool Disponible = false;
  std::int32_t Rang = 0;
  friend bool operator==(const TEntreePlanningRencontres&,
                         const TEntreePlanningRencontres&) = default;
};

struct TConfigurationPlanningRencontres {
  bool AfficherDesiderata = true;
  // [0] the teachers' side, [1] the parents'; by information kind (subject,
  // teacher, student, parents, room).
  std::array<std::array<TEntreePlanningRencontres, 5>, 2> Cotes{};

  TEntreePlanningRencontres& Entree(std::uint8_t cote, std::uint8_t genre) {
    return Cotes[cote == CoteProfesseurs ? 0 : 1][genre];
  }
  const TEntreePlanningRencontres& Entree(std::uint8_t cote, std::uint8_t genre) const {
    return Cotes[cote == CoteProfesseurs ? 0 : 1][genre];
  }
  friend bool operator==(const TConfigurationPlanningRencontres&,
                         const TConfigurationPlanningRencontres&) = default;
};

using TOctetsPlanningRencontres = std::array<std::uint8_t, 84>;

namespace WinPlanningRencontres {

inline constexpr int NombreLignes = 4;

TConfigurationPlanningRencontres ConfigurationParDefaut();
TOctetsPlanningRencontres Encoder(const TConfigurationPlanningRencontres& c);
// The defaults when the bytes break the rule of the lines.
TConfigurationPlanningRencontres Decoder(const TOctetsPlanningRencontres& o);
bool EstValide(const TConfigurationPlanningRencontres& c);

// The program's record, read from and written to the workstation's settings.
TConfigurationPlanningRencontres ConfigurationPlanningRencontres();
void DefinirConfigurationPlanningRencontres(const TConfigurationPlanningRencontres& c);

// The kind offered on the side at the line (0-3); -1 without one.
int GenreDeLaLigne(const TConfigurationPlanningRencontres& c, std::uint8_t cote, int ligne);
// The kind shown at the line of a block (offered, ticked and of that rank);
// -1 when the line is empty.
int GenreAfficheALaLigne(const TConfigurationPlanningRencontres& c, std::uint8_t cote, int ligne);
// The two lines swap (nothing outside 0-3).
void EchangerLignes(TConfigurationPlanningRencontres& c, std::uint8_t cote, int a, int b);
void BasculerLigne(TConfigurationPlanningRencontres& c, std::uint8_t cote, int ligne);

void Initialiser();

}  // namespace WinPlanningRencontres
}  // namespace zem
