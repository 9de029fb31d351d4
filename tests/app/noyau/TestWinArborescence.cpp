// The navigation tree of the main window: paths, activation with and without
// parents, refusals, reachability, the first reachable sibling and the tree
// update, on a small tree of the test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinArborescence.h"

namespace zem {
namespace {

// Two work groups A (tabs T1: D1, D2, D3; T2: D1) and B (tab T1: D1).
class Arbre : public ::testing::Test {
 protected:
  // Built afresh for each test, so flags and handlers changed by one do not reach another. The
  // order of insertion matters: it gives the elements their numbers and the order in which
  // siblings are searched.
  void SetUp() override {
    for (const char* g : {"A", "B"}) {
      TGroupeDeTravail& groupe = groupes_.Ajouter<TGroupeDeTravail>(g);
      for (const char* o : {"T1", "T2"}) {
        if (std::string(g) == "B" && std::string(o) == "T2") continue;
        TOnglet& onglet = groupe.Onglets().Ajouter<TOnglet>(o);
        for (const char* a : {"D1", "D2", "D3"}) {
          if (std::string(o) == "T2" && std::string(a) != "D1") continue;
          if (std::string(g) == "B" && std::string(a) != "D1") continue;
          onglet.Affichages().Ajouter<TAffichage>(a);
        }
      }
    }
  }
  // Returns the element at the depth of the path: a group for "A", a tab for "A.T1", a display for
  // "A.T1.D2". The path must exist in the tree, as the result is a reference.
  TObjetAffichage& O(const char* chemin) {
    std::string g, o, a;
    TGroupesDeTravail::DecouperChemin(chemin, g, o, a);
    TObjetAffichage* r = groupes_.GroupeDeTravailParNom(g);
    // The casts rely on the level: SetUp puts TGroupeDeTravail at the top and TOnglet below it. A
    // null result stops the descent.
    if (r && !o.empty()) r = static_cast<TGroupeDeTravail*>(r)->Onglets().OngletParCode(o);
    if (r && !a.empty()) r = static_cast<TOnglet*>(r)->Affichages().AffichageParCode(a);
    EXPECT_NE(r, nullptr) << chemin;
    return *r;
  }
  TGroupesDeTravail groupes_;
};

// A missing code leaves no empty place, so joining is not the reverse of splitting: "ZEM", "" and
// "LISTE" give "ZEM.LISTE", which splits back with LISTE as the tab.
TEST(CheminsAffichage, CodesJoinedWithoutTheMissingOnes) {
  struct Cas {
    const char *Groupe, *Onglet, *Affichage, *Chemin;
  } cas[] = {
      {"ZEM", "PROF", "LISTE", "ZEM.PROF.LISTE"},
      {"ZEM", "PROF", "", "ZEM.PROF"},
      {"ZEM", "", "LISTE", "ZEM.LISTE"},
      {"", "", "LISTE", "LISTE"},
      {"", "", "", ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TGroupesDeTravail::CheminAffichage(c.Groupe, c.Onglet, c.Affichage), c.Chemin);
}

TEST(CheminsAffichage, APathSplitsIntoItsThreeCodes) {
  struct Cas {
    const char *Chemin, *Groupe, *Onglet, *Affichage;
  } cas[] = {
      {"ZEM.PROF.LISTE", "ZEM", "PROF", "LISTE"},
      {"ZEM.PROF", "ZEM", "PROF", ""},
      {"ZEM", "ZEM", "", ""},
      {"", "", "", ""},
      {"ZEM..LISTE", "ZEM", "", "LISTE"},
      {"A.B.C.D", "A", "B", "C.D"},  // no display code holds a full stop: found nowhere
  };
  for (const Cas& c : cas) {
    // Filled beforehand, so that an expected empty code proves the output was cleared and not just
    // left alone.
    std::string g = "x", o = "x", a = "x";
    TGroupesDeTravail::DecouperChemin(c.Chemin, g, o, a);
    EXPECT_EQ(g, c.Groupe) << c.Chemin;
    EXPECT_EQ(o, c.Onglet) << c.Chemin;
    EXPECT_EQ(a, c.Affichage) << c.Chemin;
  }
}

TEST_F(Arbre, EachElementKnowsItsPathNumberAndParents) {
  // A cast to a reference throws if the element is not a display, which fails the test.
  auto& d2 = dynamic_cast<TAffichage&>(O("A.T1.D2"));
  EXPECT_EQ(d2.Chemin(), "A.T1.D2");
  EXPECT_EQ(d2.Numero(), 2);
  EXPECT_EQ(d2.CheminOnglet(), "A.T1");
  EXPECT_EQ(d2.CodeGroupe(), "A");
  EXPECT_TRUE(d2.EstChemin("A", "T1", "D2"));
  EXPECT_FALSE(d2.EstChemin("A", "T2", "D2"));
  EXPECT_EQ(d2.GroupeDeTravail(), &O("A"));
  // Numbers count from 1 among the siblings, in order of insertion.
  EXPECT_EQ(O("B").Numero(), 2);
  EXPECT_EQ(O("B").Parent(), nullptr);
  EXPECT_EQ(groupes_.AffichageParChemin("A", "T2", "D1"), &O("A.T2.D1"));
  EXPECT_EQ(groupes_.AffichageParChemin("A", "T2", "D2"), nullptr);
  // An unknown code at any level gives null, here the group itself.
  EXPECT_EQ(groupes_.AffichageParChemin("C", "T1", "D1"), nullptr);
}

TEST_F(Arbre, ActivationWithOrWithoutParents) {
  EXPECT_TRUE(O("A.T2.D1").Activer(true));
  EXPECT_EQ(groupes_.Courant(), &O("A"));
  EXPECT_EQ(O("A").Enfants()->Courant(), &O("A.T2"));
  EXPECT_TRUE(O("A.T2.D1").EstCourant());
  // Without its parents a display becomes the current one of its tab only.
  EXPECT_TRUE(O("B.T1.D1").Activer(false));
  // Being current is relative to the siblings: this display is the current one of its tab although
  // its group is not current. To know what is displayed, the parents must be looked at too.
  EXPECT_TRUE(O("B.T1.D1").EstCourant());
  EXPECT_FALSE(O("B").EstCourant());
  EXPECT_EQ(groupes_.Courant(), &O("A"));
}

TEST_F(Arbre, ARefusalLeavesEverythingAsItWas) {
  // Called without an argument, Activer includes the parents; that is why the handler of B is
  // asked below when a display under it is activated.
  ASSERT_TRUE(O("A.T1.D1").Activer());
  std::vector<std::string> demandes;
  O("B").SurDemandeActivation = [&](TObjetAffichage& o, bool demande) {
    demandes.push_back(o.Code() + (demande ? " demande" : " question"));
    return false;
  };
  EXPECT_FALSE(O("B.T1.D1").Activer());
  EXPECT_EQ(demandes, (std::vector<std::string>{"B demande"}));  // asked once, as done
  EXPECT_EQ(groupes_.Courant(), &O("A"));
  // The tab and the display accept, yet they do not become current either: consent is obtained for
  // the whole path before anything is changed.
  EXPECT_FALSE(O("B.T1").EstCourant());
  EXPECT_FALSE(O("B.T1.D1").EstCourant());
  // An element already current is not asked again.
  O("A.T1").SurDemandeActivation = [](TObjetAffichage&, bool) { return false; };
  // T1 has been current since the first activation, so its refusing handler has no say when the
  // display changes inside it.
  EXPECT_TRUE(O("A.T1.D3").Activer());
  EXPECT_TRUE(O("A.T1.D3").EstCourant());
}

TEST_F(Arbre, AnElementIsReachableWhenItAndItsParentsAreShownAndEnabled) {
  struct Cas {
    const char* Masque;  // the element hidden or disabled
    bool Desactive;
    bool D2Accessible;
  } cas[] = {
      {"A.T1.D2", false, false}, {"A.T1.D2", true, false}, {"A.T1", false, false},
      {"A", true, false},        {"A.T1.D1", false, true}, {"B", false, true},
  };
  // The element measured is always A.T1.D2. Hiding or disabling it, its tab or its group makes it
  // unreachable, and Activer then refuses; hiding its sibling D1 or the other group changes
  // nothing.
  for (const Cas& c : cas) {
    TObjetAffichage& m = O(c.Masque);
    (c.Desactive ? m.Actif : m.Visible) = false;
    EXPECT_EQ(O("A.T1.D2").EstAccessible(), c.D2Accessible) << c.Masque;
    EXPECT_EQ(O("A.T1.D2").Activer(), c.D2Accessible) << c.Masque;
    // Both flags are put back, whichever was changed, so that the next case starts from a tree
    // fully shown and enabled.
    m.Actif = m.Visible = true;
  }
}

// Siblings are tried from the first one, not from the nearest, and the element itself is left out:
// D1, then D3. When none is left the search moves up a level, so the result may be a tab (A.T2) or
// a group (B), and null once the groups are used up as well.
TEST_F(Arbre, TheFirstReachableSiblingIsSoughtUpwards) {
  EXPECT_EQ(O("A.T1.D2").PremierFrereAccessible(), &O("A.T1.D1"));
  O("A.T1.D1").Visible = false;
  EXPECT_EQ(O("A.T1.D2").PremierFrereAccessible(), &O("A.T1.D3"));
  O("A.T1.D3").Actif = false;
  // No sibling left: the tab's next reachable sibling.
  EXPECT_EQ(O("A.T1.D2").PremierFrereAccessible(), &O("A.T2"));
  O("A.T2").Visible = false;
  EXPECT_EQ(O("A.T1.D2").PremierFrereAccessible(), &O("B"));
  O("B").Visible = false;
  EXPECT_EQ(O("A.T1.D2").PremierFrereAccessible(), nullptr);
}

TEST_F(Arbre, TheTreeUpdateEvaluatesEveryElementAndTellsAChange) {
  std::vector<std::string> evalues;
  // The handler returns whether it changed the element; the update combines these answers into its
  // own result.
  const auto evaluation = [&](TObjetAffichage& o, const TContexteArborescence& c) {
    evalues.push_back(o.Chemin());
    const bool avant = o.Visible;
    o.Visible = c.BaseChargee;
    return avant != o.Visible;
  };
  O("B").SurEvaluation = evaluation;
  O("A.T1.D3").SurEvaluation = evaluation;
  EXPECT_FALSE(groupes_.MettreAJourArborescence({true, false}));
  // The tree's order decides, not the order in which the handlers were set: B received its handler
  // first but comes after everything under A.
  EXPECT_EQ(evalues, (std::vector<std::string>{"A.T1.D3", "B"}));
  // Both elements get hidden: a change found on the first does not stop the evaluation of the
  // next. Repeating the same context below changes nothing and so returns false.
  EXPECT_TRUE(groupes_.MettreAJourArborescence({false, false}));
  EXPECT_FALSE(O("B").Visible);
  EXPECT_FALSE(O("A.T1.D3").Visible);
  EXPECT_FALSE(groupes_.MettreAJourArborescence({false, false}));
}

}  // namespace
}  // namespace zem
