#pragma once
// The courses that block a course at a place. Each violation that forbids
// the place becomes an obstacle: courses any one of which, taken off, cures
// it, or courses that must all go. The blocking sets are the small sets of
// courses that cure every obstacle at once, cheapest and least urgent
// first; the failure resolution tries them in that order.
//
// The violations come from the violation manager, which lists those of the
// course at the place and leaves out those its relaxations excuse; this
// object only reads, of each, its kind and its links to courses.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

// One course's part in a violation: the course and its parent, a second
// course tied to it in the violation (0: none) and its parent, the weeks it
// contributes, and the weeks the violation would remain without it (none:
// taking it off alone cures it).
struct TLienViolationCours {
  std::uint32_t Cours = 0;
  std::uint32_t PereCours = 0;
  std::uint32_t Esclave = 0;
  std::uint32_t PereEsclave = 0;
  TSemaines DomaineContribution = 0;
  TSemaines DomaineSiAbsent = 0;
};

// A violation of the course at the place: its kind (its reason) and its
// links, in the order of the links' index (violation, course).
struct TViolationPlace {
  std::uint8_t Genre = 0;
  std::vector<TLienViolationCours> Liens{};
};

// A blocking set: its courses in increasing order, minus the smallest
// non-urgency of its courses, and the sum of their non-urgencies.
struct TEnsembleGenant {
  std::vector<std::uint32_t> Cours{};
  std::int32_t MinUrgence = 0;
  std::int32_t SommeUrgence = 0;
  void Evaluer(const TModelePlacement& modele);
};

struct TObstacle {
  std::uint8_t Genre = 0;
  // Courses any one of which, taken off, cures the violation; courses that
  // must all be taken off. Both in increasing order.
  std::vector<std::uint32_t> Alternatives{};
  std::vector<std::uint32_t> Ensemble{};
  friend bool operator==(const TObstacle&, const TObstacle&) = default;
};

// For each reason (0 to 53) that forbids a course at a place, the courses
// responsible for it, in increasing order without repeats. A reason's list
// exists (its bit in Presentes) as soon as one of its violations is met,
// even when it names no course.
struct TResponsablesParRaison {
  static constexpr int NombreRaisons = 54;
  TRaisons Presentes = 0;
  std::array<std::vector<std::uint32_t>, NombreRaisons> Cours{};
};

// What the caller of the analysis by reason knows of the course at the
// place: the violations the violation manager lists there once the course,
// taken off its own place so that it does not count against itself, was
// evaluated at the place with the manager recording (every violation, no
// relaxation left out), and the reasons the place's values record over the
// weeks.
struct TViolationsDeLaPlace {
  std::span<const TViolationPlace> Violations{};
  TRaisons RaisonsDeLaPlace = 0;
};

class TCoursComplices {
 public:
  explicit TCoursComplices(const TModelePlacement& modele) : Modele_(modele) {}

  void Vider();
  // One obstacle per violation of the course over the weeks (its
  // modifiable weeks), in the violations' order; true when there is one.
  bool Analyser(std::uint32_t cours, TSemaines semaines, std::span<const TViolationPlace> violations);
  // The sets of at most taille courses that cure every obstacle, fewer
  // courses first, then the least urgent most urgent course, then the most
  // non-urgency in all (equal sets in the order found); their number. The
  // same set may come out more than once, by different branches.
  std::int32_t CalculerEnsembles(std::int32_t taille);
  std::int32_t NombreEnsembles() const { return static_cast<std::int32_t>(Ensembles_.size()); }
  // The courses of the i-th set (from 0).
  const std::vector<std::uint32_t>& Ensemble(std::int32_t i) const;
  const TEnsembleGenant& EnsembleGenant(std::int32_t i) const;

  // For each reason of the set met at the place, the courses responsible
  // for it over the weeks (the course's modifiable weeks) in the week kind:
  // those tied to the course in each violation of that reason, and, when
  // the place is refused for the midday-service maxima alone, the courses
  // placed in a lunch service of that day. True when some reason's list
  // exists. The course itself is never named.
  bool AnalyserParRaison(std::uint32_t cours, TSemaines semaines, TRaisons raisons,
                         std::uint8_t periode, std::int32_t place,
                         const TViolationsDeLaPlace& constat, TResponsablesParRaison& tableaux) const;

  std::vector<TObstacle> Obstacles;

 private:
  void Enumerer(std::size_t k, std::int32_t taille, std::vector<std::uint32_t>& s);
  void CoursDuServiceDeMidi(std::uint32_t cours, TSemaines semaines, std::uint8_t periode,
                            std::int32_t place, std::vector<std::uint32_t>& liste) const;

  const TModelePlacement& Modele_;
  std::vector<TEnsembleGenant> Ensembles_;
};

}  // namespace zem
