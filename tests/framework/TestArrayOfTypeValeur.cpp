// Fixed arrays of weekly values: their size, saturating additions, the
// operations on week sets, restricted copies and the arrays of such arrays.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/ArrayOfArrayOfTypeValeur.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/ArrayOfTypeValeur.h"
#include "framework/Exceptions.h"
#include "framework/Traceur.h"

namespace zem {
namespace {

using D = TypeDomaineHebdomadaire;
// The largest int, used as plus infinity, with -Max as minus infinity. One int still lies below
// -Max, and the additions are tested on it too.
constexpr TypeValeur Max = 2147483647;

std::vector<TypeValeur> ValeursDesSemaines(const TFixedArrayOfTypeValeur& t) {
  return t.Elements();
}

TEST(TFixedArrayOfTypeValeur, SizeAndEmptying) {
  TFixedArrayOfTypeValeur t;
  // The default is one cell per week, 52, and all of them count as elements from the start with
  // the value 0.
  EXPECT_EQ(t.NombreTotalElements(), 52);
  EXPECT_EQ(t.NombreElements(), 52);
  EXPECT_EQ(t.ParametreLibre(), 52);
  EXPECT_FALSE(t.Dynamique());
  EXPECT_EQ(ValeursDesSemaines(t), std::vector<TypeValeur>(52, 0));
  // Weeks are numbered from 1 while cells are numbered from 0, so week 52 is cell 51.
  t.EcrireSemaine(52, 9);
  // Emptying a fixed array sets its weeks to 0 and keeps its size.
  t.Vider();
  EXPECT_EQ(t.NombreTotalElements(), 52);
  EXPECT_EQ(t.NombreElements(), 52);
  EXPECT_EQ(t.ValeurSemaine(52), 0);
  t.EcrireSemaine(1, 4);
  t.SetNombreTotalElements(60);  // exactly 60, not a page multiple
  EXPECT_EQ(t.NombreTotalElements(), 60);
  EXPECT_EQ(t.NombreElements(), 60);
  // Cells gained by growing are occupied and hold 0, not free.
  EXPECT_FALSE(t.CelluleLibre(59));
  EXPECT_EQ(t.LireCellule(59), 0);
  EXPECT_EQ(t.ValeurSemaine(1), 4);
  t.SetNombreTotalElements(10);
  EXPECT_EQ(t.NombreElements(), 10);
  // Cell 10 is the first beyond the new end, and asking about it answers free rather than
  // throwing.
  EXPECT_TRUE(t.CelluleLibre(10));
  // Freeing a cell of a fixed array does not shrink it (not Dynamique).
  t.Liberer(9, true);
  EXPECT_EQ(t.NombreTotalElements(), 10);
}

TEST(TFixedArrayOfTypeValeur, SaturatingAdditions) {
  struct Cas {
    TypeValeur valeur, ajout, resultat;
  };
  // Sums are held between -Max + 1 and Max. The lower limit stops one short of -Max so that no
  // ordinary sum turns into minus infinity: -1 plus -Max + 1 would be exactly -Max and becomes
  // -2147483646.
  const std::vector<Cas> cas{
      {Max - 647, 1000, Max},
      {-Max + 647, -1000, -2147483646},
      {-Max, 7, -Max},  // minus infinity absorbs everything
      {-Max, -7, -Max},
      {-2147483647 - 1, 5, -2147483647 - 1},
      {Max, -5, 2147483642},  // plus infinity does not absorb a subtraction
      {Max, 5, Max},
      {0, Max, Max},
      {5, -10, -5},
      {-5, 10, 5},
      {-1, -Max + 1, -2147483646},
      {-1, -Max + 2, -Max + 1},
      {100, 0, 100},
      {Max - 5, 5, Max},
      {Max - 5, 4, Max - 1},
  };
  // Each case goes through three paths, the bare function, one week and a set of one week, which
  // must agree.
  for (const auto& c : cas) {
    EXPECT_EQ(TMethodesTypeValeur::AjouterSature(c.valeur, c.ajout), c.resultat)
        << c.valeur << " + " << c.ajout;
    TFixedArrayOfTypeValeur t;
    t.EcrireSemaine(7, c.valeur);
    t.AjouterSemaine(c.ajout, 7);
    EXPECT_EQ(t.ValeurSemaine(7), c.resultat);
    TFixedArrayOfTypeValeur u;
    u.EcrireSemaine(7, c.valeur);
    u.AjouterSurDomaine(c.ajout, D{7});
    EXPECT_EQ(u.ValeurSemaine(7), c.resultat);
  }
}

TEST(TFixedArrayOfTypeValeur, OperationsOnWeekSets) {
  TFixedArrayOfTypeValeur t;
  t.FixerSurDomaine(D::Intervalle(1, 4), 3);
  // Replaces 3 by 8 where the week holds 3. Week 30 holds 0 and stays as it is.
  t.RemplacerSurDomaine(3, 8, D{2, 3, 30});
  EXPECT_EQ(t.ValeurSemaine(1), 3);
  EXPECT_EQ(t.ValeurSemaine(2), 8);
  EXPECT_EQ(t.ValeurSemaine(4), 3);
  // True asks for the maximum and false for the minimum. Weeks 1, 2 and 9 hold 3, 8 and 0.
  EXPECT_EQ(t.ExtremumSurDomaine(D{1, 2, 9}, true), 8);
  EXPECT_EQ(t.ExtremumSurDomaine(D{1, 2, 9}, false), 0);
  // An empty set gives the value that any other would replace, -Max for a maximum and Max for a
  // minimum.
  EXPECT_EQ(t.ExtremumSurDomaine(D(), true), -Max);
  EXPECT_EQ(t.ExtremumSurDomaine(D(), false), Max);
  EXPECT_EQ(t.ExtremumSurDomaine(D{1}, false), 3);

  // Unlike FixerSurDomaine, this also zeroes the weeks outside the set: week 2 held 8 and is now
  // 0.
  t.InitialiserSurDomaine(Max, D::Intervalle(10, 12));
  for (int w = 1; w <= 52; ++w) EXPECT_EQ(t.ValeurSemaine(w), w >= 10 && w <= 12 ? Max : 0) << w;

  TFixedArrayOfTypeValeur autre;
  autre.FixerSurDomaine(D::Plein(), 5);
  autre.EcrireSemaine(11, -3);
  // Addition saturates week by week: week 10 stays at Max despite the 5 added, week 11 becomes Max
  // - 3 and week 20 goes from 0 to 5.
  t.AjouterTableauSurDomaine(autre, D{10, 11, 20});
  EXPECT_EQ(t.ValeurSemaine(10), Max);
  EXPECT_EQ(t.ValeurSemaine(11), Max - 3);
  EXPECT_EQ(t.ValeurSemaine(20), 5);
  EXPECT_EQ(t.ValeurSemaine(21), 0);
  // Keeps the larger value of each week in the set. Week 23 would become 5 too, but it is not in
  // the set.
  t.MaximumSurDomaine(autre, D{11, 21, 22});
  EXPECT_EQ(t.ValeurSemaine(11), Max - 3);
  EXPECT_EQ(t.ValeurSemaine(21), 5);
  EXPECT_EQ(t.ValeurSemaine(23), 0);
}

TEST(TFixedArrayOfTypeValeur, Withdrawals) {
  // The result is false when the withdrawal brings a positive value down to 0, whether exactly (3
  // - 3) or by falling short (2 - 3, held at 0). Values of 0 or less are left alone and give true.
  struct Cas {
    TypeValeur valeur, quantite, reste;
    bool resultat;
  };
  for (const Cas c : std::vector<Cas>{{5, 3, 2, true},
                                      {3, 3, 0, false},
                                      {2, 3, 0, false},
                                      {-4, 3, -4, true},
                                      {0, 3, 0, true},
                                      {7, 0, 7, true}}) {
    TFixedArrayOfTypeValeur t;
    t.EcrireSemaine(9, c.valeur);
    EXPECT_EQ(t.RetirerSemaine(c.quantite, 9), c.resultat) << c.valeur << "-" << c.quantite;
    EXPECT_EQ(t.ValeurSemaine(9), c.reste);
  }
  TFixedArrayOfTypeValeur t;
  t.EcrireSemaine(1, 3);
  t.EcrireSemaine(2, 7);
  t.EcrireSemaine(3, 1);
  // Starts with week 40 to show that the call replaces the set instead of adding to it.
  D epuisees{40};
  // Week 1 falls from 3 to 0 and is reported; week 2 keeps 4 and is not.
  t.RetirerSurDomaine(3, D{1, 2}, epuisees);
  EXPECT_EQ(t.ValeurSemaine(1), 0);
  EXPECT_EQ(t.ValeurSemaine(2), 4);
  EXPECT_EQ(t.ValeurSemaine(3), 1);
  EXPECT_EQ(epuisees.EnChaine(), "[1]");
  // Withdrawing nothing exhausts no week, yet the set is still emptied of its earlier result.
  t.RetirerSurDomaine(0, D{2}, epuisees);
  EXPECT_EQ(epuisees, D());
  EXPECT_EQ(t.ValeurSemaine(2), 4);
}

TEST(TFixedArrayOfTypeValeur, RestrictedCopies) {
  TFixedArrayOfTypeValeur source, cible;
  // The source repeats 1, 2, 0 from week 1 on.
  for (int w = 1; w <= 52; ++w) source.EcrireSemaine(w, w % 3);
  cible.FixerSurDomaine(D::Plein(), 9);
  // Every week of the set.
  cible.AssignerSurDomaine(source, D{1, 2, 3, 4}, Max);
  EXPECT_EQ(cible.ValeurSemaine(1), 1);
  // A source value of 0 is copied like any other; Max as the last argument means no filter on
  // values.
  EXPECT_EQ(cible.ValeurSemaine(3), 0);
  EXPECT_EQ(cible.ValeurSemaine(4), 1);
  EXPECT_EQ(cible.ValeurSemaine(5), 9);
  // Only the weeks of the set whose source value is 2.
  cible.FixerSurDomaine(D::Plein(), 9);
  cible.AssignerSurDomaine(source, D::Intervalle(1, 6), 2);
  // Among weeks 1 to 6 the source holds 2 in weeks 2 and 5, so the others keep their 9, as does
  // week 7 outside the set.
  const std::vector<TypeValeur> attendu{9, 2, 9, 9, 2, 9, 9};
  for (int w = 1; w <= 7; ++w) EXPECT_EQ(cible.ValeurSemaine(w), attendu[w - 1]) << w;
  // A plain copy takes every week; another unit's array is refused.
  cible.Assigner(&source, nullptr);
  EXPECT_EQ(ValeursDesSemaines(cible), ValeursDesSemaines(source));
  TArrayOfCardinal c(32, true);
  EXPECT_THROW(cible.Assigner(&c, nullptr), EInvalidCast);
}

TEST(TFixedArrayOfTypeValeur, WeeksOutsideTheArrayAreRefused) {
  TFixedArrayOfTypeValeur t;
  // Access by week number is strict, from 1 to the size, whereas access by set passes over the
  // weeks the array lacks.
  EXPECT_THROW(t.ValeurSemaine(0), EListError);
  EXPECT_THROW(t.ValeurSemaine(53), EListError);
  EXPECT_THROW(t.EcrireSemaine(53, 1), EListError);
  EXPECT_THROW(t.AjouterSemaine(1, -1), EListError);
  EXPECT_THROW(t.RetirerSemaine(1, 200), EListError);
  // The refused write to week 53 must not have grown the array.
  EXPECT_EQ(t.NombreTotalElements(), 52);
  // Sets only reach the weeks the array has.
  TFixedArrayOfTypeValeur court(10);
  court.FixerSurDomaine(D::Plein(), 1);
  court.AjouterSurDomaine(1, D::Plein());
  EXPECT_EQ(court.NombreTotalElements(), 10);
  EXPECT_EQ(court.ValeurSemaine(10), 2);
  // Neither week exists in an array of 10, so the set counts as empty.
  EXPECT_EQ(court.ExtremumSurDomaine(D{11, 52}, true), -Max);
}

TEST(TFixedArrayOfTypeValeur, Trace) {
  TCustomTraceur traceur;
  std::string texte;
  // 65539 is 65536 + 3, so bits 0, 1 and 16 are set, the low half is 3 and the high half 1.
  TMethodesTypeValeur::Tracer(65539, 0, texte, &traceur);
  EXPECT_EQ(texte, "Val = 65539, Ens = [0..1,16], Mots = (3, 1)");
  TMethodesTypeValeur::Tracer(-1, 0, texte, &traceur);
  // The halves are shown as signed 16-bit numbers, hence -1 twice. The text is also replaced, not
  // appended to.
  EXPECT_EQ(texte, "Val = -1, Ens = [0..31], Mots = (-1, -1)");
  // Each of the two traces counts for three lines.
  EXPECT_EQ(traceur.NombreLignes(), 6);
}

TEST(TFixedArrayOfArrayOfTypeValeur, InnerArrays) {
  TFixedArrayOfArrayOfTypeValeur a(3), b(4);
  EXPECT_EQ(a.NombreElements(), 3);
  // A weak pointer watches the inner array without keeping it alive, so later checks can tell
  // whether it was kept or freed.
  std::weak_ptr<TFixedArrayOfTypeValeur> temoin = a.Element(2);
  // The arguments are the value, the week and the inner array, which is numbered from 0; 3 is
  // therefore out of range for a.
  a.AjouterSemaine(5, 10, 2);
  a.AjouterSemaine(0, 10, 1);
  EXPECT_EQ(a.Element(2)->ValeurSemaine(10), 5);
  EXPECT_THROW(a.AjouterSemaine(1, 10, 3), EListError);
  b.Element(0)->FixerSurDomaine(D::Plein(), 2);
  b.Element(2)->EcrireSemaine(10, 7);
  b.Element(3)->EcrireSemaine(10, 100);
  // Inner arrays are paired by index. The fourth one of b has no partner in a and is ignored,
  // while a source shorter than the target throws, as tested below.
  a.AjouterTableauSurDomaine(b, D{10, 11});
  EXPECT_EQ(a.Element(0)->ValeurSemaine(10), 2);
  EXPECT_EQ(a.Element(0)->ValeurSemaine(12), 0);
  // 5 was there and 7 is added.
  EXPECT_EQ(a.Element(2)->ValeurSemaine(10), 12);
  a.MaximumSurDomaine(b, D{1});
  EXPECT_EQ(a.Element(0)->ValeurSemaine(1), 2);
  TFixedArrayOfArrayOfTypeValeur court(2);
  EXPECT_THROW(a.AjouterTableauSurDomaine(court, D{1}), EListError);
  a.AjouterTableauSurDomaine(court, D());  // an empty set does nothing

  // Emptying keeps the inner arrays and zeroes their weeks.
  a.Vider();
  EXPECT_EQ(a.Element(2).get(), temoin.lock().get());
  EXPECT_EQ(a.Element(2)->ValeurSemaine(10), 0);

  // A copy fills its own inner arrays, restricted or whole: nothing is shared.
  TFixedArrayOfArrayOfTypeValeur c(4);
  // The set and value restrict the copy as in AssignerSurDomaine: week 10 is taken whatever its
  // value, and week 11 stays 0 although b holds 2 there.
  TParametreDomaineInteger parametre(D{10}, Max);
  c.Assigner(&b, &parametre);
  EXPECT_EQ(c.Element(2)->ValeurSemaine(10), 7);
  EXPECT_EQ(c.Element(0)->ValeurSemaine(10), 2);
  EXPECT_EQ(c.Element(0)->ValeurSemaine(11), 0);
  EXPECT_NE(c.Element(0).get(), b.Element(0).get());
  TFixedArrayOfArrayOfTypeValeur d(1);
  d.Assigner(&b, nullptr);
  // The target had one inner array and grows to match the source.
  EXPECT_EQ(d.NombreElements(), 4);
  EXPECT_EQ(d.Element(0)->ValeurSemaine(30), 2);
  EXPECT_EQ(d.Element(3)->ValeurSemaine(10), 100);
  EXPECT_NE(d.Element(3).get(), b.Element(3).get());

  TCustomTraceur traceur;
  std::string texte;
  TMethodesArrayOfTypeValeur::Tracer(a.Element(0), 0, texte, &traceur);
  // Searching backwards from position 0 can match nowhere else, so this checks that the text
  // starts with the class name.
  EXPECT_EQ(texte.rfind("TFixedArrayOfTypeValeur", 0), 0u);

  // Freeing the outer array frees its inner arrays.
  {
    TFixedArrayOfArrayOfTypeValeur e(2);
    // The watcher now follows an inner array of e, whose end the closing brace brings about.
    temoin = e.Element(1);
  }
  EXPECT_TRUE(temoin.expired());
}

}  // namespace
}  // namespace zem
