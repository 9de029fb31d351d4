#pragma once
// The teaching team of a resource: the real teachers who teach it (or the
// resources linked to it: for a class, its groups and parts) during a set
// of weeks. A teacher standing for several people, or for a teacher not yet
// designated, is left out. EquipePedagogique is the program's one list that
// the callers pass as the result.

#include <cstdint>

#include "framework/Ensemble.h"
#include "store/Traces.h"

namespace zem::WinEquipePedagogique {

TListeNumeros& EquipePedagogique();

// The list emptied, then the team, sorted and without repeats.
void ProfesseursDeLEquipePedagogique(std::uint8_t genre, std::uint32_t ressource,
                                     TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines);
// The teachers of one course who accompany the resource during the weeks.
void AjouterProfesseursDuCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                               const TypeDomaineHebdomadaire& semaines, TListeNumeros& liste);

void Initialiser();
void Finaliser();

}  // namespace zem::WinEquipePedagogique
