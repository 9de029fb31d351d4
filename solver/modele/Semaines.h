#pragma once
// The engine's week sets and reason sets, each one machine word, and the
// compact index of the weeks an evaluation works on.
//
// A week set holds weeks 1 to 52 of the school year, bit n standing for week
// n; bits 0 and 53 to 63 stay clear. The tables keep the same set in 7 bytes
// (TypeDomaineHebdomadaire), whose bytes are the low 7 bytes of the word:
// the two forms meet only where the engine's model is filled from the tables
// and written back. A reason set holds reasons 0 to 63, bit n for reason n.

#include <array>
#include <bit>
#include <cstdint>

#include "framework/Ensemble.h"

namespace zem {

using TSemaines = std::uint64_t;
using TRaisons = std::uint64_t;

// The week kinds of a course or a block: its first half of the fortnight,
// its second, or every week. One definition for the engine and the grids,
// which often meet in one unit.
inline constexpr std::uint8_t SemaineA = 0, SemaineB = 1, SemaineAB = 2;

namespace Hebdo {

// Weeks 1 to 52.
inline constexpr TSemaines Annee = 0x001FFFFFFFFFFFFEull;

// The set of one week; empty outside 1..52.
constexpr TSemaines Seule(int semaine) {
  return semaine >= 1 && semaine <= 52 ? TSemaines{1} << semaine : 0;
}
// Weeks a to b inclusive, cut to 1..52.
constexpr TSemaines Intervalle(int a, int b) {
  if (a < 1) a = 1;
  if (b > 52) b = 52;
  if (a > b) return 0;
  return (Seule(b) | (Seule(b) - 1)) & ~(Seule(a) - 1);
}
constexpr bool Contient(TSemaines semaines, int semaine) {
  return (semaines & Seule(semaine)) != 0;
}
constexpr int Nombre(TSemaines semaines) { return std::popcount(semaines); }
// The first week of the set; 0 when it holds none.
constexpr int Premiere(TSemaines semaines) {
  return semaines != 0 ? std::countr_zero(semaines) : 0;
}
// Calls f(week) for every week of the set in increasing order.
template <class F>
constexpr void PourChaque(TSemaines semaines, F&& f) {
  for (; semaines != 0; semaines &= semaines - 1) f(std::countr_zero(semaines));
}

TSemaines DepuisDomaine(const TypeDomaineHebdomadaire& domaine);
TypeDomaineHebdomadaire EnDomaine(TSemaines semaines);

}  // namespace Hebdo

// The set of one reason; empty outside 0..63.
constexpr TRaisons RaisonSeule(int raison) {
  return raison >= 0 && raison <= 63 ? TRaisons{1} << raison : 0;
}

// The weeks an evaluation works on, numbered 0 to Nombre() - 1 in increasing
// order: the arrays of values per week keep one cell per indexed week only,
// so that their loops never visit the weeks that are not evaluated. A week
// outside the index has no cell. The cell of every week is kept in a table.
class TIndexSemaines {
 public:
  constexpr TIndexSemaines() { Rangs_.fill(-1); }
  constexpr explicit TIndexSemaines(TSemaines semaines) : Semaines_(semaines & Hebdo::Annee) {
    Rangs_.fill(-1);
    std::int8_t k = 0;
    for (TSemaines s = Semaines_; s != 0; s &= s - 1) Rangs_[std::countr_zero(s)] = k++;
    Nombre_ = k;
  }

  constexpr TSemaines Semaines() const { return Semaines_; }
  constexpr int Nombre() const { return Nombre_; }
  // The cell of the week, or -1 when the week is not indexed.
  constexpr int Rang(int semaine) const {
    return semaine >= 0 && semaine < 64 ? Rangs_[static_cast<std::size_t>(semaine)] : -1;
  }
  // The week of a cell; 0 outside 0..Nombre() - 1.
  int Semaine(int rang) const;
  // Calls f(week, cell) for every indexed week of the set, in increasing order.
  template <class F>
  constexpr void PourChaque(TSemaines semaines, F&& f) const {
    for (semaines &= Semaines_; semaines != 0; semaines &= semaines - 1) {
      const int w = std::countr_zero(semaines);
      f(w, static_cast<int>(Rangs_[static_cast<std::size_t>(w)]));
    }
  }
  friend constexpr bool operator==(const TIndexSemaines& a, const TIndexSemaines& b) {
    return a.Semaines_ == b.Semaines_;
  }

 private:
  TSemaines Semaines_ = 0;
  int Nombre_ = 0;
  std::array<std::int8_t, 64> Rangs_{};
};

}  // namespace zem
