#pragma once
// The settings of the pole planning print: a record of the planning
// settings' layout kept apart from the plannings' own, for the whole run
// of the program (not per base), saved raw (3,676 bytes, no length) in the
// print section of the base's settings file, between the meeting wishes'
// blocks and the absence planning's. The pole print uses the teachers'
// slot only; its defaults are the same in the four slots.
//
// For the stay of the pole print, the pole settings stand in the place of
// the plannings' settings, which the planning window edits and the planning
// drawing reads; the plannings' settings are put back afterwards, so that
// a window closed without preview or print leaves them byte for byte as
// they were.

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "framework/Version.h"
#include "print/framework/ParametresPlannings.h"

namespace zem::ParametresPlanningsPole {

inline constexpr std::uint32_t TailleBloc = 3676;
// Files before 11.0.2.1 hold the block without its last two choices.
inline constexpr std::uint32_t TailleAvant11021 = 3668;

inline TypeParametresPlannings Parametres{};
// The plannings' settings while the pole settings stand in their place.
inline TypeParametresPlannings Sauvegarde{};

// Zero-fills the block; unless asked for zeros only, then gives the four
// slots the pole defaults (every day, every place of the base's week,
// nothing written in the courses but their boxes).
void ParametresParDefaut(bool ZeroSeulement);
// The block from the print section of a file of that version: nothing
// before 11 (true, the block kept), 3,668 bytes before 11.0.2.1 (the parts'
// two choices then set as the program first gave them), the whole block
// after. True when every byte expected was read; the block is changed only
// then. No stream: nothing read, true.
bool LireParametres(std::istream* Flux, const TypeVersion& VersionFichier);
// The 3,676 bytes; no stream: nothing written, true.
bool EcrireParametres(std::ostream* Flux);
// The block as its 3,676 bytes.
std::vector<std::uint8_t> Octets();
// In each slot with no day ticked, the worked days of the base.
void CompleterJours();
// The plannings' settings saved, then the pole settings put in their place;
// and the plannings' settings put back, the pole settings taking what the
// window changed meanwhile.
void SauvegarderParametresPartages();
void AppliquerParametres();
void RestaurerParametresPartages();

void Initialiser();

}  // namespace zem::ParametresPlanningsPole
