/*
 * Stores one 53-slot vector per link and reads or writes it week by week. Each week set is first
 * cut to SemainesSubstitution and the year, so slot 0 is never addressed.
 */
#include "solver/control/WinSubstitutionRessource.h"

namespace zem {

std::int32_t TSubstitutionRessources::Substitut(std::uint32_t lien, TSemaines semaines) const {
  const auto i = Vecteurs_.find(lien);
  if (i == Vecteurs_.end()) return 0;
  std::uint32_t x = 0;
  bool differents = false;
  Hebdo::PourChaque(semaines & SemainesSubstitution & Hebdo::Annee, [&](int w) {
    const std::uint32_t v = i->second[static_cast<std::size_t>(w)];
    // Zeros are passed over only until x is set: weeks 0, 5, 5 give 5, while 5, 0 gives -1.
    if (x == 0) {
      x = v;
    } else if (v != x) {
      differents = true;
    }
  });
  if (differents) return -1;
  return static_cast<std::int32_t>(x);
}

void TSubstitutionRessources::DefinirSubstitut(std::uint32_t lien, TSemaines semaines,
                                               std::uint32_t ressource) {
  const TSemaines w = semaines & SemainesSubstitution & Hebdo::Annee;
  // With no covered week an existing entry stays as it is, but an unknown link still gains an
  // all-zero vector, so AUneEntree and Liens report it.
  if (w == 0 && Vecteurs_.contains(lien)) return;
  TVecteur& v = Vecteurs_.try_emplace(lien, TVecteur{}).first->second;
  Hebdo::PourChaque(w, [&](int s) { v[static_cast<std::size_t>(s)] = ressource; });
}

TSemaines TSubstitutionRessources::SemainesDuSubstitut(std::uint32_t lien,
                                                       std::uint32_t ressource) const {
  const auto i = Vecteurs_.find(lien);
  if (i == Vecteurs_.end()) return 0;
  TSemaines w = 0;
  Hebdo::PourChaque(SemainesSubstitution & Hebdo::Annee, [&](int s) {
    if (i->second[static_cast<std::size_t>(s)] == ressource) w |= Hebdo::Seule(s);
  });
  return w;
}

std::vector<std::uint32_t> TSubstitutionRessources::Liens() const {
  std::vector<std::uint32_t> liens;
  for (const auto& [lien, v] : Vecteurs_) liens.push_back(lien);
  return liens;
}

}  // namespace zem
