#pragma once
// What the replacement screen of a substitute does with the subjects he can
// replace (the table of the substitutes' subjects): its rows, the subjects
// given all at once, as those he teaches, or chosen in the subjects pop-up,
// and the rows taken away; and whether his priority-1 replacement ranges
// add up to the priority-1 hours he is to provide, which the teacher lists
// show in red when they do not.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

struct TListeNumeros;

namespace WinAffRemplacement {

// The colours of the priority-1 and priority-2 ranges on the screen's grid.
inline std::uint32_t CouleurPriorite1 = 0xFF00FF;  // magenta
inline std::uint32_t CouleurPriorite2 = 0x990099;  // violet
// The availability kinds of the priority ranges.
inline constexpr std::uint8_t GenrePriorite1 = 3, GenrePriorite2 = 4;

// The screen's rows: the ranks (from 1) of the teacher's subjects in the
// subjects' label order, sorted, each once.
void ListerRangsMatieresDuRemplacant(std::uint32_t professeur, TListeNumeros& liste);
// The teacher's records of the subjects of a sorted list deleted.
void RetirerMatieresDuRemplacant(std::uint32_t professeur, const TListeNumeros& matieres);
// Every subject but the default one given to the teacher.
void AffecterToutesLesMatieres(std::uint32_t professeur);
// The teacher's subjects replaced by exactly those he teaches.
void AffecterMatieresEnseignees(std::uint32_t professeur);
// The subjects chosen in the pop-up given to the teacher (those he has
// already stay); whether the pop-up was validated.
bool ChoisirMatieres(std::uint32_t professeur);

// For every week of the set (1 to 52), the teacher's priority-1 ranges valid
// that week cover exactly his priority-1 hours (in places of the base); true
// for an empty set.
bool PlagesPriorite1Completes(std::uint32_t professeur, const TypeDomaineHebdomadaire& semaines);

struct TServices {
  // The subjects pop-up (caption "WinAffRemplacementSelectionMatiereRemplacant",
  // cancel button "WinAffRemplacementAnnuler", the codes shown when the
  // program shows them): the subjects chosen, in the order of the choice,
  // or nothing when cancelled.
  std::function<bool(std::vector<std::uint32_t>& matieres)> SelectionnerMatieres;
};
inline TServices Services;

void Initialiser();

}  // namespace WinAffRemplacement
}  // namespace zem
