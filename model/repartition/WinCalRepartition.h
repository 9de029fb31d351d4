#pragma once
// The automatic distribution of the teaching services over the teachers.
//
// The head services still without a teacher are gathered into groups that
// must go to one teacher together (services of one subject sharing classes,
// as long as some teacher can take them all); every teacher who teaches the
// group's subjects is evaluated against it, and a refusal keeps its cause
// (the codes below). The groups are then given, most constrained first, to
// their best teacher (wished teacher, discipline, preferred levels, main
// subject); failed groups are repaired by chains of moves, overloaded
// teachers relieved, and teachers above their maximum of extra hours give
// groups back.
//
// The run works on a copy of the base held in memory (records numbered as in
// the base, every order stated by record number, so the same base gives the
// same teachers anywhere) and writes the states, causes and teachers of the
// head services, the teachers' remaining times and the level counters back
// at its end. Times are minutes; services hold hours x 100.

#include <cstdint>
#include <set>
#include <vector>

namespace zem {

// What the run tells its window and asks of it. The defaults show nothing
// and never interrupt.
class IObservateurRepartition {
 public:
  virtual ~IObservateurRepartition() = default;
  // 0 ready, 1 evaluation, 2 distribution, 3 optimisation, 4 finished.
  virtual void FixerEtape(std::uint8_t /*etape*/) {}
  virtual void FixerProgressionMax(std::int32_t /*maximum*/) {}
  virtual void FixerProgression(std::int32_t /*position*/) {}
  virtual void AvancerProgression() {}
  // The totals changed (WinCalRepartition::Totaux).
  virtual void AfficherDurees() {}
  // Pending window messages handled: the only way the interrupt button is
  // heard during a long search.
  virtual void TraiterMessages() {}
  virtual bool Interrompu() const { return false; }
};

namespace WinCalRepartition {

// Causes of failure (CauseEchec of a service, cause of a refused teacher).
inline constexpr std::uint8_t Inconnu = 0, PasDeProfPourMatiere = 1, PasDeProfPourNiveau = 2,
                              PasDeProfPourDiscipline = 3, ProfAutoIncompatible = 4,
                              ProfsIncompatibles = 5, MemeProfPourCoursComplexe = 6,
                              IncompatibiliteIndispProfs = 7, HSMaxProfAtteint = 8,
                              MaxClasseAtteintPourNiveau = 9;

// The running totals of the run window, minutes.
struct TTotaux {
  std::int32_t DureeTotale = 0;     // every head service
  std::int32_t DureeAttribuee = 0;  // locked or given a teacher
  std::int32_t DureeDepassee = 0;   // given beyond the teachers' remaining time
};
TTotaux& Totaux();
// The totals from the base: every head service, the locked ones given.
void CalculerDureeTotale();

// The score of a candidate: each of the minutes of the group wished for
// him, of his discipline, of his level preferences (order x minutes) and of
// his main subject (hours x 100) counts by 50, at most 99; the equivalent
// levels count against him, at most 9.
std::int32_t NoteCandidat(std::int32_t dureeProfInitial, std::int32_t dureeDiscipline,
                          std::int32_t ordreNiveaux, std::int32_t dureeMatierePrincipale,
                          std::int32_t niveauxEquivalents);
// The key of a group (the lowest is served first): its admissible
// candidates, the sum of their level orders and its minutes; signed 32-bit.
std::int32_t CleGroupe(std::int64_t candidats, std::int64_t sommeOrdres, std::int32_t duree);

// How deep a chain of moves may go (a chain deeper than this fails and is
// undone). Tests lower it.
inline std::int32_t ProfondeurMaxChaine = 48;
// How many moves one attempt of a pass may try (each group given to a
// candidate in a chain counts), so that a relief among many teachers ends
// in a bounded time; beyond it the attempt fails and is undone.
inline std::int32_t BudgetChaine = 2000;

// The whole run: the previous result cleared, the groups built and given,
// then the repair, relief and extra-hours passes. The observer may be null.
// While it runs, the timers of the base wait.
void RepartirServices(IObservateurRepartition* observateur);

// For the teacher choice of a selection of head services: the working
// stores are made from the base and each service evaluated alone. The
// teachers admissible for every service (sorted); then, for one teacher,
// the set of the causes that refuse him for one of them (bit n for cause
// n; 0 when admissible or when no store exists); then the stores freed.
std::vector<std::uint32_t> ProfesseursPossiblesPourServices(
    const std::vector<std::uint32_t>& services);
std::uint16_t CausesEchecProfesseur(std::uint32_t professeur);
void LibererTablesDeTravail();

// The place test of cause 7: whether the two teachers have, in the weeks
// the course takes (A and B), on one worked half-day span, as many
// consecutive places free of hard unavailabilities for both as the course
// lasts.
bool ProfesseursOntCreneauxCommuns(std::uint32_t professeurU, std::uint32_t professeurT,
                                   std::uint32_t cours);

// Which groups a teacher keeps under a capacity when the extra-hours pass
// takes the others away: the durations of his groups, longest first (ties
// in record-number order); the answer is the indices kept. Of two ways of
// the same remainder the one of shorter groups is kept.
std::vector<std::size_t> ChoisirGroupesConserves(std::int32_t capacite,
                                                 const std::vector<std::int32_t>& durees);

}  // namespace WinCalRepartition
}  // namespace zem
