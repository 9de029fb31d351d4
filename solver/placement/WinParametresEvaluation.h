#pragma once
// What the evaluation of places and the bookkeeping of violations share: the
// weeks in which courses are evaluated and the pairing of their fortnight
// weeks, the evaluated weeks of each calendar, the evaluation variables that
// the evaluation of a course, the run and the placement windows write and the
// rules read, and the arithmetic of violation measures by constraint code.
//
// Everything describes the current base and is kept in memory only. The
// parameters belong to one run object (TParametresEvaluation): two runs, or
// two tests, hold their own. The week sets are computed again, outside any
// evaluation, whenever the fortnight weeks, the periods or the base change;
// reading them allocates nothing.
//
// Measures: a violation is measured per week in 21 counters whose meaning
// depends on its constraint code. The stored form keeps one byte per counter;
// in memory each counter is 32 bits wide and saturates, so that adding and
// then withdrawing the same course always gives back what stood before. The
// lunch-service measure (code 40) is a set of services in its stored form;
// in memory it counts, per service, the courses that occupy it, so that
// withdrawing a course frees a service only when no other course holds it.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/modele/Semaines.h"

namespace zem {

// A period of the base as the evaluated weeks read it: its weeks and the
// calendars it belongs to (record numbers; 0 for no calendar). Periods are
// given in the order of the period table's index 3.
struct TPeriodeEvaluee {
  TSemaines Semaines = 0;
  std::array<std::uint32_t, 2> Calendriers{0, 0};
};

// The measure of a violation in one week.
struct TMesureViolation {
  static constexpr int NombreOctets = 21;
  static constexpr int NombreServices = 32;
  // The counters of the byte measures (constraint codes other than 40).
  std::array<std::uint32_t, NombreOctets> Octets{};
  // Code 40: the courses that occupy each lunch service (bit s of the
  // stored set for service s + 1).
  std::array<std::uint32_t, NombreServices> Services{};

  // The stored set of lunch services: the services held by some course.
  std::uint32_t EnsembleServices() const;
  // The stored form of the measure of a constraint code: each counter cut
  // to 255; for code 40, bytes 0 to 3 the set of services, little-endian.
  std::array<std::uint8_t, NombreOctets> EnOctets(std::uint8_t type) const;
  // Byte rang (below NombreOctets) of that stored form, the others not made:
  // the relaxations read a measure a byte at a time.
  std::uint8_t EnOctet(std::uint8_t type, std::size_t rang) const;
  // A measure read from its stored form: each byte a counter; for code 40,
  // each service of the set held once.
  static TMesureViolation DepuisOctets(std::uint8_t type,
                                       const std::array<std::uint8_t, NombreOctets>& octets);
  friend bool operator==(const TMesureViolation&, const TMesureViolation&) = default;
};

// What a relaxation found of a place: whether the threshold holds, and by how
// much each of four counts passes it.
struct TResultatAssouplissement {
  bool Respecte = true;
  std::array<std::int8_t, 4> Excedents{};
};

// The key of a violation: the resource, its days, its range (1 morning, 2
// afternoon, 3 morning or afternoon, 4 day, 5 week), its constraint code and,
// for the subject rules, the subject constraint.
struct TCleViolation {
  std::uint8_t GenreRessource = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t PremierJour = 0;
  std::uint32_t DernierJour = 0;
  std::uint8_t Plage = 0;
  std::uint8_t TypeContrainte = 0;
  std::uint32_t ContrainteMatiere = 0;
};

namespace WinParametresEvaluation {

// How a constraint code (taken modulo 128) adds and withdraws its measures.
enum class TArithmetique : std::uint8_t {
  Aucune,         // nothing is measured
  PremierOctet,   // counter 0
  TousLesOctets,  // the 21 counters
  Services,       // the lunch services
};
TArithmetique ArithmetiqueMesure(std::uint8_t type);

// cible := cible + source, or cible - source, by the constraint code. Every
// counter saturates at 4294967295 and a withdrawal never goes below 0.
void AjouterMesure(std::uint8_t type, TMesureViolation& cible, const TMesureViolation& source);
void RetirerMesure(std::uint8_t type, TMesureViolation& cible, const TMesureViolation& source);

// The new result does not pass the recorded one on the excesses that the
// code counts (the code as given, the excesses signed).
bool ComparerResultats(std::uint8_t type, const TResultatAssouplissement& nouveau,
                       const TResultatAssouplissement& enregistre);

// Two spans of places meet: both are not empty and each starts before the
// other ends (unsigned numbers; the ends are computed without wrapping).
constexpr bool IntervallesSeRencontrent(std::uint32_t debut1, std::uint32_t longueur1,
                                        std::uint32_t debut2, std::uint32_t longueur2) {
  return longueur1 > 0 && longueur2 > 0 &&
         std::uint64_t{debut2} < std::uint64_t{debut1} + longueur1 &&
         std::uint64_t{debut1} < std::uint64_t{debut2} + longueur2;
}

// The name of a range of a violation (taken modulo 128): "matin", "soir",
// "joker", "journée", "semaine", and "BUG!" for any other.
std::string_view TextePlage(std::uint8_t plage);
// The key of a violation for the dumps: "diag <type> <genre> <resource> jours
// <first>-<last> plage <range>", followed for the subject rules (codes 14 to
// 19 and 21 to 28) by " contmat <subject constraint>". The genre's name is
// the translated one, which the caller gives.
std::string TexteCleViolation(const TCleViolation& cle, std::string_view nomGenre);

}  // namespace WinParametresEvaluation

// The evaluation parameters of one run.
class TParametresEvaluation {
 public:
  // The weeks in which courses are evaluated and violations recorded: for
  // each group of weeks that lie in exactly the same periods, its first week
  // A and its first week B.
  TSemaines SemainesEvaluees = 0;
  // By week 1 to 52: the week B paired with a week A and the reverse, the
  // week itself for the first week of a group without a pair, 0 otherwise.
  std::array<std::uint32_t, 53> SemainesAppariees{};

  // The evaluation variables.
  // Number of best days left out of the flexibility count.
  std::int32_t JoursAExclure = 0;
  // The evaluation notes the courses whose best place differs from their place.
  bool NoterCoursADeplacer = false;
  // Lunch start place of day indexes 0 to 6, then lunch end place of day
  // indexes 0 to 6 (places counted from the start of the day).
  std::array<std::int32_t, 14> BornesDemiPensionJour{};
  // Hard-possible places per day index.
  std::array<std::int32_t, 7> PlacesPossiblesParJour{};
  // Bounds of the value that one resource may add to a place.
  std::int32_t MaximumParRessource = 0;
  std::int32_t MinimumParRessource = 0;
  // A course that cannot be split is evaluated over whole periods of its
  // calendar (true exactly while a run lasts).
  bool PeriodesEntieres = false;
  // Courses fixed on the active period may move during a place-and-arrange
  // run, an optimisation, a failure resolution.
  bool DeplacerCoursFixesPlacement = false;
  bool DeplacerCoursFixesOptimisation = false;
  bool DeplacerCoursFixesResolution = false;

  // The variables back to their start values.
  void ReinitialiserVariables();

  // SemainesEvaluees, SemainesAppariees and the weeks of each calendar, from
  // the weeks of each frequency (0 every week, 1 the weeks A, 2 the weeks B)
  // and the periods.
  void CalculerSemainesEvaluees(const std::array<TSemaines, 3>& frequences,
                                std::span<const TPeriodeEvaluee> periodes);
  // The weeks of each calendar rebuilt from a week set: for every period,
  // the weeks of the set in it, unless they hold both weeks A and weeks B,
  // go to each of its calendars.
  void CalculerSemainesParCalendrier(TSemaines semaines, const std::array<TSemaines, 3>& frequences,
                                     std::span<const TPeriodeEvaluee> periodes);
  // The evaluated weeks of a calendar; empty for a calendar without any.
  TSemaines SemainesDuCalendrier(std::uint32_t calendrier) const;
  // The calendars that have evaluated weeks, by increasing record number.
  std::span<const std::pair<std::uint32_t, TSemaines>> SemainesParCalendrier() const {
    return SemainesParCalendrier_;
  }
  // The week paired with a week; 0 outside 1..52 or without an entry.
  std::uint32_t SemaineAppariee(int semaine) const {
    return semaine >= 1 && semaine <= 52 ? SemainesAppariees[static_cast<std::size_t>(semaine)] : 0;
  }
  // The compact index of the evaluated weeks.
  TIndexSemaines IndexSemainesEvaluees() const { return TIndexSemaines(SemainesEvaluees); }

 private:
  std::vector<std::pair<std::uint32_t, TSemaines>> SemainesParCalendrier_;
};

}  // namespace zem
