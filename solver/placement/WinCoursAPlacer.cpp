/*
 * Keeps the courses left to place in a sorted set, with a per-course copy of the key each is held
 * under. Marks gather course numbers between reads; Actualiser then drops and re-inserts just
 * those courses, while Construire redoes them all. The order is current only after one of these
 * two has run.
 */
#include "solver/placement/WinCoursAPlacer.h"

namespace zem {

void TMarquesCours::Marquer(std::uint32_t cours) {
  if (cours >= Marque_.size()) Marque_.resize(cours + 1, 0);
  if (Marque_[cours] != 0) return;
  Marque_[cours] = 1;
  Liste_.push_back(cours);
}

std::vector<std::uint32_t> TMarquesCours::Prendre() {
  std::vector<std::uint32_t> liste;
  Vider([&](std::uint32_t c) { liste.push_back(c); });
  return liste;
}

void TFileCoursAPlacer::Construire(const TModelePlacement& m, const TRetenu& retenu) {
  Ordre_.clear();
  Cles_.assign(m.Duree.size(), TCle{});
  Marques_.Vider([](std::uint32_t) {});
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) Reprendre(m, retenu, c);
}

void TFileCoursAPlacer::Actualiser(const TModelePlacement& m, const TRetenu& retenu) {
  if (Cles_.size() < m.Duree.size()) Cles_.resize(m.Duree.size(), TCle{});
  Marques_.Vider([&](std::uint32_t c) { Reprendre(m, retenu, c); });
}

void TFileCoursAPlacer::Reprendre(const TModelePlacement& m, const TRetenu& retenu,
                                  std::uint32_t c) {
  if (c >= Cles_.size()) return;
  TCle& tenue = Cles_[c];
  if (tenue.Cours != 0) {
    // Erased by the stored key: the model may already hold new values, which would not find the
    // old entry.
    Ordre_.erase(tenue);
    tenue = TCle{};
  }
  if (!retenu(c)) return;
  tenue = {m.NonUrgence[c], m.Parente[c], Rang(Rangs, c), c};
  Ordre_.insert(tenue);
}

}  // namespace zem
