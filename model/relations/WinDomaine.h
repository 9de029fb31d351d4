#pragma once
// The weeks the calendar works on for the current base: the weeks of the
// school year, the weeks of the period chosen for display, the closed weeks
// of each calendar, and the count of the weeks that are not holidays. The
// tables read them; the calendar's settings and the period bar set them.
//
// The per-calendar sets are indexed by the calendar's Rang: 0 stands for
// every calendar together, 1 and 2 for the calendar of that Rang.

#include <array>
#include <cstdint>

#include "framework/Ensemble.h"

namespace zem::WinDomaine {

inline constexpr TypeDomaineHebdomadaire AnneeComplete = TypeDomaineHebdomadaire::Intervalle(1, 52);

// The current week set of the period displayed, by Rang ([1..52] at start).
inline std::array<TypeDomaineHebdomadaire, 3> DomainesCourants;
// The weeks of the closed periods of each calendar by Rang (0: their union).
inline std::array<TypeDomaineHebdomadaire, 3> SemainesCloturees;
// The weeks selected for display ([1..52] at start).
inline TypeDomaineHebdomadaire SemainesSelectionnees;
// The weeks [1..n] of the school year ([1..52] when unknown).
inline TypeDomaineHebdomadaire SemainesDeLAnnee;
// The record number of the period selected in the period bar (0: none).
inline std::uint32_t PeriodeSelectionnee = 0;

// The weeks 1 to n of the current base's school year, n the week of its
// last day when at most 51, otherwise every week.
TypeDomaineHebdomadaire SemainesAnneeScolaire();
// SemainesDeLAnnee := SemainesAnneeScolaire(); ToutesLesSemainesDeLAnnee:
// every week.
void CalculerSemainesDeLAnnee();
void ToutesLesSemainesDeLAnnee();
// The number of weeks of the set (1 to 52) that are not holiday weeks of the
// current base.
int NombreDeSemainesOuvrees(const TypeDomaineHebdomadaire& semaines);
inline int NombreSemainesHorsVacances(const TypeDomaineHebdomadaire& semaines) {
  return NombreDeSemainesOuvrees(semaines);
}

// A week set moved to a school year whose old week decalage + 1 becomes
// week 1 (both last weeks counted in the old numbering): the whole year is
// kept, the old year [1..ancienne] becomes the new one [1..nouvelle -
// decalage]; a set left without a week of the new year becomes empty
// (false); otherwise each week moves back by decalage, a set from week 1
// also gets the weeks a later start adds in front, and a set to the old last
// week the weeks a longer year adds at the end.
bool DecalerSemaines(TypeDomaineHebdomadaire& semaines, int decalage, int nouvelle, int ancienne);

// The weeks of each frequency (0 every week, 1 the weeks A, 2 the weeks B),
// as the base keeps them in SemainesAnnee, SemainesQ1 and SemainesQ2.
using TSemainesFrequences = std::array<TypeDomaineHebdomadaire, 3>;
// The weeks of each frequency of the current base carried over to a school
// year whose first day falls in week `debut` and last day in week `fin` of
// the old numbering, the old year having `ancienne` weeks; the holiday weeks
// must already be those of the new dates. Every week but the holiday weeks
// is open to every-week courses; the old weeks keep their kind, and the
// weeks a longer year adds before or after them alternate so that the
// alternation runs on into the old weeks.
TSemainesFrequences DecalerSemainesFrequences(int debut, int fin, int ancienne);
// The weeks of each frequency from one flag per week (index 0 for week 1):
// every week, the weeks flagged (A), the others (B).
TSemainesFrequences SemainesFrequencesDeTableau(const std::array<bool, 52>& semainesA);

// The selected weeks and the current week sets set to the whole year for the
// time of a scope (the period routines that change several periods at once),
// and put back at its end.
class TAnneeCompleteAffichee {
 public:
  TAnneeCompleteAffichee();
  ~TAnneeCompleteAffichee();
  TAnneeCompleteAffichee(const TAnneeCompleteAffichee&) = delete;
  TAnneeCompleteAffichee& operator=(const TAnneeCompleteAffichee&) = delete;

 private:
  std::array<TypeDomaineHebdomadaire, 3> courants_;
  TypeDomaineHebdomadaire selectionnees_;
};

// Module start: every set back to its start value, and the weeks of the year
// computed again whenever a base's school year is set.
void Initialiser();
void Finaliser();

}  // namespace zem::WinDomaine
