#pragma once
// Small models of the engine built directly: a grid of 5 days of 10 places
// (one place an hour) and week sets written as lists.

#include <cstdint>
#include <initializer_list>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/ValeurPlace.h"

namespace zem::tests {

inline constexpr std::int32_t Imp = ValeurPlace::Impossible;

inline TGeometrie GrilleDeTest() { return TGeometrie::De(5, 10, 10); }

inline TSemaines S(std::initializer_list<int> semaines) {
  TSemaines s = 0;
  for (int w : semaines) s |= Hebdo::Seule(w);
  return s;
}

inline TRaisons R(std::initializer_list<int> raisons) {
  TRaisons r = 0;
  for (int x : raisons) r |= RaisonSeule(x);
  return r;
}

// A model on the test grid, weeks A the odd weeks and B the even ones.
inline TModelePlacement ModeleDeTest() {
  TModelePlacement m;
  m.Geometrie = GrilleDeTest();
  TSemaines a = 0;
  for (int w = 1; w <= 52; w += 2) a |= Hebdo::Seule(w);
  m.SemainesFrequences = {Hebdo::Annee, a, Hebdo::Annee & ~a};
  return m;
}

}  // namespace zem::tests
