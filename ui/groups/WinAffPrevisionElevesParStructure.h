#pragma once
// The default sizes of next year's structures, kept with the base: the head
// count of a class of a formation and the head count of a group of a
// subject. A new default reaches every formation (or subject) that still
// held the old one; a size typed by hand stays.

#include <cstdint>

namespace zem::WinAffPrevisionElevesParStructure {

std::int32_t EffectifParClasseParDefaut();
std::int32_t EffectifParGroupeParDefaut();
// Nothing when the value is the default already; otherwise the formations
// of the old default take the new one, then the default changes. True when
// it changed.
bool ChangerEffectifParClasseParDefaut(std::int32_t effectif);
// The same for the subjects' group head count.
bool ChangerEffectifParGroupeParDefaut(std::int32_t effectif);

}  // namespace zem::WinAffPrevisionElevesParStructure
