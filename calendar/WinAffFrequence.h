#pragma once
// The weeks of the fortnight courses: which school weeks are Q1 and which
// are Q2. The base keeps three week sets (every school week, the Q1 weeks,
// the Q2 weeks); the changes work on a table of one kind per week, which
// also gives the holiday weeks a kind for the day they stop being holidays.
// A new definition brings the placed courses of each kind onto the weeks
// they may still take; it is stored as a whole or not at all.

#include <array>
#include <cstdint>
#include <functional>

#include "framework/Ensemble.h"
#include "model/relations/WinDomaine.h"

namespace zem::WinAffFrequence {

// One kind per week (index 0 for week 1): 1 a Q1 week, 2 a Q2 week.
using TTableauQuinzaines = std::array<std::uint8_t, 52>;

// The table of the stored sets: a week of neither set takes the kind
// opposite to the week before it (week 1 then being Q1).
TTableauQuinzaines LireTableauQuinzaines();
// The weeks alternating 1, 2, 1, 2 over the school weeks; a holiday week
// takes the kind of the school week after it.
TTableauQuinzaines TableauCyclique(const TypeDomaineHebdomadaire& feriees);
// Every week after week `apres` up to week `jusqua` takes the other kind.
void DecalerTableau(TTableauQuinzaines& tableau, int apres, int jusqua);
// The three sets of a table: every week but the holiday weeks, then the
// school weeks of kind 1 and of kind 2.
WinDomaine::TSemainesFrequences SemainesDeTableau(const TTableauQuinzaines& tableau,
                                                  const TypeDomaineHebdomadaire& feriees);
// The table after the holiday weeks went from `anciennes` to `nouvelles`.
// Carried on, every week after a week that joins or leaves the holidays
// takes the other kind, so the school weeks keep alternating across it;
// otherwise only a run of weeks leaving the holidays is made to alternate
// from its first week, the weeks after it keeping their kind.
TTableauQuinzaines TableauApresFeriees(TTableauQuinzaines tableau,
                                       const TypeDomaineHebdomadaire& anciennes,
                                       const TypeDomaineHebdomadaire& nouvelles, bool reporter);

// A table stored as the base's definition. With `traiterCours`, the
// unavailabilities and wishes follow their kind of week, and each placed
// course of a kind whose set changes keeps the weeks of its potential weeks
// that remain of its kind, or is unplaced when none remain. False, the base
// as it was and a message shown, when a change of the store was refused.
bool AppliquerTableauQuinzaines(const TTableauQuinzaines& tableau, bool traiterCours);
// The holiday weeks changed from `anciennes` to the base's current ones: the
// table adjusted as above and applied.
bool RepercuterSemainesFeriees(const TypeDomaineHebdomadaire& anciennes, bool reporter,
                               bool traiterCours);
// The default definition for the current dates: the holiday weeks computed
// again and the school weeks alternating from Q1.
bool ReinitialiserQuinzaines(bool traiterCours);
// The holiday weeks computed again from the holiday table; when they
// changed, the user asked (when `demander`) whether the alternation carries
// on across them, and the definition adjusted.
bool RecalculerSemainesFeriees(bool demander, bool traiterCours);

// What a new definition asks of the placement engine: the classes each
// lunch service takes counted again from the placed courses, and every
// course to be evaluated again. Absent: neither is done.
struct TServices {
  std::function<void()> RecompterServicesDemiPension;
  std::function<void()> MarquerTousCoursAReclasser;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffFrequence
