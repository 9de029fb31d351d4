// The application object of the core and its purge pool.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ApplicationCorvane.h"
#include "framework/ClasseFinalisable.h"
#include "framework/ObjetAPurger.h"
#include "framework/Collectable.h"
#include "framework/TraiterInstance.h"

namespace zem {
namespace {

std::vector<std::string>& Liberes() {
  static std::vector<std::string> liberes;
  return liberes;
}

class Temoin : public TCustomRemovable {
 public:
  explicit Temoin(std::string nom) : nom_(std::move(nom)) {}
  ~Temoin() override { Liberes().push_back(nom_); }

 private:
  std::string nom_;
};

// An object that leaves another one to the pool when it is freed.
class Legueur : public TObject {
 public:
  ~Legueur() override { CreerAPurger<Temoin>("lègue"); }
};

class ApplicationEssai : public TApplicationCorvane {
 public:
  const char* NomClasse() const override { return "TApplicationEssai"; }
};

class Pool : public ::testing::Test {
 protected:
  void SetUp() override {
    TApplicationCorvane::PurgerObjets();
    Liberes().clear();
  }
  void TearDown() override {
    TApplicationCorvane::PurgerObjets();
    TApplicationCorvane::PurgerObjets();
  }
};

TEST_F(Pool, AddReportsPlaceAndPlacePlusOneWhenPresent) {
  auto* a = CreerAPurger<Temoin>("a");
  auto* b = new Temoin("b");
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(b), 1);
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(a), 1);  // at 0 already
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(b), 2);  // at 1 already
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(nullptr), -1);
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 2);
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 2);
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 0);
}

TEST_F(Pool, TakenBackSurvivesTheDrain) {
  auto* a = CreerAPurger<Temoin>("a");
  EXPECT_TRUE(TApplicationCorvane::RetirerObjetAPurger(a));
  EXPECT_FALSE(TApplicationCorvane::RetirerObjetAPurger(a));
  std::unique_ptr<Temoin> garde(a);  // the holder owns it again
  TApplicationCorvane::PurgerObjets();
  EXPECT_TRUE(Liberes().empty());
  garde.reset();
  EXPECT_EQ(Liberes(), std::vector<std::string>{"a"});
}

TEST_F(Pool, FreedByItsCreatorLeavesThePool) {
  auto* a = CreerAPurger<Temoin>("a");
  CreerAPurger<Temoin>("b");
  delete a;
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 1);
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 1);
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Pool, VisitorsOnTheStackAreNeverPooled) {
  TCompterInstances compter;
  Temoin temoin("pile");
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 0);
  TApplicationCorvane::PurgerObjets();
  compter.Traiter(&temoin);  // still alive after a turn of the loop
  EXPECT_EQ(compter.Nombre, 1);
  EXPECT_TRUE(Liberes().empty());
}

TEST_F(Pool, ObjectsPutInDuringADrainWaitForTheNext) {
  TApplicationCorvane::AjouterObjetAPurger(new Legueur);
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 1);
  EXPECT_TRUE(Liberes().empty());
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 1);
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 1);
  EXPECT_EQ(Liberes(), std::vector<std::string>{"lègue"});
}

// A collectable that notes the passes it takes part in.
class CollectableEssai : public TCustomCollectable {
 public:
  CollectableEssai() : TCustomCollectable(false) {}
  void Collecter(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) override {
    if (GetCollecteActive()) ++passes;
    TCustomCollectable::Collecter(options, erreur);
  }
  int passes = 0;
};

TEST_F(Pool, CollectableIsSwitchedOffBeforeItIsPooled) {
  TCustomCollectable parent(false);  // does not own its items
  auto* enfant = new CollectableEssai;
  int changements = 0;
  enfant->SurChangementActivation = [&](ICollectable& emetteur) {
    EXPECT_EQ(&emetteur, static_cast<ICollectable*>(enfant));
    EXPECT_FALSE(emetteur.GetCollecteActive());
    ++changements;
  };
  parent.Add(enfant);
  std::unique_ptr<TErreur> erreur;
  parent.Collecter(TCustomCollectable::OptionsParDefaut, erreur);
  EXPECT_EQ(enfant->passes, 1);

  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(enfant), 0);
  EXPECT_FALSE(enfant->GetCollecteActive());
  EXPECT_EQ(changements, 1);
  parent.Collecter(TCustomCollectable::OptionsParDefaut, erreur);
  EXPECT_EQ(enfant->passes, 1);  // skipped from now on

  // Put in again: already off, nothing more is told.
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(enfant), 1);
  EXPECT_EQ(changements, 1);
  parent.Extract(enfant);
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 1);

  // Objects that are not collectable are pooled as before.
  CreerAPurger<Temoin>("simple");
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 1);
  EXPECT_EQ(Liberes(), std::vector<std::string>{"simple"});
}

TEST(Application, InstanceOfTheRegisteredClassFreedAtProgramEnd) {
  TFinaliseurApplication::Finaliser();
  EXPECT_FALSE(TApplicationCorvane::Existe());
  // Taking an object back never creates the application.
  Temoin pile("pile");
  EXPECT_FALSE(TApplicationCorvane::RetirerObjetAPurger(&pile));
  EXPECT_FALSE(TApplicationCorvane::Existe());

  TApplicationCorvane::EnregistrerClasse<ApplicationEssai>();
  TApplicationCorvane* app = TApplicationCorvane::Instance();
  EXPECT_STREQ(app->NomClasse(), "TApplicationEssai");
  EXPECT_EQ(TApplicationCorvane::Instance(), app);
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TFinaliseurApplication::Finaliser));

  // Program end drains the pool, then frees the application.
  Liberes().clear();
  CreerAPurger<Temoin>("fin");
  TApplicationCorvane::AjouterObjetAPurger(new Legueur);
  TClasseFinalisable::FinaliserListe();
  EXPECT_FALSE(TApplicationCorvane::Existe());
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"fin", "lègue"}));
  EXPECT_FALSE(TClasseFinalisable::EstEnregistree(&TFinaliseurApplication::Finaliser));

  TApplicationCorvane::EnregistrerClasse(nullptr);
  EXPECT_STREQ(TApplicationCorvane::Instance()->NomClasse(), "TApplicationCorvane");
}

}  // namespace
}  // namespace zem
