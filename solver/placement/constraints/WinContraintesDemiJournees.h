#pragma once
// Two rules of the shape of a teacher's week (level 3): the free days and
// free half-days guaranteed to the teacher in every week, and the largest
// number of mornings and afternoons worked in a week, with, for a teacher
// who works by halves, no day worked both morning and afternoon. Both
// gather, course by course, which halves of which days already hold a course
// of the teacher, then forbid the starts at which the evaluated course
// would break the rule. Under relaxations each such start tells by how much
// the rule is broken there, so that a relaxation accepts it only within its
// margin; and a week that breaks the rule already, wherever the course
// goes, has that limit kept at every start as a potential violation.

#include <cstdint>
#include <vector>

#include "solver/placement/WinContraintesCours.h"

namespace zem {

// What both rules gather: per day of the grid, the weeks in which the
// teacher has a course in the morning (starting before the lunch range), in
// the afternoon (ending after it), at all, and over the lunch range; and
// every week met by a course.
class TContrainteDemiJourneesProfesseur : public TContrainteIndirecteCours {
 public:
  using TContrainteIndirecteCours::TContrainteIndirecteCours;
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;

 protected:
  // The teacher being worked on.
  bool EstProfesseur() const;
  const TLimitesProfesseur& Limites() const;
  // Whether the establishment works the morning, the afternoon of the day.
  bool MatinOuvre(int jour) const;
  bool ApresMidiOuvre(int jour) const;
  // Whether the start place's day table holds the week: a course of the
  // teacher is already there (passed over, except in a diagnostic
  // evaluation that is not a permutation search).
  bool PasseeSous(int jour, int decalage, int semaine) const;
  // The days whose starts are looked at: the evaluated day only in a
  // single-place evaluation.
  int NombreJours() const;

  std::vector<TSemaines> Matin_;
  std::vector<TSemaines> ApresMidi_;
  std::vector<TSemaines> Journee_;
  std::vector<TSemaines> MiJournee_;
  TSemaines Semaines_ = 0;
};

class TContraintePlagesHorairesGaranties : public TContrainteDemiJourneesProfesseur {
 public:
  using TContrainteDemiJourneesProfesseur::TContrainteDemiJourneesProfesseur;
  // A teacher with a free day or half-day guaranteed.
  bool EstActive(TSemaines semaines) const override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

 private:
  // The days that may be kept free, in the order they are taken; those of
  // them still free in the week worked on; each day's free half-days that
  // the establishment works, in that week.
  std::vector<int> Ordre_;
  std::vector<int> JoursLibres_;
  std::vector<std::int32_t> Libres_;
};

class TContrainteMaxDemiJourneesTravaillees : public TContrainteDemiJourneesProfesseur {
 public:
  using TContrainteDemiJourneesProfesseur::TContrainteDemiJourneesProfesseur;
  // A teacher working by halves, or with a limit of mornings or afternoons.
  bool EstActive(TSemaines semaines) const override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
};

}  // namespace zem
