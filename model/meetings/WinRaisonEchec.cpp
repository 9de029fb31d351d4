/*
 * Keeps a list of owned failure reasons that an analyser fills, lends by index or gives away
 * whole; the composite empties its children's lists into its own.
 */
#include "model/meetings/WinRaisonEchec.h"

#include <utility>

namespace zem {

bool TAnalyseurEchec::Analyser(std::uint32_t) {
  Raisons_.clear();
  return false;
}

void TAnalyseurEchec::AjouterRaison(std::unique_ptr<TRaisonEchec> raison) {
  if (raison) Raisons_.push_back(std::move(raison));
}

const TRaisonEchec* TAnalyseurEchec::Raison(std::size_t i) const {
  return i < Raisons_.size() ? Raisons_[i].get() : nullptr;
}

std::vector<std::unique_ptr<TRaisonEchec>> TAnalyseurEchec::PrendreRaisons() {
  return std::exchange(Raisons_, {});
}

TAnalyseurEchecComposite::TAnalyseurEchecComposite(
    std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs)
    : Analyseurs_(std::move(analyseurs)) {}

bool TAnalyseurEchecComposite::Analyser(std::uint32_t objet) {
  ViderRaisons();
  for (const auto& a : Analyseurs_) {
    // The child's answer is not read: the count at the end decides, and taking its reasons leaves
    // nothing behind for a second run.
    a->Analyser(objet);
    for (auto& r : a->PrendreRaisons()) AjouterRaison(std::move(r));
  }
  return NombreRaisons() > 0;
}

}  // namespace zem
