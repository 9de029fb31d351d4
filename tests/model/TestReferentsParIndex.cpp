// The records that refer to a deleted record are found through an index of
// the referring table whose first key is the reference, when there is one:
// two tables that differ only by such an index, filled alike, see the same
// referents in the same order (by record number, as a walk of the whole
// table does), whatever the effect's filter and whatever the action does to
// the records still to visit.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "model/UniteTable.h"
#include "store/Comparai.h"

namespace zem::tests {
namespace {

struct TCibleRef {
  std::int32_t Position;
  std::uint32_t Ident;
};

struct TReferantRef {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Cible;
  std::int32_t Rang;  // the index's second key: below zero for some, falling with the numbers
};

// What the effect does on each referring record it visits, with the record current.
using TVisite = std::function<void(TUniteTable& unite, const TReferantRef& article)>;

struct Referants {
  std::unique_ptr<TTableDe<TReferantRef>> Unite;
  std::vector<std::int32_t> Vus;  // the Rang of each record visited, in order
};

class ReferentsParIndex : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    TDescripteur<TCibleRef> c("CIBLEREF", 0x72, "Cible", "Cible", "la cible");
    c.Disposition(8).Champ(&TCibleRef::Ident, 0);
    c.Cascade("REFINDEXE.NumeroCible").Cascade("REFLIBRE.NumeroCible");
    cible_ = std::make_unique<TTableDe<TCibleRef>>(std::move(c).Description());
    indexee_.Unite = Referante("REFINDEXE", 0x73, indexee_, true);
    libre_.Unite = Referante("REFLIBRE", 0x74, libre_, false);
    for (TUniteTable* u : Unites()) {
      u->Declarer();
      u->DefinirIndex();
    }
  }
  std::vector<TUniteTable*> Unites() {
    return {cible_.get(), indexee_.Unite.get(), libre_.Unite.get()};
  }
  void TearDown() override {
    indexee_.Unite->LibererStocks();
    libre_.Unite->LibererStocks();
    cible_->LibererStocks();
  }

  std::unique_ptr<TTableDe<TReferantRef>> Referante(const char* nom, std::uint8_t code,
                                                    Referants& r, bool avecIndex) {
    TDescripteur<TReferantRef> t(nom, code, "Referant", "Referant", "le référant");
    t.Reference(&TReferantRef::Cible, "NumeroCible", "CIBLEREF",
                {.PeutEtreVide = true,
                 .Suppression = TSuppression::Routine,
                 .Routine =
                     [this, &r] {
                       const TReferantRef a = *r.Unite->Tampon();
                       r.Vus.push_back(a.Rang);
                       if (visite_) visite_(*r.Unite, a);
                     },
                 .Filtre = [this, &r] { return !filtre_ || filtre_(*r.Unite->Tampon()); }});
    t.Disposition(16)
        .Champ(&TReferantRef::Ident, 0)
        .Champ(&TReferantRef::Cible, 4)
        .Champ(&TReferantRef::Rang, 8);
    if (avecIndex)
      t.Index(3, false)
          .Segment(&TReferantRef::Cible, Comparai::ComparaisonCardinaux)
          .Segment(&TReferantRef::Rang, Comparai::ComparaisonEntiersLongs);
    return std::make_unique<TTableDe<TReferantRef>>(std::move(t).Description());
  }

  std::uint32_t NouvelleCible() {
    return cible_->Creer([](void*) {}) ? cible_->NumeroCourant() : 0;
  }
  // The same record in both referring tables (so under the same number).
  void Referant(std::uint32_t cible, std::int32_t rang) {
    for (Referants* r : {&indexee_, &libre_})
      ASSERT_TRUE(r->Unite->Creer([&](void* a) {
        static_cast<TReferantRef*>(a)->Cible = cible;
        static_cast<TReferantRef*>(a)->Rang = rang;
      }));
  }
  // The Rang of the records, by record number: all of them, or those that refer to a target.
  static std::vector<std::int32_t> Rangs(TUniteTable& unite, std::uint32_t cible = 0) {
    std::vector<std::int32_t> rangs;
    unite.Parcourir(0, [&] {
      const auto* a = static_cast<const TReferantRef*>(unite.Handle());
      if (cible == 0 || a->Cible == cible) rangs.push_back(a->Rang);
      return false;
    });
    return rangs;
  }

  std::unique_ptr<TTableDe<TCibleRef>> cible_;
  Referants indexee_, libre_;
  // After the tables: the base, which reaches their stores, goes first.
  BasesDeTest bases_;
  std::function<bool(const TReferantRef&)> filtre_;
  TVisite visite_;
};

TEST_F(ReferentsParIndex, TheIndexedWalkFindsTheReferentsOfTheWholeWalkInTheSameOrder) {
  struct Cas {
    const char* nom;
    std::function<bool(const TReferantRef&)> filtre;
    TVisite visite;
    // The Rang of the records visited, by record number; those left after.
    std::vector<std::int32_t> vus;
    std::vector<std::int32_t> restent;
  };
  // Each visited record is deleted, or the next record of the same target
  // is deleted by the visit before its turn.
  const TVisite supprimer = [](TUniteTable& u, const TReferantRef&) { u.SupprimerCourant(false); };
  const TVisite supprimerLeSuivant = [](TUniteTable& u, const TReferantRef& a) {
    const std::uint32_t n = u.NumeroCourant();
    for (std::uint32_t suivant = n + 1; suivant <= n + 4; ++suivant)
      if (u.AppliquerA(suivant, [&] {
            return static_cast<const TReferantRef*>(u.Handle())->Cible == a.Cible;
          })) {
        u.Supprimer(suivant, false);
        break;
      }
  };
  const auto pair = [](const TReferantRef& a) { return a.Rang % 2 == 0; };
  const Cas cas[] = {
      {"every referent, nothing changed", {}, {}, {5, 2, -1, -4, -7}, {5, 2, -1, -4, -7}},
      {"the effect's filter", pair, {}, {2, -4}, {5, 2, -1, -4, -7}},
      {"each deleted as it is visited", {}, supprimer, {5, 2, -1, -4, -7}, {}},
      {"the next one deleted before its turn", {}, supprimerLeSuivant, {5, -1, -7}, {5, -1, -7}},
      {"filtered and deleted", pair, supprimer, {2, -4}, {5, -1, -7}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Empty stores again.
    for (TUniteTable* u : Unites()) u->DefinirIndex();
    const std::uint32_t a = NouvelleCible(), b = NouvelleCible();
    ASSERT_NE(b, 0u);
    // The target's referents interleaved with another's and with empty
    // references; their second key falls as their numbers rise, so that
    // the index holds them in the reverse of the walk's order.
    Referant(b, 100);
    for (std::int32_t rang = 5; rang >= -7; rang -= 3) {
      Referant(a, rang);
      Referant(b, rang - 1);
      Referant(0, rang + 1);
    }
    indexee_.Vus.clear();
    libre_.Vus.clear();
    filtre_ = c.filtre;
    visite_ = c.visite;
    ASSERT_TRUE(cible_->Supprimer(a, true));
    filtre_ = {};
    visite_ = {};
    EXPECT_EQ(indexee_.Vus, c.vus);
    EXPECT_EQ(libre_.Vus, c.vus);
    EXPECT_EQ(Rangs(*indexee_.Unite), Rangs(*libre_.Unite));
    EXPECT_EQ(Rangs(*indexee_.Unite, a), c.restent);
    EXPECT_EQ(Rangs(*indexee_.Unite, b), (std::vector<std::int32_t>{100, 4, 1, -2, -5, -8}));
  }
}

}  // namespace
}  // namespace zem::tests
