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
  std::array<std::uint32_t, 53> Compteurs_{};
  std::array<std::int32_t, 53> Occupation_{};
  std::vector<std::uint32_t> Vus_;
};

}  // namespace zem
