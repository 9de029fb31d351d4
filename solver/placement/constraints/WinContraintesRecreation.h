#pragma once
// Three rules of a class, a part of a class, a teacher or a room of the
// course (level 2): a course marked to respect the breaks never runs across
// one (a hard rule); a course of a part of a class is drawn to the places
// where the other parts of the class already have courses; the courses of a
// class are spread over the weeks by a bonus to the weeks in which the class
// is less busy. The last two add bonuses only, in full evaluations.

#include <array>
#include <cstdint>
#include <vector>

#include "solver/placement/WinContraintesCours.h"

namespace zem {

class TContrainteRecreation : public TContrainteCours {
 public:
  using TContrainteCours::TContrainteCours;
  // A break exists, the course respects the breaks, and the resource is a
  // class or a part of a class.
  bool EstActive(TSemaines semaines) const override;
  // A break exists.
  bool PeutEtreActive() const override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
};

class TContrainteRegroupementCoursDePartie : public TContrainteCours {
 public:
  using TContrainteCours::TContrainteCours;
  // A full evaluation of many places for a part of a class.
  bool EstActive(TSemaines semaines) const override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
};

class TContrainteRepartitionSemaine : public TContrainteCours {
 public:
  using TContrainteCours::TContrainteCours;
  bool EstActive(TSemaines semaines) const override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;

 private:
  // By week, how far the evaluated course's classes and parts stand below
  // their busiest week of the weeks, summed over them.
  void CompterSemaines(TSemaines semaines);
  std::array<std::uint32_t, 53> Compteurs_{};
  // What the counts were made for.
  bool ComptesConnus_ = false;
  std::uint64_t EvaluationComptee_ = 0;
  std::uint32_t CoursCompte_ = 0;
  TSemaines SemainesComptees_ = 0;
  const TOccupationClasses* OccupationComptee_ = nullptr;
  std::array<std::int32_t, 53> Occupation_{};
  std::vector<std::uint32_t> Vus_;
};

}  // namespace zem
