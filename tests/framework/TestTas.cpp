// The heap: its order with ties between equal keys, its blocks of storage,
// and a random sequence checked against a sorted model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "framework/Tas.h"

namespace zem {
namespace {

std::vector<std::uintptr_t> ToutRetirer(TTas& tas) {
  std::vector<std::uintptr_t> ordre;
  while (tas.NonVide()) ordre.push_back(tas.Retirer());
  return ordre;
}

TEST(Tas, EqualKeysLeaveBySmallerDataInBothModes) {
  // (5, A), (3, B), (5, C) with A < C.
  constexpr std::uintptr_t A = 10, B = 20, C = 30;
  struct Cas {
    bool mode;
    std::vector<std::uintptr_t> attendu;
  };
  for (const Cas& cas : {Cas{false, {B, A, C}}, Cas{true, {A, C, B}}}) {
    // Every insertion order gives the same sequence.
    std::vector<std::pair<std::int32_t, std::uintptr_t>> paires{{5, A}, {3, B}, {5, C}};
    std::sort(paires.begin(), paires.end());
    do {
      TTas tas(cas.mode);
      for (auto [cle, donnee] : paires) tas.Ajouter(cle, donnee);
      EXPECT_EQ(ToutRetirer(tas), cas.attendu) << "mode " << cas.mode;
    } while (std::next_permutation(paires.begin(), paires.end()));
  }
}

TEST(Tas, DataComparesUnsignedOnAllItsBits) {
  // Values above 32 bits are neither truncated nor compared as signed.
  const std::uintptr_t grand = ~std::uintptr_t{0};  // all bits set
  const std::uintptr_t haut = std::uintptr_t{1} << (sizeof(std::uintptr_t) * 8 - 1);
  const std::uintptr_t petit = 7;
  TTas tas(false);
  tas.Ajouter(1, grand);
  tas.Ajouter(1, haut);
  tas.Ajouter(1, petit);
  EXPECT_EQ(tas.Sommet(), petit);
  EXPECT_EQ(ToutRetirer(tas), (std::vector<std::uintptr_t>{petit, haut, grand}));
  if constexpr (sizeof(std::uintptr_t) == 8) {
    // Two data that differ only above bit 31 stay two data.
    TTas t(true);
    t.Ajouter(4, std::uintptr_t{0x100000001});
    t.Ajouter(4, std::uintptr_t{0x200000001});
    EXPECT_EQ(t.Retirer(), std::uintptr_t{0x100000001});
    EXPECT_EQ(t.Retirer(), std::uintptr_t{0x200000001});
  }
}

TEST(Tas, NegativeKeysOrderBelowPositiveOnes) {
  const std::vector<std::int32_t> cles{3, -1, INT32_MIN, 0, INT32_MAX, -7};
  for (bool mode : {false, true}) {
    TTas tas(mode);
    for (std::size_t i = 0; i < cles.size(); ++i) tas.Ajouter(cles[i], i);
    std::vector<std::int32_t> vues;
    while (tas.NonVide()) {
      vues.push_back(tas.CleSommet());
      tas.Retirer();
    }
    std::vector<std::int32_t> attendu = cles;
    std::sort(attendu.begin(), attendu.end());
    if (mode) std::reverse(attendu.begin(), attendu.end());
    EXPECT_EQ(vues, attendu) << "mode " << mode;
  }
}

TEST(Tas, EmptyHeapGivesZeroAndStaysEmpty) {
  TTas tas(true);
  EXPECT_FALSE(tas.NonVide());
  EXPECT_EQ(tas.Sommet(), 0u);
  EXPECT_EQ(tas.CleSommet(), 0);
  EXPECT_EQ(tas.Retirer(), 0u);
  EXPECT_EQ(tas.Nombre(), 0u);
  EXPECT_EQ(tas.NombreBlocs(), 0u);
  tas.Ajouter(-5, 9);
  EXPECT_EQ(tas.CleSommet(), -5);
  EXPECT_EQ(tas.Sommet(), 9u);
  EXPECT_EQ(tas.Retirer(), 9u);
  EXPECT_EQ(tas.Retirer(), 0u);
  EXPECT_EQ(tas.NombreBlocs(), 0u);
}

TEST(Tas, StorageGrowsAndShrinksByWholeBlocks) {
  TTas tas(false);
  struct Etape {
    std::uint32_t nombre;
    std::uint32_t blocs;
  };
  // Going up: a block is added with the 1st, 65th and 129th pair.
  for (std::uint32_t n = 1; n <= 129; ++n) {
    tas.Ajouter(static_cast<std::int32_t>(n % 7), n);
    const std::uint32_t attendu = (n + 63) / 64;
    ASSERT_EQ(tas.NombreBlocs(), attendu) << n << " pairs";
  }
  // Going down: back to 128 pairs frees the third block, to 64 the second,
  // to none the last.
  for (const Etape& e : {Etape{128, 2}, Etape{65, 2}, Etape{64, 1}, Etape{1, 1}, Etape{0, 0}}) {
    while (tas.Nombre() > e.nombre) tas.Retirer();
    EXPECT_EQ(tas.NombreBlocs(), e.blocs) << e.nombre << " pairs";
  }
  // Vider frees the storage at once.
  for (std::uint32_t n = 0; n < 70; ++n) tas.Ajouter(1, n);
  tas.Vider();
  EXPECT_EQ(tas.NombreBlocs(), 0u);
  EXPECT_FALSE(tas.NonVide());
  EXPECT_EQ(tas.Retirer(), 0u);
  tas.Ajouter(2, 3);
  EXPECT_EQ(tas.Retirer(), 3u);
}

// The model: pairs sorted so that the first one is the top.
struct Ordre {
  bool mode;
  bool operator()(const std::pair<std::int32_t, std::uintptr_t>& a,
                  const std::pair<std::int32_t, std::uintptr_t>& b) const {
    if (a.first != b.first) return mode ? a.first > b.first : a.first < b.first;
    return a.second < b.second;
  }
};

TEST(Tas, RandomSequenceMatchesTheModelAcrossBlockBoundaries) {
  for (bool mode : {false, true}) {
    std::mt19937 alea(mode ? 2024 : 1789);
    TTas tas(mode);
    std::multiset<std::pair<std::int32_t, std::uintptr_t>, Ordre> modele(Ordre{mode});
    // Phases that push the count up and down through several block boundaries;
    // few distinct keys and data, so that equal keys and equal pairs abound.
    for (int phase = 0; phase < 12; ++phase) {
      const double ajout = phase % 2 == 0 ? 0.7 : 0.3;
      for (int pas = 0; pas < 400; ++pas) {
        if (std::uniform_real_distribution<>(0, 1)(alea) < ajout) {
          const auto cle = static_cast<std::int32_t>(alea() % 9) - 4;
          std::uintptr_t donnee = alea() % 13;
          if (alea() % 4 == 0) donnee |= std::uintptr_t{1} << (sizeof(std::uintptr_t) * 8 - 2);
          tas.Ajouter(cle, donnee);
          modele.emplace(cle, donnee);
        } else {
          const std::uintptr_t attendu = modele.empty() ? 0 : modele.begin()->second;
          ASSERT_EQ(tas.Retirer(), attendu);
          if (!modele.empty()) modele.erase(modele.begin());
        }
        ASSERT_EQ(tas.Nombre(), modele.size());
        ASSERT_EQ(tas.NombreBlocs(), (modele.size() + 63) / 64);
        if (!modele.empty()) {
          ASSERT_EQ(tas.CleSommet(), modele.begin()->first);
          ASSERT_EQ(tas.Sommet(), modele.begin()->second);
        }
      }
    }
    while (!modele.empty()) {
      ASSERT_EQ(tas.Retirer(), modele.begin()->second);
      modele.erase(modele.begin());
    }
    EXPECT_EQ(tas.NombreBlocs(), 0u);
  }
}

}  // namespace
}  // namespace zem
