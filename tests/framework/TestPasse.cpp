// Collectable and verifiable objects: one set of tests run on both twins.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Collectable.h"
#include "framework/Erreur.h"
#include "framework/Traceur.h"
#include "framework/Verifiable.h"
#include "support/ErreurDerivee.h"

namespace zem {
namespace {

using tests::ErreurDerivee;

// What an item of a test hierarchy did during passes.
struct Journal {
  // Each entry is the item's name, a space and the options it received, kept in the order of
  // arrival. Comparing the whole vector therefore checks which items were reached, in what order,
  // and with what options.
  std::vector<std::string> appels;
};

// An item that notes each pass it receives, may return an error tree of its
// own, then runs the base pass for its own items.
template <class Base>
class Element;

// Holds what both specializations of Element share, so that the two twins are driven by the same
// settings and write the same journal.
template <class Base>
struct Comportement {
  std::string nom;
  // Not owned. Null means that nothing is noted, which is the case for the roots built directly in
  // the tests: their own pass never shows in the journal.
  Journal* journal = nullptr;
  std::string erreur;  // empty: no error
  bool derivee = false;
  // Notes the pass before looking at the error, so an item without error still leaves its entry.
  // The options are spelled by TChaineCollectable for both twins, which is why the expected
  // entries read "OC_" even when the verifiable twin runs.
  void Noter(TOptionsPasse options, std::unique_ptr<TErreur>& e) {
    if (journal)
      journal->appels.push_back(nom + " " + TChaineCollectable::OptionsEnChaine(options));
    if (erreur.empty()) return;
    // The flag chooses the class of the error created, not its message. ErrorsGatheredUnderOneRoot
    // needs it to tell which tree gives the gathered root its class.
    if (derivee)
      TErreur::CreerDans(std::make_unique<ErreurDerivee>(erreur), e);
    else
      TErreur::CreerDans(erreur, e);
  }
};

template <>
class Element<TCustomCollectable> : public TCustomCollectable,
                                    public Comportement<TCustomCollectable> {
 public:
  explicit Element(bool possede = true) : TCustomCollectable(possede) {}
  void Collecter(TOptionsPasse options, std::unique_ptr<TErreur>& e) override {
    // The switch is tested before Noter. Left to the base pass alone, the test would come too
    // late: a switched-off item would already have written its entry and created its error.
    if (!GetCollecteActive()) return;
    Noter(options, e);
    // The base pass comes last, so the item's own error is in place before those of its items, and
    // its entry precedes theirs in the journal.
    TCustomCollectable::Collecter(options, e);
  }
};

template <>
class Element<TCustomVerifiable> : public TCustomVerifiable,
                                   public Comportement<TCustomVerifiable> {
 public:
  explicit Element(bool possede = true) : TCustomVerifiable(possede) {}
  // Same order as in the collectable twin: the switch, then the note and the item's own error,
  // then the base pass over its items. The two must stay alike, or the typed tests would expect
  // different journals.
  void Verifier(TOptionsPasse options, std::unique_ptr<TErreur>& e) override {
    if (!GetVerificationActive()) return;
    Noter(options, e);
    TCustomVerifiable::Verifier(options, e);
  }
};

// The names of each twin.
template <class T>
struct Noms;
// Gives the tests one vocabulary for both twins: the texts that differ are constants, and the
// calls that differ by name go through static functions. A typed test can then be written once.
template <>
struct Noms<TCustomCollectable> {
  using Chaine = TChaineCollectable;
  static constexpr const char* Racine = "TCustomCollectable.Collecter";
  static constexpr const char* Interrupteur = "CollecteActive";
  // Name of option 0. The tests also take its first three characters as the prefix of the other
  // option names, so it must begin with "OC_" here and "OV_" in the other twin.
  static constexpr const char* Premiere = "OC_Globale";
  static void Passer(TCustomCollectable& o, TOptionsPasse op, std::unique_ptr<TErreur>& e) {
    o.Collecter(op, e);
  }
  static void Activer(TCustomCollectable& o, bool v) { o.SetCollecteActive(v); }
  static bool Active(const TCustomCollectable& o) { return o.GetCollecteActive(); }
};
template <>
struct Noms<TCustomVerifiable> {
  using Chaine = TChaineVerification;
  static constexpr const char* Racine = "TCustomVerifiable.Verifier";
  static constexpr const char* Interrupteur = "VerificationActive";
  static constexpr const char* Premiere = "OV_Globale";
  static void Passer(TCustomVerifiable& o, TOptionsPasse op, std::unique_ptr<TErreur>& e) {
    o.Verifier(op, e);
  }
  static void Activer(TCustomVerifiable& o, bool v) { o.SetVerificationActive(v); }
  static bool Active(const TCustomVerifiable& o) { return o.GetVerificationActive(); }
};

template <class T>
class Passes : public ::testing::Test {
 protected:
  using N = Noms<T>;
  using E = Element<T>;
  // Run both before and after each test, so that a test does not depend on what the previous one
  // did with the error module.
  void SetUp() override { Erreur::Finaliser(); }
  void TearDown() override { Erreur::Finaliser(); }

  // A root holding items a (error "A", of the derived class), b (no error)
  // and c (error "C"), c holding d.
  E* Enfant(E& parent, const std::string& nom, const std::string& erreur = "",
            bool derivee = false) {
    // The parent becomes the owner through Add, since elements are built owning by default. The
    // pointer returned is a loan, valid as long as the parent lives.
    auto* e = new E();
    e->nom = nom;
    // The journal belongs to the fixture, which outlives the root declared in the body of the
    // test, so this pointer stays good until the items are gone.
    e->journal = &journal;
    e->erreur = erreur;
    e->derivee = derivee;
    parent.Add(e);
    return e;
  }
  Journal journal;
};

using LesDeuxJumeaux = ::testing::Types<TCustomCollectable, TCustomVerifiable>;
// Each TYPED_TEST below runs once for each twin. The fixture depends on the type, hence the
// "this->" and "TestFixture::" needed to reach its members.
TYPED_TEST_SUITE(Passes, LesDeuxJumeaux);

TYPED_TEST(Passes, OptionTexts) {
  using C = typename TestFixture::N::Chaine;
  const std::string p = TestFixture::N::Premiere;  // "OC_Globale" or "OV_Globale"
  const std::string x = p.substr(0, 3);            // "OC_" or "OV_"
  const std::string second = x == "OC_" ? "OC_AvecDestruction" : "OV_AvecCorrection";
  struct Cas {
    TOptionsPasse options;
    std::string texte;
  };
  // Neighbouring options are joined by "..", even when there are just two of them, and separate
  // ones by a comma: {0, 1} gives a range, {1, 3} a list, and the defaults a single option
  // followed by a range.
  const std::vector<Cas> cas{
      {TOptionsPasse{0}, "[" + p + "]"},
      {TOptionsPasse{0, 1}, "[" + p + ".." + second + "]"},
      {TOptionsPasse{1, 3}, "[" + second + "," + x + "AvecMessage]"},
      {TOptionsPasse{0, 1, 2, 3}, "[" + p + ".." + x + "AvecMessage]"},
      {TCustomCollectable::OptionsParDefaut,
       "[" + p + "," + x + "AvecTrace.." + x + "AvecMessage]"},
      {TOptionsPasse{}, "[]"},
  };
  for (const auto& c : cas) EXPECT_EQ(C::OptionsEnChaine(c.options), c.texte);
  EXPECT_EQ(C::OptionEnChaine(0), p);
  // A number outside 0 to 3, above or below, gives a text instead of reading past the names.
  EXPECT_EQ(C::OptionEnChaine(4), "Inconnu");
  EXPECT_EQ(C::OptionEnChaine(-1), "Inconnu");
  // 13 is 1 + 4 + 8, the bits of options 0, 2 and 3: option 1 is not among the defaults.
  EXPECT_EQ(TCustomCollectable::OptionsParDefaut.Octets[0], 13);
}

TYPED_TEST(Passes, OptionsNotSharedStopThePass) {
  typename TestFixture::E racine;
  this->Enfant(racine, "a", "A");
  std::unique_ptr<TErreur> erreur;
  TestFixture::N::Passer(racine, TOptionsPasse{1}, erreur);  // not among the defaults
  EXPECT_EQ(erreur, nullptr);
  EXPECT_TRUE(this->journal.appels.empty());
  // Only the shared options go down.
  TestFixture::N::Passer(racine, TOptionsPasse{1, 2}, erreur);
  // The pass asks for {1, 2} and the root holds {0, 2, 3}: they share option 2 alone, and this is
  // what the item receives.
  ASSERT_EQ(this->journal.appels.size(), 1u);
  EXPECT_EQ(this->journal.appels[0], "a [OC_AvecTrace]");
}

TYPED_TEST(Passes, ItemsWithoutErrors) {
  typename TestFixture::E racine;
  int signalements = 0;
  racine.SurErreurs = [&](auto&, TErreur&) { ++signalements; };
  this->Enfant(racine, "a");
  this->Enfant(racine, "b");
  std::unique_ptr<TErreur> erreur;
  TestFixture::N::Passer(racine, TOptionsPasse{0, 1, 2, 3}, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(signalements, 0);
  // Both items were visited all the same: the null error comes from their having none, not from a
  // pass that stopped early.
  EXPECT_EQ(this->journal.appels.size(), 2u);
}

TYPED_TEST(Passes, ErrorsGatheredUnderOneRoot) {
  typename TestFixture::E racine;
  int signalements = 0;
  TErreur* signale = nullptr;
  racine.SurErreurs = [&](auto& emetteur, TErreur& e) {
    ++signalements;
    // The address is kept to check further down that the handler is given the very tree returned
    // to the caller, not a copy.
    signale = &e;
    // The type of the emitter changes with the twin, so both sides are brought to TObject to
    // compare identities.
    EXPECT_EQ(dynamic_cast<TObject*>(&emetteur), static_cast<TObject*>(&racine));
  };
  this->Enfant(racine, "a", "A", true);
  this->Enfant(racine, "b");
  auto* c = this->Enfant(racine, "c", "C");
  this->Enfant(*c, "d", "D");
  std::unique_ptr<TErreur> erreur;
  TestFixture::N::Passer(racine, TOptionsPasse{0}, erreur);
  ASSERT_NE(erreur, nullptr);
  EXPECT_STREQ(erreur->NomClasse(), "TErreurDerivee");  // the class of the first tree
  EXPECT_EQ(erreur->Message, TestFixture::N::Racine);
  // One tree for a and one for c. Item b has no error and adds no empty branch.
  ASSERT_EQ(erreur->Count(), 2);
  EXPECT_EQ(static_cast<TErreur*>(erreur->Enfant(0))->Message, TestFixture::N::Racine);
  EXPECT_EQ(static_cast<TErreur*>(erreur->Enfant(0)->Enfant(0))->Message, "A");
  // c's tree: its own error and d's gathered tree, under a root of c's pass.
  EXPECT_EQ(static_cast<TErreur*>(erreur->Enfant(1))->Message, TestFixture::N::Racine);
  EXPECT_EQ(erreur->Enfant(1)->Count(), 2);
  // The handler is set on the root alone, and one call covers the whole pass, however many errors
  // were gathered.
  EXPECT_EQ(signalements, 1);
  EXPECT_EQ(signale, erreur.get());
  EXPECT_EQ(this->journal.appels, (std::vector<std::string>{"a [OC_Globale]", "b [OC_Globale]",
                                                            "c [OC_Globale]", "d [OC_Globale]"}));
}

TYPED_TEST(Passes, SwitchedOffObjectsAreSkipped) {
  typename TestFixture::E racine;
  auto* a = this->Enfant(racine, "a", "A");
  this->Enfant(*a, "a1", "A1");
  this->Enfant(racine, "b", "B");
  int changements = 0;
  a->SurChangementActivation = [&](auto& emetteur) {
    ++changements;
    EXPECT_EQ(dynamic_cast<TObject*>(&emetteur), static_cast<TObject*>(a));
  };
  // The item is already on, and setting the same value must not raise the event.
  TestFixture::N::Activer(*a, true);  // unchanged: not told
  EXPECT_EQ(changements, 0);
  TestFixture::N::Activer(*a, false);
  EXPECT_EQ(changements, 1);
  EXPECT_FALSE(TestFixture::N::Active(*a));
  std::unique_ptr<TErreur> erreur;
  TestFixture::N::Passer(racine, TOptionsPasse{0}, erreur);
  // Item a1 is missing although its own switch is on: a returns before its base pass, so its whole
  // branch is skipped.
  EXPECT_EQ(this->journal.appels, (std::vector<std::string>{"b [OC_Globale]"}));
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Count(), 1);
  TestFixture::N::Activer(racine, false);
  // A fresh pointer is needed, because the first one already holds the tree of the previous pass.
  std::unique_ptr<TErreur> rien;
  TestFixture::N::Passer(racine, TOptionsPasse{0}, rien);
  EXPECT_EQ(rien, nullptr);
}

TYPED_TEST(Passes, OptionsReachEveryDepth) {
  typename TestFixture::E racine;
  auto* a = this->Enfant(racine, "a");
  auto* a1 = this->Enfant(*a, "a1");
  racine.AjouterOptions(TOptionsPasse{1});
  // The defaults {0, 2, 3} plus option 1, seen on the grandchild: the change went down two levels.
  EXPECT_EQ(a1->GetOptions(), (TOptionsPasse{0, 1, 2, 3}));
  EXPECT_EQ(racine.GetOptions(), (TOptionsPasse{0, 1, 2, 3}));
  // Removing goes down like adding, but not up: {0, 1, 2, 3} less {0, 3} leaves {1, 2} on a and
  // a1, while the root keeps its four options.
  a->RetirerOptions(TOptionsPasse{0, 3});
  EXPECT_EQ(a->GetOptions(), (TOptionsPasse{1, 2}));
  EXPECT_EQ(a1->GetOptions(), (TOptionsPasse{1, 2}));
  EXPECT_EQ(racine.GetOptions(), (TOptionsPasse{0, 1, 2, 3}));
  a1->SetOptions(TOptionsPasse{});
  EXPECT_TRUE(a1->GetOptions().Vide());
}

TYPED_TEST(Passes, Traces) {
  typename TestFixture::E racine;
  this->Enfant(racine, "a");
  TCustomTraceur traceur;
  // One call gives two results, the text returned and the lines written to the tracer, and the
  // switch and the options do not come in the same order in both.
  const std::string proprietes = racine.TracerProprietes(&traceur);
  const std::string interrupteur = std::string(TestFixture::N::Interrupteur) + " = True";
  EXPECT_EQ(proprietes.find(interrupteur), 0u);  // the switch's line first in the text
  const std::string p = TestFixture::N::Premiere;
  const std::string x = p.substr(0, 3);
  const std::string options = "Options = [" + p + "," + x + "AvecTrace.." + x + "AvecMessage]";
  EXPECT_EQ(traceur.TexteMemoire(), options + "\r\n" + interrupteur + "\r\n");  // written first
  TCustomTraceur bloc;
  racine.Tracer(0, &bloc);
  EXPECT_EQ(bloc.NombreLignes(), 6);  // the root's three lines and its item's three
  // Indentation follows depth: the item's class line starts two spaces in, its properties four.
  EXPECT_NE(bloc.TexteMemoire().find("\r\n  " + std::string(racine.NomClasse()) + "\r\n    "),
            std::string::npos);
  racine.SetTraceActive(false);
  EXPECT_EQ(racine.Resume(), "");
}

TEST(PassesListes, NonOwningListsLeaveTheirItems) {
  // The item is held by this pointer and is declared outside the block, so it must survive the
  // list that refers to it.
  auto item = std::make_unique<Element<TCustomCollectable>>();
  {
    TCustomCollectable liste(false);
    liste.Add(item.get());
  }
  EXPECT_TRUE(item->GetCollecteActive());  // still alive: the sanitizer would see a double free
}

}  // namespace
}  // namespace zem
