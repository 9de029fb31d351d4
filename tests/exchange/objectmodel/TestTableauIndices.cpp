// The array of 32-bit values as an ordered set and as a positional array.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "exchange/objectmodel/TableauIndices.h"
#include "framework/Traceur.h"

namespace zem {
namespace {

// Reads through the 1-based Element, whose optional result may be dereferenced here because p
// stays within NombreElements. A list that compares equal therefore also proves that each position
// up to the count holds a value.
std::vector<std::uint32_t> Valeurs(const TTableauIndices& t) {
  std::vector<std::uint32_t> r;
  for (int p = 1; p <= t.NombreElements(); ++p) r.push_back(*t.Element(p));
  return r;
}

void Remplir(TTableauIndices& t, std::initializer_list<std::uint32_t> valeurs) {
  for (auto v : valeurs) t.Ajouter(v);
}

TEST(TTableauIndices, OrderedSetKeepsUnsignedOrderWithoutDuplicates) {
  TTableauIndices t(4);
  // Six values go in and 5 comes twice, so five remain. 2147483648 and 4294967295 have their top
  // bit set: compared as signed numbers they would come before 0.
  for (std::uint32_t v : {5u, 4294967295u, 0u, 7u, 5u, 2147483648u}) t.Ajouter(v);
  EXPECT_EQ(Valeurs(t), (std::vector<std::uint32_t>{0, 5, 7, 2147483648u, 4294967295u}));
  EXPECT_FALSE(t.Ajouter(7));
  EXPECT_EQ(t.NombreElements(), 5);
  // With pages of 4, the fifth value needs a second page, hence 8.
  EXPECT_EQ(t.NombreMaxElements(), 8);
  EXPECT_TRUE(t.Enlever(0));
  EXPECT_FALSE(t.Enlever(0));
  EXPECT_FALSE(t.Enlever(6));
  EXPECT_EQ(Valeurs(t), (std::vector<std::uint32_t>{5, 7, 2147483648u, 4294967295u}));
  // Positions count from 1 and 0 means absent: once 0 is removed, 5 stands at 1 and 7 at 2.
  EXPECT_EQ(t.Position(7), 2);
  EXPECT_EQ(t.Position(8), 0);
}

TEST(TTableauIndices, PositionalInsertAndRemove) {
  struct Cas {
    std::vector<std::uint32_t> avant;
    int position;
    std::vector<std::uint32_t> apres;
  };
  // A position past the end fills the gap with zeros: {1, 2} with 9 at position 5 gets zeros at 3
  // and 4. Position 3, just after the last value, is a plain append.
  const Cas cas[] = {
      {{}, 3, {0, 0, 9}},        {{1, 2}, 5, {1, 2, 0, 0, 9}}, {{1, 2}, 1, {9, 1, 2}},
      {{1, 2}, 2, {1, 9, 2}},    {{1, 2}, 3, {1, 2, 9}},
  };
  for (const Cas& c : cas) {
    TTableauIndices t(2);
    for (auto v : c.avant) t.AjouterALaFin(v);
    EXPECT_TRUE(t.Inserer(9, c.position));
    EXPECT_EQ(Valeurs(t), c.apres) << c.position;
    EXPECT_GE(t.NombreMaxElements(), t.NombreElements());
    EXPECT_EQ(t.NombreMaxElements() % 2, 0);
  }
  TTableauIndices t;
  EXPECT_FALSE(t.Inserer(1, 0));
  EXPECT_EQ(t.NombreElements(), 0);
}

TEST(TTableauIndices, PositionsOutsideTheValuesReadNothingAndRemoveNothing) {
  TTableauIndices t;
  Remplir(t, {10, 20});
  // With two values, 3 is the first position outside. 2147483647 is the largest int, so a bound
  // test that added one to the position would overflow.
  for (int p : {-1, 0, 3, 512, 2147483647}) {
    EXPECT_FALSE(t.Element(p).has_value()) << p;
    EXPECT_FALSE(t.SupprimerA(p)) << p;
  }
  EXPECT_EQ(Valeurs(t), (std::vector<std::uint32_t>{10, 20}));
  EXPECT_TRUE(t.SupprimerA(1));
  EXPECT_EQ(Valeurs(t), (std::vector<std::uint32_t>{20}));
}

TEST(TTableauIndices, CapacityShrinksByAPageWhenTheCountDropsToIt) {
  TTableauIndices t(4);
  for (std::uint32_t v = 1; v <= 8; ++v) t.AjouterALaFin(v);
  EXPECT_EQ(t.NombreMaxElements(), 8);
  t.SupprimerA(8);
  t.SupprimerA(7);
  t.SupprimerA(6);
  // Going from 8 values to 5 keeps both pages; a page is given back when the count reaches 4. An
  // empty array falls to 0, so the later append has to obtain storage again.
  EXPECT_EQ(t.NombreMaxElements(), 8);
  t.SupprimerA(5);
  EXPECT_EQ(t.NombreMaxElements(), 4);
  while (t.NombreElements() > 0) t.SupprimerA(1);
  EXPECT_EQ(t.NombreMaxElements(), 0);
  EXPECT_TRUE(t.AjouterALaFin(3));
  EXPECT_EQ(Valeurs(t), (std::vector<std::uint32_t>{3}));
}

TEST(TTableauIndices, UnionInclusionIntersection) {
  struct Cas {
    std::vector<std::uint32_t> a, b, reunion;
    bool aDansB, intersecte;
  };
  const Cas cas[] = {
      {{1, 3, 5}, {2, 3, 6}, {1, 2, 3, 5, 6}, false, true},
      {{}, {2, 3}, {2, 3}, true, false},
      {{2, 3}, {}, {2, 3}, false, false},
      {{3}, {1, 3, 9}, {1, 3, 9}, true, true},
      {{1, 9}, {1, 3, 9}, {1, 3, 9}, true, true},
      {{0, 4294967295u}, {7}, {0, 7, 4294967295u}, false, false},
      {{}, {}, {}, true, false},
  };
  for (const Cas& c : cas) {
    TTableauIndices a(2), b(2);
    for (auto v : c.a) a.Ajouter(v);
    for (auto v : c.b) b.Ajouter(v);
    EXPECT_EQ(a.EstInclusDans(b), c.aDansB);
    EXPECT_EQ(a.Intersecte(b), c.intersecte);
    EXPECT_EQ(b.Intersecte(a), c.intersecte);
    // Fusionner changes a, so the inclusion and intersection answers have to be taken before it.
    a.Fusionner(b);
    EXPECT_EQ(Valeurs(a), c.reunion);
    EXPECT_TRUE(b.EstInclusDans(a));
  }
}

TEST(TTableauIndices, CopyAndTraces) {
  TTableauIndices source(2);
  Remplir(source, {4, 8});
  TTableauIndices copie(16);
  // This value must vanish: Copier replaces the contents instead of adding to them. The copy keeps
  // its own page size of 16, while its capacity becomes 2.
  copie.AjouterALaFin(1);
  copie.Copier(source);
  EXPECT_EQ(Valeurs(copie), (std::vector<std::uint32_t>{4, 8}));
  EXPECT_EQ(copie.TaillePage(), 16);
  TTraceurTexte traceur;
  EXPECT_NE(copie.TracerContenu(0, &traceur).find("Elements = [4, 8]"), std::string::npos);
  const std::string detail = copie.TracerContenu(1, &traceur);
  EXPECT_NE(detail.find("Valeur = 8"), std::string::npos) << detail;
  EXPECT_NE(copie.TracerProprietes(&traceur).find("NombreMaxElements = 2"), std::string::npos);
  copie.SetTraceActive(false);
  EXPECT_EQ(copie.Tracer(1, &traceur), "");
}

}  // namespace
}  // namespace zem
