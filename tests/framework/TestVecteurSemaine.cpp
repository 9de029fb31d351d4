// Per-week vectors: combining on week sets, 32-bit wrap-around, signed and
// unsigned comparisons, and the list of vectors.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/VecteurSemaine.h"

namespace zem {
namespace {

using D = TypeDomaineHebdomadaire;

// Weeks run from 1 to 52, so the value of week w is at index w - 1 of the result.
template <class V>
std::vector<typename V::TypeValeur> Valeurs(const V& v) {
  std::vector<typename V::TypeValeur> r;
  for (int w = 1; w <= 52; ++w) r.push_back(v.Valeur(w));
  return r;
}

TEST(TVecteurSemaine, OperationStopsAfterWeek52AndFollowsTheSet) {
  TVecteurSemaineInteger v;
  const std::vector<std::int32_t> quatre{1, 2, 3, 4};
  // Weeks 50, 51 and 52 take 1, 2 and 3; the fourth value would belong to week 53 and is dropped.
  v.Operation(OpVecteurAjouter, quatre, D::Plein(), 50);
  EXPECT_EQ(v.Valeur(49), 0);
  EXPECT_EQ(v.Valeur(50), 1);
  EXPECT_EQ(v.Valeur(51), 2);
  EXPECT_EQ(v.Valeur(52), 3);
  v.Operation(OpVecteurAjouter, quatre, D::Plein(), 53);  // nothing
  // Values are matched by distance from the first week, not by rank in the set: week 2 takes the
  // second value and week 4 the fourth, while those of weeks 1 and 3 are passed over.
  v.Operation(OpVecteurAjouter, quatre, D{2, 4}, 1);      // weeks 2 and 4 only
  EXPECT_EQ(v.Valeur(1), 0);
  EXPECT_EQ(v.Valeur(2), 2);
  EXPECT_EQ(v.Valeur(3), 0);
  EXPECT_EQ(v.Valeur(4), 4);
  v.Operation(OpVecteurMultiplier, std::vector<std::int32_t>{10, 10, 10}, D::Plein(), 50);
  EXPECT_EQ(v.Valeur(52), 30);
  v.Operation(OpVecteurRetrancher, std::vector<std::int32_t>{5}, D::Plein(), 52);
  EXPECT_EQ(v.Valeur(52), 25);
  // A first week before 1: the values of weeks below 1 are skipped.
  v.Operation(OpVecteurAjouter, quatre, D::Plein(), -1);
  // Weeks -1 and 0 use up the values 1 and 2, so week 1 gets 3, and week 2 goes from 2 to 2 + 4 =
  // 6.
  EXPECT_EQ(v.Valeur(1), 3);
  EXPECT_EQ(v.Valeur(2), 6);
}

TEST(TVecteurSemaine, ConstantOperations) {
  TVecteurSemaineInteger v;
  v.AjouterSur(D::Intervalle(10, 20), 7);
  v.RetrancherSur(D{10, 52}, 3);
  v.OperationConstante(3, 1000, D::Plein(), 1);  // unknown code: nothing
  // The last argument is the first week touched, even with a full set: week 19 keeps 7, week 20
  // becomes 7 + 100 and week 52 becomes -3 + 100.
  v.OperationConstante(OpVecteurAjouter, 100, D::Plein(), 20);
  EXPECT_EQ(v.Valeur(9), 0);
  EXPECT_EQ(v.Valeur(10), 4);
  EXPECT_EQ(v.Valeur(19), 7);
  EXPECT_EQ(v.Valeur(20), 107);
  EXPECT_EQ(v.Valeur(52), 97);
  v.Multiplier(-2);
  EXPECT_EQ(v.Valeur(10), -8);
  EXPECT_EQ(v.Valeur(52), -194);
  v.AjouterA(3, 5);
  EXPECT_EQ(v.Valeur(3), 5);
  v.Vider();
  EXPECT_EQ(Valeurs(v), std::vector<std::int32_t>(52, 0));
}

// Overflow must wrap modulo 2^32 for both element types. Signed overflow is undefined in C++, so
// plain arithmetic on std::int32_t would not guarantee these results.
TEST(TVecteurSemaine, ArithmeticWrapsOn32Bits) {
  TVecteurSemaineInteger v;
  v.AjouterA(1, 2147483647);
  v.AjouterA(1, 1);
  // Written as a subtraction because 2147483648 does not fit in an int, so its negation would have
  // a wider type.
  EXPECT_EQ(v.Valeur(1), -2147483647 - 1);
  v.AjouterA(2, -2147483647 - 1);
  v.RetrancherSur(D{2}, 1);
  EXPECT_EQ(v.Valeur(2), 2147483647);
  v.AjouterA(3, 65536);
  // 65536 * 65536 is 2^32, whose low 32 bits are zero.
  v.Multiplier(65536);
  EXPECT_EQ(v.Valeur(3), 0);
  TVecteurSemaineCardinal c;
  c.RetrancherSur(D{5}, 1);
  EXPECT_EQ(c.Valeur(5), 4294967295u);
  c.AjouterSur(D{5}, 2);
  EXPECT_EQ(c.Valeur(5), 1u);
}

TEST(TVecteurSemaine, VectorsCombined) {
  TVecteurSemaineInteger a, b;
  b.AjouterSur(D::Plein(), 2);
  b.AjouterA(7, 5);
  a.AjouterVecteur(b);
  a.AjouterVecteur(b);
  EXPECT_EQ(a.Valeur(1), 4);
  EXPECT_EQ(a.Valeur(7), 14);
  D d;
  b.AjouterA(8, 10);
  // Weeks are compared one by one: a holds twice the earlier b, so it is greater everywhere except
  // in week 8, where 4 meets 2 + 10.
  a.SemainesSuperieuresA(b, d);
  EXPECT_EQ(d.EnChaine(), "[1..7,9..52]");
  TVecteurSemaineCardinal c, e;
  e.Affecter(D::Intervalle(1, 52), 3);
  c.AjouterVecteurSur(e, D{1, 52});
  EXPECT_EQ(c.Valeur(1), 3u);
  EXPECT_EQ(c.Valeur(2), 0u);
  EXPECT_EQ(c.Valeur(52), 3u);
}

TEST(TVecteurSemaine, CommonValueAndMaximum) {
  TVecteurSemaineCardinal c;
  std::uint32_t valeur = 99;
  // An empty set counts as having a common value, and the output is still written: 99 becomes 0.
  EXPECT_TRUE(c.ValeurCommune(D(), valeur));
  EXPECT_EQ(valeur, 0u);
  c.Affecter(D{1, 2}, 4);
  EXPECT_TRUE(c.ValeurCommune(D{1, 2}, valeur));
  EXPECT_EQ(valeur, 4u);
  c.Affecter(D{2}, 5);
  EXPECT_FALSE(c.ValeurCommune(D{1, 2}, valeur));
  EXPECT_TRUE(c.ValeurCommune(D{3, 4, 52}, valeur));
  EXPECT_EQ(valeur, 0u);

  TVecteurSemaineInteger v;
  // With no week to look at, the result is the lowest 32-bit integer. The search cannot start from
  // 0, or the maximum of week 5 alone, -9, would come out as 0.
  EXPECT_EQ(v.Maximum(D()), -2147483647 - 1);
  v.AjouterA(5, -9);
  EXPECT_EQ(v.Maximum(D{5}), -9);
  v.AjouterA(6, 3);
  EXPECT_EQ(v.Maximum(D{5, 6}), 3);
  EXPECT_EQ(v.Maximum(D::Plein()), 3);
}

TEST(TVecteurSemaine, WeeksComparedByElementType) {
  TVecteurSemaineCardinal c;
  c.Affecter(D{3}, 4294967295u);
  c.Affecter(D{4}, 5);
  c.Affecter(D{6}, 6);
  // Week 40 is there to show that the result replaces the content of the set instead of adding to
  // it.
  D d{40};
  // Week 3 holds the largest unsigned value; compared as signed it would be -1 and drop out.
  c.SemainesSuperieures(5, d);
  EXPECT_EQ(d.EnChaine(), "[3,6]");
  c.SemainesEgales(5, d);
  EXPECT_EQ(d.EnChaine(), "[4]");
  c.SemainesSuperieures(0, d);
  EXPECT_EQ(d.EnChaine(), "[3..4,6]");
  c.SemainesEgales(0, d);
  // Weeks 3, 4 and 6 are not zero, which leaves 52 - 3 = 49.
  EXPECT_EQ(d.Cardinal(), 49);
  EXPECT_EQ(d.Octets[0] & 1, 0);  // bits 0 and 53..55 stay clear
  EXPECT_EQ(d.Octets[6] & 0xE0, 0);

  TVecteurSemaineInteger v;
  v.AjouterA(3, -1);
  v.AjouterA(4, 6);
  v.SemainesSuperieures(5, d);
  EXPECT_EQ(d.EnChaine(), "[4]");
  v.SemainesInferieures(0, d);
  EXPECT_EQ(d.EnChaine(), "[3]");
  v.SemainesInferieures(1, d);
  EXPECT_EQ(d.Cardinal(), 51);
}

// Access to a single week raises outside 1..52, unlike Operation, which skips such weeks.
TEST(TVecteurSemaine, WeeksOutsideTheYearAreRefused) {
  TVecteurSemaineInteger v;
  EXPECT_THROW(v.Valeur(0), EListError);
  EXPECT_THROW(v.Valeur(53), EListError);
  EXPECT_THROW(v.AjouterA(53, 1), EListError);
  EXPECT_THROW(v.AjouterA(-1, 1), EListError);
  EXPECT_EQ(v.Maximum(D::Plein()), 0);
}

TEST(TListeVecteursSemaine, Operations) {
  // Vectors are numbered from 0, unlike weeks. Adding a longer list is allowed: its fourth vector
  // is ignored and the receiver keeps its three.
  TListeVecteursSemaineInteger liste(3), autre(4);
  EXPECT_EQ(liste.Nombre(), 3);
  autre.Vecteur(0).AjouterSur(D::Plein(), 1);
  autre.Vecteur(2).AjouterA(9, 4);
  autre.Vecteur(3).AjouterA(9, 100);
  liste.Ajouter(autre);
  liste.Ajouter(autre);
  EXPECT_EQ(liste.Vecteur(0).Valeur(52), 2);
  EXPECT_EQ(liste.Vecteur(1).Valeur(9), 0);
  EXPECT_EQ(liste.Vecteur(2).Valeur(9), 8);
  // Applies to week 9 of every vector in the list, hence 8 - 3 = 5 in one and 0 - 3 = -3 in
  // another.
  liste.RetrancherSur(D{9}, 3);
  EXPECT_EQ(liste.Vecteur(2).Valeur(9), 5);
  EXPECT_EQ(liste.Vecteur(1).Valeur(9), -3);
  EXPECT_EQ(liste.Vecteur(0).Valeur(8), 2);
  liste.Multiplier(3);
  EXPECT_EQ(liste.Vecteur(2).Valeur(9), 15);
  liste.Vider();
  for (int i = 0; i < liste.Nombre(); ++i) EXPECT_EQ(liste.Vecteur(i).Maximum(D::Plein()), 0);
  EXPECT_THROW(liste.Vecteur(3), EListError);
  EXPECT_THROW(liste.Vecteur(-1), EListError);
  TListeVecteursSemaineInteger courte(2);
  EXPECT_THROW(liste.Ajouter(courte), EListError);
  EXPECT_EQ(liste.Vecteur(0).Valeur(1), 0);  // refused before any change
}

}  // namespace
}  // namespace zem
