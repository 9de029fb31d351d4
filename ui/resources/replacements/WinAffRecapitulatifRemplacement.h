#pragma once
// The summary of replacements: for the teachers taken as substitutes, every
// piece of course each of them replaced for an absent teacher within the
// absence period (WinAbsen::DateDebutAbsences .. DateFinAbsences), with the
// places replaced split into four kinds: inside the substitute's priority-1
// ranges ("P1"), inside his priority-2 ranges ("P2"), on a day he was in the
// establishment anyway ("Etab"), the others ("Autre"). Each substitute with
// replacements has a total row followed by his replacement rows; the unit
// also holds the totals over every substitute.
//
// An absence is read one week piece at a time (every place of it lies in
// exactly one piece); a course of the absent teacher that week yields a row
// for the part of it inside the piece and the period, unless it is a parent
// course, its week is outside its weeks or its date a public holiday.
// Building reads the base and writes nothing.
//
// The rows are held in memory, in the order of the substitutes' names, each
// substitute's total row first, then his replacements by first place. The
// rows shown are the visible ones, in that order: total rows always, a
// substitute's replacement rows while he is expanded.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zem {

struct TLigneRecapitulatif {
  bool Visible = false;
  bool EstTotal = false;
  std::uint32_t NumeroRemplacant = 0;
  std::uint32_t RangRemplacant = 0;  // in the teachers' name order
  // Calendar places replaced (both included); 0 on a total row.
  std::int32_t PlaceDebut = 0, PlaceFin = 0;
  std::uint32_t MatiereRemplacement = 0;  // the subject the absence carries
  std::uint32_t NumeroProfesseurAbsent = 0;
  std::uint32_t MatiereCours = 0;  // the replaced course's subject
  std::int32_t NombreP1 = 0, NombreP2 = 0, NombreEtab = 0, NombreAutre = 0;
  std::int32_t NombreTotal = 0;
  // The groups, classes and parts of classes of the course with the absent
  // teacher, as ranks in each genre's name order (teachers and rooms empty).
  std::array<std::vector<std::uint32_t>, 5> Classes;
  std::uint32_t Salle = 0;  // the lowest-numbered room with him, 0 for none
  std::uint32_t NumeroAbsence = 0;
};

namespace WinAffRecapitulatifRemplacement {

// The level at which the summary is shown: 1 substitutes only, 2 with their
// replacements (kept for the run).
inline std::uint8_t NiveauRecapitulatif = 1;

// The rows rebuilt for the substitutes listed (teacher numbers; those that
// are no teacher are skipped); with `deployer`, expanded as the level says.
void ConstruireRecapitulatif(const std::vector<std::uint32_t>& professeurs, std::uint8_t niveau,
                             bool deployer);
// The rows and totals emptied.
void DetruireRecapitulatif();
bool EstVide();

// Every row, in display order regardless of visibility.
const std::vector<TLigneRecapitulatif>& Lignes();
// The rows shown and the row shown at a rank (from 1; null past them).
std::size_t NombreLignesVisibles();
const TLigneRecapitulatif* LigneVisible(std::size_t rang);

// The replacement rows of a substitute shown or hidden (his total row stays).
void DeployerRemplacant(std::uint32_t professeur, bool visible);
void DeployerRemplacants(const std::vector<std::uint32_t>& professeurs, std::uint8_t niveau);
// One of the substitute's replacement rows is shown.
bool EstRemplacantDeploye(std::uint32_t professeur);

// The totals over every replacement row, in places.
std::int32_t TotalP1();
std::int32_t TotalP2();
std::int32_t TotalEtab();
std::int32_t TotalAutre();

// The teachers of the base who replaced at least one course in the period,
// sorted; the rows are then those of every teacher (rebuild them after).
std::vector<std::uint32_t> ListerRemplacantsDuRecapitulatif();
// The absences of each replacement row of the substitute, in place order
// (one entry per row).
std::vector<std::uint32_t> AbsencesDuRemplacant(std::uint32_t professeur);

// The duration of a number of places; empty for 0 unless forced.
std::string TexteDuree(std::int32_t places, bool forcer);
// The names of the groups, then the classes, then the parts, joined by ", ".
std::string TexteClasses(const TLigneRecapitulatif& ligne);

void Initialiser();
void Finaliser();

}  // namespace WinAffRecapitulatifRemplacement
}  // namespace zem
