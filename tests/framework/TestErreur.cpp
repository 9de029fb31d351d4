// Response and error trees, and the current error tree.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "framework/Erreur.h"
#include "framework/ListeModules.h"
#include "framework/Traceur.h"
#include "support/ErreurDerivee.h"

namespace zem {
namespace {

using tests::ErreurDerivee;

// Checks how error trees are built, owned and traced, and which node the Erreur module holds as
// the current tree. CreerDans and AttacherA hang an error under a root kept in the caller's
// unique_ptr, and make that root when the pointer is empty. The current tree is only a reference
// to a node owned elsewhere, so the tests free trees in different orders and check that it is
// cleared. It is shared by the whole process, which is why the fixture calls Finaliser before and
// after each test.
class Erreurs : public ::testing::Test {
 protected:
  void SetUp() override { Erreur::Finaliser(); }
  void TearDown() override { Erreur::Finaliser(); }
};

TEST_F(Erreurs, EmptyMessages) {
  EXPECT_EQ(TErreur("").Message, "Erreur globale");
  EXPECT_EQ(TErreur().Message, "Erreur globale");
  EXPECT_EQ(TErreur("Table absente").Message, "Table absente");
  EXPECT_EQ(TCustomReponse("").Message, "");
  // The replacement for an empty message depends on the class: a copy made from a TErreur gets the
  // default text, one made from a TCustomReponse stays empty.
  EXPECT_EQ(TErreur().CreerMemeClasse("")->Message, "Erreur globale");
  EXPECT_EQ(TCustomReponse("x").CreerMemeClasse("")->Message, "");
  EXPECT_STREQ(TCustomReponse("x").CreerMemeClasse("")->NomClasse(), "TCustomReponse");
  // A free-standing error is not the current tree.
  TErreur seule("seule");
  EXPECT_EQ(Erreur::ArbreErreursCourant(), nullptr);
}

TEST_F(Erreurs, TwoErrorsInOneResult) {
  std::unique_ptr<TErreur> resultat;
  // The first call finds resultat empty, makes the root with the default message and hangs the
  // error under it; the second reuses that root. The returned pointers are borrowed: the nodes
  // belong to the tree.
  TErreur* e1 = TErreur::CreerDans("premi\xE8re", resultat);
  TErreur* e2 = TErreur::CreerDans("seconde", resultat);
  ASSERT_NE(resultat, nullptr);
  EXPECT_EQ(resultat->Message, "Erreur globale");
  ASSERT_EQ(resultat->Count(), 2);
  EXPECT_EQ(resultat->Enfant(0), e1);
  EXPECT_EQ(resultat->Enfant(1), e2);
  EXPECT_EQ(e1->Message, "premi\xE8re");
  EXPECT_EQ(Erreur::ArbreErreursCourant(), resultat.get());

  // A detail of the first error: a grandchild, and the current tree stays.
  TErreur* detail = TErreur::CreerDans("", *e1);
  EXPECT_EQ(detail->Parent(), e1);
  EXPECT_EQ(detail->Message, "Erreur globale");
  // e1 already lies inside the current tree, so adding below it does not move the current node
  // down from the root.
  EXPECT_EQ(Erreur::ArbreErreursCourant(), resultat.get());

  resultat.reset();  // the root was current: no current tree any more
  EXPECT_EQ(Erreur::ArbreErreursCourant(), nullptr);
}

TEST_F(Erreurs, NewTreeNeverFreesTheCallersTree) {
  std::unique_ptr<TErreur> premier;
  TErreur::CreerDans("a", premier);
  ASSERT_EQ(Erreur::ArbreErreursCourant(), premier.get());

  std::unique_ptr<TErreur> second;
  // second is empty, so a new root is made and replaces premier as the current tree; premier keeps
  // its nodes.
  TErreur::CreerDans("b", second);
  // The first tree belongs to its caller: still whole, and only forgotten.
  EXPECT_EQ(Erreur::ArbreErreursCourant(), second.get());
  ASSERT_EQ(premier->Count(), 1);
  EXPECT_EQ(premier->Enfant(0)->Count(), 0);
  EXPECT_EQ(static_cast<TErreur*>(premier->Enfant(0))->Message, "a");

  // Continuing the first tree from outside the current one: the current tree
  // becomes the first tree's node.
  TErreur::CreerDans("a2", *premier);
  EXPECT_EQ(Erreur::ArbreErreursCourant(), premier.get());
  // The new error went to the tree passed as parent, not to the one that was current before the
  // call.
  EXPECT_EQ(second->Count(), 1);
  premier.reset();
  EXPECT_EQ(Erreur::ArbreErreursCourant(), nullptr);
  std::unique_ptr<TErreur> troisieme;
  TErreur::CreerDans("c", troisieme);  // frees nothing
  EXPECT_EQ(second->Count(), 1);
}

TEST_F(Erreurs, CurrentNodeInsideATreeIsClearedWithIt) {
  std::unique_ptr<TErreur> racine;
  TErreur* e = TErreur::CreerDans("e", racine);
  // Parent outside the current tree's reach: the current tree moves to it.
  Erreur::Finaliser();
  // Finaliser has forgotten the current tree but racine still owns its nodes, so e is valid. With
  // no current tree, the given parent becomes current although it is not a root.
  TErreur::CreerDans("d", *e);
  EXPECT_EQ(Erreur::ArbreErreursCourant(), e);
  racine.reset();  // e dies with its root
  EXPECT_EQ(Erreur::ArbreErreursCourant(), nullptr);
}

TEST_F(Erreurs, FreeingAChildOfTheCurrentTree) {
  std::unique_ptr<TErreur> racine;
  TErreur* a = TErreur::CreerDans("a", racine);
  TErreur::CreerDans("b", racine);
  TErreur::CreerDans("a1", *a);
  // The destructor takes the node out of its parent's list, so racine will not free it a second
  // time. a1 goes with a, and the current tree stays because its root is still alive.
  delete a;
  ASSERT_EQ(racine->Count(), 1);
  EXPECT_EQ(static_cast<TErreur*>(racine->Enfant(0))->Message, "b");
  EXPECT_EQ(Erreur::ArbreErreursCourant(), racine.get());
}

TEST_F(Erreurs, TraceOfARootWithOneChild) {
  std::unique_ptr<TErreur> racine;
  TErreur::CreerDans("Cours sans salle", racine);
  TCustomTraceur t;
  const std::string texte = racine->Tracer(0, &t);
  EXPECT_EQ(t.TexteMemoire(),
            "TErreur\r\n"
            "  Message = Erreur globale\r\n"
            "  TErreur\r\n"
            "    Message = Cours sans salle\r\n");
  // The returned text is the same four lines without their line ends; the spaces between the parts
  // are the indentation of the next line.
  EXPECT_EQ(texte, "TErreur  Message = Erreur globale  TErreur    Message = Cours sans salle");
  // A node switched off loses its whole block, while its parent still traces its own lines.
  racine->Enfant(0)->SetTraceActive(false);
  EXPECT_EQ(racine->Tracer(0, &t), "TErreur  Message = Erreur globale");
  racine->SetTraceActive(false);
  EXPECT_EQ(racine->TracerProprietes(&t), "");
  EXPECT_EQ(racine->Resume(), "");
}

TEST_F(Erreurs, RootsAreOfTheErrorsClass) {
  std::unique_ptr<TErreur> racine;
  // The root is made in the class of the first error attached, not as a plain TErreur. Adding an
  // error of another class later does not change it.
  TErreur::AttacherA(std::make_unique<ErreurDerivee>("x"), racine);
  ASSERT_NE(racine, nullptr);
  EXPECT_STREQ(racine->NomClasse(), "TErreurDerivee");
  EXPECT_EQ(racine->Message, "Erreur globale");
  EXPECT_EQ(Erreur::ArbreErreursCourant(), racine.get());
  TErreur::AttacherA(std::make_unique<TErreur>("y"), racine);
  EXPECT_EQ(racine->Count(), 2);
  // A null error is ignored: nothing is added to an existing root, and below no root is made for
  // an empty pointer.
  TErreur::AttacherA(nullptr, racine);
  EXPECT_EQ(racine->Count(), 2);

  std::unique_ptr<TErreur> autre;
  TErreur::CreerDans(std::make_unique<ErreurDerivee>("z"), autre);
  EXPECT_STREQ(autre->NomClasse(), "TErreurDerivee");
  // The tree gathered before is its owner's: still there.
  EXPECT_EQ(racine->Count(), 2);

  std::unique_ptr<TErreur> vide;
  TErreur::AttacherA(nullptr, vide);
  EXPECT_EQ(vide, nullptr);
}

TEST_F(Erreurs, GatheringTakesTheCurrentTreeWithoutFreeingIt) {
  std::unique_ptr<TErreur> arbre;
  TErreur::CreerDans("a", arbre);
  std::unique_ptr<TErreur> racine;
  // The old root becomes a child of a new one: racine, then the former root, then "a". The former
  // root was current, so the current tree moves up to racine.
  TErreur::AttacherA(std::move(arbre), racine);
  EXPECT_EQ(Erreur::ArbreErreursCourant(), racine.get());
  ASSERT_EQ(racine->Count(), 1);
  EXPECT_EQ(racine->Enfant(0)->Count(), 1);
}

TEST(ModuleErreur, InTheFrameworkList) {
  const auto modules = ModulesFramework();
  // The search goes by name, so the test does not depend on the module's place in the list.
  const bool present = std::any_of(modules.begin(), modules.end(), [](const Modules::TModule& m) {
    return std::string(m.Nom) == "Erreur";
  });
  EXPECT_TRUE(present);
}

}  // namespace
}  // namespace zem
