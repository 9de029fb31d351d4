#pragma once
// Which kinds of soft limits the current base uses at all, so that the
// relaxation settings list only the families a base can relax.

#include <cstdint>

namespace zem {

struct TPresenceContraintesSouples {
  // 0x01 a teacher's daily maximum; 0x02 a teacher's morning or afternoon
  // maximum; 0x04 guaranteed free days; 0x08 guaranteed free half-days;
  // 0x10 a teacher's worked half-days limited; 0x20 a class's daily
  // maximum; 0x40 a class's morning or afternoon maximum; 0x80 a daily
  // pedagogical weight limit; 0x100 a morning or afternoon one.
  std::uint16_t Drapeaux = 0;
  // Bit k: some class has a subject rule of kind k (0 to 7).
  std::uint8_t GenresMatieres = 0;
};

namespace PresenceContraintesSouples {

inline constexpr std::uint16_t MaxJourProf = 0x01, MaxDemiJourProf = 0x02,
                               JoursLibresProf = 0x04, DemiJoursLibresProf = 0x08,
                               DemiJourneesProf = 0x10, MaxJourClasse = 0x20,
                               MaxDemiJourClasse = 0x40, PoidsJournee = 0x80,
                               PoidsDemiJournee = 0x100;

// Read from the tables of the current base (their positions move).
TPresenceContraintesSouples ContraintesSouplesPresentes();

}  // namespace PresenceContraintesSouples
}  // namespace zem
