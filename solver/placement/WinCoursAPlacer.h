#pragma once
// The courses a run has left to place, in the order it takes them: the
// most urgent first (increasing non-urgency), simple courses before
// parents, then by rank (lowest first: the run may put some courses ahead
// of the others of equal urgency), then by record number. The run asks for the head at every turn;
// rather than looking at every course each time, the order is kept: the
// courses whose state or urgency may have changed are marked as it happens
// (by the placement operation and the evaluation), and the order takes them
// again before it is next read.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "solver/modele/ModelePlacement.h"

namespace zem {

// Course numbers, each noted once until the list is taken.
class TMarquesCours {
 public:
  void Marquer(std::uint32_t cours);
  bool Vide() const { return Liste_.empty(); }
  // The courses noted since the last time, in the order noted; the list is
  // emptied.
  std::vector<std::uint32_t> Prendre();
  // Each course noted, in the order noted; the list is emptied.
  template <class F>
  void Vider(F&& f) {
    for (const std::uint32_t c : Liste_) {
      Marque_[c] = 0;
      f(c);
    }
    Liste_.clear();
  }

 private:
  std::vector<std::uint8_t> Marque_;
  std::vector<std::uint32_t> Liste_;
};

class TFileCoursAPlacer {
 public:
  // Whether a course is one to place now.
  using TRetenu = std::function<bool(std::uint32_t cours)>;

  // Every course of the model that the test keeps, in order.
  void Construire(const TModelePlacement& modele, const TRetenu& retenu);
  // The course's state or urgency may have changed.
  void Marquer(std::uint32_t cours) { Marques_.Marquer(cours); }
  // The courses marked taken again in their order (or left out).
  void Actualiser(const TModelePlacement& modele, const TRetenu& retenu);

  // The first course (0 when none), and the courses in order while the
  // action answers true.
  std::uint32_t Premier() const { return Ordre_.empty() ? 0 : Ordre_.begin()->Cours; }
  template <class F>
  void Parcourir(F&& f) const {
    for (const TCle& k : Ordre_)
      if (!f(k.Cours)) return;
  }
  std::size_t Taille() const { return Ordre_.size(); }

  // By course, its rank (a course beyond the list, or with no list, has
  // rank 0). The list is read when a course is taken again: a change of it
  // calls for Construire.
  const std::vector<std::uint8_t>* Rangs = nullptr;
  static std::uint8_t Rang(const std::vector<std::uint8_t>* rangs, std::uint32_t cours) {
    return rangs != nullptr && cours < rangs->size() ? (*rangs)[cours] : std::uint8_t{0};
  }

 private:
  struct TCle {
    std::int32_t NonUrgence = 0;
    std::uint8_t Parente = 0;
    std::uint8_t Rang = 0;
    std::uint32_t Cours = 0;
    auto operator<=>(const TCle&) const = default;
  };
  void Reprendre(const TModelePlacement& modele, const TRetenu& retenu, std::uint32_t cours);

  std::set<TCle> Ordre_;
  // By course, the key it is held under (course 0: not held).
  std::vector<TCle> Cles_;
  TMarquesCours Marques_;
};

}  // namespace zem
