#pragma once
// The transformation of courses: an unplaced course replaced by courses of
// other durations and frequencies, as ticked in a table of course types
// (duration, weekly or fortnightly, number of copies), on the weeks of the
// displayed period. The table keeps its ticks and counts between two
// transformations; it is read from and written to the base's parameters as
// a 32-bit count followed by 12-byte records.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinTrans {

inline constexpr std::uint8_t Hebdomadaire = 0, Quinzaine = 1;

struct TTypeCours {
  std::uint32_t Duree = 1;   // places, 1 to the places of a day
  std::uint32_t Nombre = 1;  // 0 to 99
  std::uint8_t Genre = Hebdomadaire;
  std::uint8_t Coche = 0;
  friend bool operator==(const TTypeCours&, const TTypeCours&) = default;
};

// The table of the current base (made with its defaults on first use).
std::vector<TTypeCours>& TableTypes();
// For each duration 1 to 8, a weekly then a fortnightly type, one course
// each, none ticked.
void InitialiserTableTypes();
void DetruireTableTypes();

// The table as its bytes; read back, a short section, a count beyond what
// the section holds or a value out of range gives the defaults (false).
std::vector<std::uint8_t> EcrireTableTypes();
bool LireTableTypes(const std::vector<std::uint8_t>& octets);

// The ticked types that make courses.
bool TypesChoisis();
// The totals of the ticked types: courses, and time in half-grid units (a
// weekly type counts twice its duration, a fortnightly one once).
void CalculerTotaux(std::int64_t& cours, std::int64_t& temps);

// Whether a forecast service of amounts P (split), Q and R accepts the time
// t: t - R = g·P + h·Q with g at least 1 when P > 0 and h at least 1 when
// Q > 0. The search stops once no sum can still reach the target.
bool TotalConformeAuService(std::int64_t t, std::int64_t p, std::int64_t q, std::int64_t r);

// The selection cleared of the courses the transformation cannot touch
// (the placed ones, those out of the displayed period); the question asked
// when weeks are left out. avant/apres: the courses before and after.
bool PreparerTransformation(std::int32_t& avant, std::int32_t& apres);
// The selected courses replaced by the copies of the ticked types; the
// copies selected. The new courses.
std::vector<std::uint32_t> TransformerCours();
// The per-course action (the course current): false for a course that is
// not a simple, unplaced teaching course.
bool TransformerCoursCourant(std::vector<std::uint32_t>& nouveaux);

// ---- The forecast mode: how a forecast service is split into courses
// The table kept aside while a forecast service's split fills it, then put
// back as it was: the types the user keeps for courses are not disturbed.
void SauverTableTypes();
void RestaurerTableTypes();
// The table reset, then each entry of the service's forecast course (its
// alignment's when it is aligned) placed on a type of its kind and
// duration, ticked; `dedoublements` receives the rows of split entries.
void RemplirTableTypesDeService(std::uint32_t service, std::vector<std::uint32_t>& dedoublements);
// The service's amounts in half-places, as the totals count time: split
// (p), whole class (q) and reduced (r).
void MontantsService(std::uint32_t service, std::int64_t& p, std::int64_t& q, std::int64_t& r);
// The totals with the split rows counting twice.
void CalculerTotaux(std::int64_t& cours, std::int64_t& temps,
                    const std::vector<std::uint32_t>& dedoublements);
// The ticked types written as the forecast course of the service, or, with
// `repercuter`, of every service of the classes of its class's formations
// with the same subject and amounts: up to 12 entries, equal types added
// together. The services written.
std::vector<std::uint32_t> AppliquerAuService(std::uint32_t service,
                                              const std::vector<std::uint32_t>& dedoublements,
                                              bool repercuter);

// The messages after the command: none modified, or how many were not.
void SignalerResultat(std::int32_t avant, std::int32_t apres);

void Initialiser();
void Finaliser();

}  // namespace zem::WinTrans
