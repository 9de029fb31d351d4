#pragma once
// What the merge of another base hands every table (the caller's data of
// the merge context, TContexteFusion::Donnees): the options chosen for the
// merge and what the tables merged first decide for the later ones.

#include <cstdint>

#include "framework/Ensemble.h"

namespace zem {

struct TDonneesFusion {
  // The low four bits: 1 the calendars must match (a class, or a course's
  // group, class or part, is merged only when its calendar matches in the
  // target); 2 the school years of the two bases differ (first or last day,
  // holiday weeks); 4 the source's calendar is taken over; 8 the target
  // keeps its calendars, the merge restricted to a target calendar and weeks.
  // The calendars' check replaces the four bits as a whole by 4 or 8.
  std::uint8_t Options = 0;
  // The target calendar chosen (a record number), and the weeks of its
  // periods that receive the source's courses ([1..52]: every week).
  std::uint32_t CalendrierCible = 0;
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // Whole hours added to the places of the day (may be negative).
  std::int32_t DecalageHoraire = 0;
  // Not 0: the absences are merged.
  std::uint8_t FusionAbsences = 0;
};

namespace WinFusion {

inline constexpr std::uint8_t MasqueOptions = 0x0F;
inline constexpr std::uint8_t CalendriersCompatibles = 1;
inline constexpr std::uint8_t AnneesDifferentes = 2;
inline constexpr std::uint8_t CalendrierRepris = 4;
inline constexpr std::uint8_t CalendriersGardes = 8;

// The options of a merge context's data (0 without data).
inline std::uint8_t Options(const void* donnees) {
  return donnees ? static_cast<const TDonneesFusion*>(donnees)->Options & MasqueOptions : 0;
}

}  // namespace WinFusion
}  // namespace zem
