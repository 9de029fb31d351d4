// The application object of the core and its purge pool.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ApplicationCorvane.h"
#include "framework/ClasseFinalisable.h"
#include "framework/ObjetAPurger.h"
#include "framework/Collectable.h"
#include "framework/TraiterInstance.h"
#include "framework/Verifiable.h"

namespace zem {
namespace {

// Exercises three jobs of the application object: freeing pooled objects later, living as a single
// instance that can be finalised, and running passes that report gathered errors. Destructors and
// checks append names to logs held in function-local statics, and the tests compare those logs
// with expected lists. The pool, the pass lists and the SurErreurs event are reached through
// static calls or the shared instance, so their state outlives a test unless it is cleared. The
// fixtures therefore drain the pool, clear the logs and remove the event, while the test objects
// leave the passes before they die.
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
  // Runs in the middle of a drain, so the pool receives a new entry while it is freeing this one.
  ~Legueur() override { CreerAPurger<Temoin>("lègue"); }
};

class ApplicationEssai : public TApplicationCorvane {
 public:
  const char* NomClasse() const override { return "TApplicationEssai"; }
};

class Pool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drain comes before the clear, because objects left over from an earlier test log their
    // names as they are freed.
    TApplicationCorvane::PurgerObjets();
    Liberes().clear();
  }
  void TearDown() override {
    TApplicationCorvane::PurgerObjets();
    // A drain can itself put objects in the pool, as ~Legueur does; the second call frees what the
    // first one brought in.
    TApplicationCorvane::PurgerObjets();
  }
};

TEST_F(Pool, AddReportsPlaceAndPlacePlusOneWhenPresent) {
  auto* a = CreerAPurger<Temoin>("a");
  auto* b = new Temoin("b");
  // A new object answers its zero-based place, one already present its place plus one. The answer
  // 1 is therefore ambiguous: here it means b was added at place 1, on the next line that a
  // already sits at place 0.
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(b), 1);
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(a), 1);  // at 0 already
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(b), 2);  // at 1 already
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(nullptr), -1);
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 2);
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 2);
  // Objects are freed in the order they were put in.
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 0);
}

TEST_F(Pool, TakenBackSurvivesTheDrain) {
  auto* a = CreerAPurger<Temoin>("a");
  EXPECT_TRUE(TApplicationCorvane::RetirerObjetAPurger(a));
  // The answer tells whether the object was still in the pool, so a second removal gives false.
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
  // A direct delete must also remove the pool's entry, or the later drain would free the same
  // object twice. The log then reads "a" from this delete and "b" from the drain.
  delete a;
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 1);
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 1);
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Pool, VisitorsOnTheStackAreNeverPooled) {
  // Construction alone does not pool an object; it enters through CreerAPurger or
  // AjouterObjetAPurger. A drain that took a stack object would delete memory that never came from
  // new.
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
  // The count covers the Legueur alone. Its destructor logs nothing, so the log stays empty while
  // the new Temoin waits for the second drain.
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
    // Counts a pass only while collection is active, then lets the base class do its own part.
    if (GetCollecteActive()) ++passes;
    TCustomCollectable::Collecter(options, erreur);
  }
  int passes = 0;
};

TEST_F(Pool, CollectableIsSwitchedOffBeforeItIsPooled) {
  TCustomCollectable parent(false);  // does not own its items
  auto* enfant = new CollectableEssai;
  int changements = 0;
  // The event fires after the state has changed, hence the check that the emitter is already off.
  // The cast gives the address of the ICollectable part of the child, which is what the emitter
  // refers to.
  enfant->SurChangementActivation = [&](ICollectable& emetteur) {
    EXPECT_EQ(&emetteur, static_cast<ICollectable*>(enfant));
    EXPECT_FALSE(emetteur.GetCollecteActive());
    ++changements;
  };
  parent.Add(enfant);
  std::unique_ptr<TErreur> erreur;
  parent.Collecter(TCustomCollectable::OptionsParDefaut, erreur);
  EXPECT_EQ(enfant->passes, 1);

  // The pool is empty at this point, so 0 is the place of a new entry. The repeated call below
  // answers 1, place 0 plus one.
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(enfant), 0);
  EXPECT_FALSE(enfant->GetCollecteActive());
  EXPECT_EQ(changements, 1);
  parent.Collecter(TCustomCollectable::OptionsParDefaut, erreur);
  EXPECT_EQ(enfant->passes, 1);  // skipped from now on

  // Put in again: already off, nothing more is told.
  EXPECT_EQ(TApplicationCorvane::AjouterObjetAPurger(enfant), 1);
  EXPECT_EQ(changements, 1);
  // The parent must let go of the child before the drain deletes it, so that it does not keep a
  // pointer to a freed object.
  parent.Extract(enfant);
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 1);

  // Objects that are not collectable are pooled as before.
  CreerAPurger<Temoin>("simple");
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 1);
  // Only Temoin logs its end, so the collectable freed just before leaves no name here.
  EXPECT_EQ(Liberes(), std::vector<std::string>{"simple"});
}

TEST(Application, InstanceOfTheRegisteredClassFreedAtProgramEnd) {
  // Starts from a state without an application, whatever ran earlier, so that the checks on Existe
  // mean something.
  TFinaliseurApplication::Finaliser();
  EXPECT_FALSE(TApplicationCorvane::Existe());
  // Taking an object back never creates the application.
  Temoin pile("pile");
  EXPECT_FALSE(TApplicationCorvane::RetirerObjetAPurger(&pile));
  EXPECT_FALSE(TApplicationCorvane::Existe());

  // The class has to be registered before the first Instance call, which creates the object; later
  // calls return that same pointer.
  TApplicationCorvane::EnregistrerClasse<ApplicationEssai>();
  TApplicationCorvane* app = TApplicationCorvane::Instance();
  EXPECT_STREQ(app->NomClasse(), "TApplicationEssai");
  EXPECT_EQ(TApplicationCorvane::Instance(), app);
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TFinaliseurApplication::Finaliser));

  // Program end drains the pool, then frees the application.
  Liberes().clear();
  CreerAPurger<Temoin>("fin");
  TApplicationCorvane::AjouterObjetAPurger(new Legueur);
  // Unlike a single PurgerObjets, the finalisation also frees what is pooled while it drains:
  // freeing the Legueur pools "lègue", and that name is in the log too.
  TClasseFinalisable::FinaliserListe();
  EXPECT_FALSE(TApplicationCorvane::Existe());
  EXPECT_EQ(Liberes(), (std::vector<std::string>{"fin", "lègue"}));
  EXPECT_FALSE(TClasseFinalisable::EstEnregistree(&TFinaliseurApplication::Finaliser));

  // A null registration returns to the base class. The next Instance call creates a plain
  // application, so the registration made here does not carry over to later tests.
  TApplicationCorvane::EnregistrerClasse(nullptr);
  EXPECT_STREQ(TApplicationCorvane::Instance()->NomClasse(), "TApplicationCorvane");
}

// --- The verification pass ------------------------------------------------------

std::vector<std::string>& Visites() {
  static std::vector<std::string> visites;
  return visites;
}

// A verifiable that notes its visit and answers one error when told to.
class VerifiableEssai : public TCustomVerifiable {
 public:
  VerifiableEssai(std::string nom, bool actif, bool enErreur)
      : TCustomVerifiable(false), nom_(std::move(nom)), enErreur_(enErreur) {
    SetVerificationActive(actif);
  }
  // The pass refers to this object without owning it, so it must leave the list before its memory
  // goes, even when it is destroyed in the middle of a pass.
  ~VerifiableEssai() override { TApplicationCorvane::RetirerVerifiable(this); }
  // The visit is logged first, so it shows even if nothing fails. The hook runs after the error is
  // made and before the base check, which lets a test change the list during a visit.
  void Verifier(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) override {
    Visites().push_back(nom_);
    if (enErreur_) TErreur::CreerDans(nom_, erreur);
    if (pendant) pendant();
    TCustomVerifiable::Verifier(options, erreur);
  }
  std::function<void()> pendant;

 private:
  std::string nom_;
  bool enErreur_;
};

// Flattens a report to one text per direct child of the root. The casts are unchecked and rely on
// the children being TErreur objects.
std::vector<std::string> MessagesFils(const TErreur& racine) {
  std::vector<std::string> messages;
  for (int i = 0; i < racine.Count(); ++i) {
    const auto* fils = static_cast<const TErreur*>(racine.Enfant(i));
    // Each gathered tree is the verifiable's own root; its first child holds the text.
    messages.push_back(fils->Count() > 0 ? static_cast<const TErreur*>(fils->Enfant(0))->Message
                                         : fils->Message);
  }
  return messages;
}

class PasseVerification : public ::testing::Test {
 protected:
  void SetUp() override {
    Visites().clear();
    // The handler captures the fixture but is stored in the application, which lives longer;
    // TearDown must remove it before the fixture is destroyed. It copies texts out, so nothing
    // refers to the error tree afterwards.
    TApplicationCorvane::Instance()->SurErreurs = [this](TErreur& racine) {
      ++rapports;
      racineMessage = racine.Message;
      fils = MessagesFils(racine);
    };
  }
  void TearDown() override { TApplicationCorvane::Instance()->SurErreurs = nullptr; }
  int rapports = 0;
  std::string racineMessage;
  std::vector<std::string> fils;
};

TEST_F(PasseVerification, GathersTheErrorsOfTheObjectsSwitchedOnUnderOneRoot) {
  struct Objet {
    const char* nom;
    bool actif;
    bool enErreur;
  };
  struct Cas {
    std::vector<Objet> objets;
    std::vector<std::string> visites;
    std::vector<std::string> erreurs;  // empty: the event is not called
  };
  // In the fourth row "a" would fail but is switched off, so it is neither visited nor reported
  // and "b" stands alone in both lists. The second row visits two objects without error and
  // expects no event.
  const std::vector<Cas> cas = {
      {{}, {}, {}},
      {{{"a", true, false}, {"b", true, false}}, {"a", "b"}, {}},
      {{{"a", true, true}, {"b", true, false}, {"c", true, true}}, {"a", "b", "c"}, {"a", "c"}},
      {{{"a", false, true}, {"b", true, true}}, {"b"}, {"b"}},
      {{{"a", false, true}, {"b", false, false}}, {}, {}},
  };
  for (const Cas& c : cas) {
    Visites().clear();
    rapports = 0;
    fils.clear();
    // Declared inside the loop so that the objects die, and unregister themselves, before the next
    // row begins.
    std::vector<std::unique_ptr<VerifiableEssai>> objets;
    for (const Objet& o : c.objets) {
      objets.push_back(std::make_unique<VerifiableEssai>(o.nom, o.actif, o.enErreur));
      TApplicationCorvane::AjouterVerifiable(objets.back().get());
      TApplicationCorvane::AjouterVerifiable(objets.back().get());  // once is enough
    }
    TApplicationCorvane::Verifier();
    EXPECT_EQ(Visites(), c.visites);
    EXPECT_EQ(rapports, c.erreurs.empty() ? 0 : 1);
    // The root message is not reset between rows, so it is compared only when this row produced a
    // report.
    if (!c.erreurs.empty()) {
      EXPECT_EQ(racineMessage, "TApplicationCorvane.Verifier");
      EXPECT_EQ(fils, c.erreurs);
    }
  }
  // The objects left the pass when they went.
  Visites().clear();
  TApplicationCorvane::Verifier();
  EXPECT_TRUE(Visites().empty());
}

TEST_F(PasseVerification, AnObjectTakenOutOrFreedDuringThePassIsNotVisited) {
  auto a = std::make_unique<VerifiableEssai>("a", true, false);
  auto b = std::make_unique<VerifiableEssai>("b", true, true);
  auto c = std::make_unique<VerifiableEssai>("c", true, true);
  for (auto* o : {a.get(), b.get(), c.get()}) TApplicationCorvane::AjouterVerifiable(o);
  // Runs while "a" is visited, with "b" and "c" still to come. Both would fail, so zero reports
  // proves they were skipped. Without the guard, the nested call would visit "a" again and recurse
  // without end.
  a->pendant = [&] {
    b.reset();  // freed: leaves the pass
    TApplicationCorvane::RetirerVerifiable(c.get());
    // A pass asked for during a pass does nothing.
    TApplicationCorvane::Verifier();
  };
  TApplicationCorvane::Verifier();
  EXPECT_EQ(Visites(), std::vector<std::string>{"a"});
  EXPECT_EQ(rapports, 0);

  // Still registered: the next pass visits it again, and the guard is down.
  a->pendant = nullptr;
  Visites().clear();
  TApplicationCorvane::AjouterVerifiable(c.get());
  TApplicationCorvane::Verifier();
  EXPECT_EQ(Visites(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(fils, std::vector<std::string>{"c"});
}

// An owner that cannot derive the verifiable class: its check through a delegate.
struct ProprietaireEssai {
  // Fails on every call, so the number of reports equals the number of calls, and the log also
  // keeps the flag received.
  void Verifier(bool corriger, std::unique_ptr<TErreur>& erreurs) {
    corrections.push_back(corriger);
    TErreur::CreerDans("propriétaire", erreurs);
  }
  std::vector<bool> corrections;
};

TEST_F(PasseVerification, ADelegateForwardsToItsOwnerAndLeavesThePassWithIt) {
  // Declared before the delegate, which refers to it, so it is destroyed after it.
  ProprietaireEssai proprietaire;
  auto delegue = std::make_unique<TDelegueVerifiable<ProprietaireEssai>>(proprietaire);
  TApplicationCorvane::AjouterVerifiable(delegue.get());
  struct Cas {
    TOptionsPasse options;
    int appels;  // calls of the owner's check
    bool correction;
  };
  // The set holding just 1 is enough for a call, with correction on; the default set calls without
  // correction, and the empty set makes no call and no report.
  const std::vector<Cas> cas = {
      {TCustomVerifiable::OptionsParDefaut, 1, false},
      {TOptionsPasse{0, 1}, 1, true},
      {TOptionsPasse{1}, 1, true},
      {TOptionsPasse{}, 0, false},
  };
  for (const Cas& c : cas) {
    proprietaire.corrections.clear();
    rapports = 0;
    delegue->SetOptions(c.options);
    TApplicationCorvane::Verifier();
    // Stops the test on a wrong count, since element 0 is read below.
    ASSERT_EQ(static_cast<int>(proprietaire.corrections.size()), c.appels);
    EXPECT_EQ(rapports, c.appels);
    if (c.appels > 0) {
      EXPECT_EQ(proprietaire.corrections[0], c.correction);
    }
  }
  delegue->SetOptions(TCustomVerifiable::OptionsParDefaut);
  delegue->SetVerificationActive(false);
  proprietaire.corrections.clear();
  TApplicationCorvane::Verifier();
  EXPECT_TRUE(proprietaire.corrections.empty());

  // Switched on again first, so that the silence after the reset comes from the delegate having
  // left the pass and not from being off.
  delegue->SetVerificationActive(true);
  delegue.reset();
  TApplicationCorvane::Verifier();  // would read the freed delegate
  EXPECT_TRUE(proprietaire.corrections.empty());
  EXPECT_EQ(rapports, 0);
}

TEST_F(PasseVerification, TheCollectionPassReportsItsErrorsTheSameWay) {
  class CollectableEnErreur : public TCustomCollectable {
   public:
    CollectableEnErreur() : TCustomCollectable(false) {}
    void Collecter(TOptionsPasse, std::unique_ptr<TErreur>& erreur) override {
      TErreur::CreerDans("collecte", erreur);
    }
  } collectable;
  TApplicationCorvane::EnregistrerCollectable(&collectable);
  TApplicationCorvane::Collecter();
  // The object lives on the stack and must leave the list before the test returns. The second pass
  // then adds no report, and the count stays at 1.
  TApplicationCorvane::RetirerCollectable(&collectable);
  EXPECT_EQ(rapports, 1);
  EXPECT_EQ(racineMessage, "TApplicationCorvane.Collecter");
  EXPECT_EQ(fils, std::vector<std::string>{"collecte"});
  TApplicationCorvane::Collecter();
  EXPECT_EQ(rapports, 1);
}

}  // namespace
}  // namespace zem
