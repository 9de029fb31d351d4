// The application object without a screen: idle tasks, the command line, the
// export change flags, exception texts, and the program's identity.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/Zem32.h"
#include "framework/Exceptions.h"
#include "framework/Verifiable.h"
#include "framework/noyau/Patience.h"

namespace zem {
namespace {

// A task that writes its name at each run and asks to be run again until its repetitions are used
// up. The flag lives outside the task, so that it can still be read once the task is freed.
struct Tache : TCustomTache {
  std::vector<std::string>* journal;
  std::string nom;
  int repetitions;
  bool* detruite;
  Tache(std::vector<std::string>* j, std::string n, int r, bool* d)
      : journal(j), nom(std::move(n)), repetitions(r), detruite(d) {}
  ~Tache() override {
    // The pointer may be null, for a test that does not look at the destruction.
    if (detruite) *detruite = true;
  }
  bool Executer() override {
    journal->push_back(nom);
    // True asks for another run. With 2 repetitions the first run leaves 1 and returns true, the
    // second leaves 0 and returns false.
    return --repetitions > 0;
  }
};

// Task "a" needs two runs and "b" one. Turn 1 runs "a", which goes back behind "b"; turn 2 runs
// "b"; turn 3 runs "a" for the last time. TourInactif returns true while a task remains, hence
// true, true, false, and false again on the empty fourth turn.
TEST(ApplicationZem, IdleTasksRunOnePerTurnInOrder) {
  TApplicationZem* a = TApplicationZem::Instance();
  ASSERT_EQ(a, TApplicationZem::Instance());
  std::vector<std::string> journal;
  bool aDetruite = false, bDetruite = false;
  Tache* b = new Tache(&journal, "b", 1, &bDetruite);
  a->AjouterTache(new Tache(&journal, "a", 2, &aDetruite));
  a->AjouterTache(b, false);  // not owned by the queue
  int evenements = 0;
  // The event is counted on all four turns, the last one included, where there is no task left to
  // run.
  a->OnInactivite = [&](bool&) { ++evenements; };
  EXPECT_TRUE(a->TourInactif(false));
  EXPECT_TRUE(a->TourInactif(false));
  EXPECT_FALSE(bDetruite);  // done, but the queue does not own it
  EXPECT_FALSE(a->TourInactif(false));
  EXPECT_TRUE(aDetruite);  // done after its second run, freed by the queue
  EXPECT_FALSE(a->TourInactif(false));
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(evenements, 4);
  // Added with false, so the test still owns it and must free it; "a" was already freed by the
  // queue.
  delete b;

  // While long work runs, tasks wait.
  journal.clear();
  a->AjouterTache(new Tache(&journal, "c", 1, nullptr));
  {
    // While this object lives the turn runs no task and returns false, although "c" is still
    // waiting. The inner block ends its life before the next turn, which then runs "c".
    Patience::TTraitementEnCours enCours;
    EXPECT_FALSE(a->TourInactif(false));
    EXPECT_TRUE(journal.empty());
  }
  EXPECT_FALSE(a->TourInactif(false));
  EXPECT_EQ(journal, std::vector<std::string>{"c"});
  // The idle event may ask to be called again.
  a->OnInactivite = [](bool& termine) { termine = false; };
  // No task is left here: the true comes from the event alone, which set its argument to false.
  EXPECT_TRUE(a->TourInactif(false));
  // The application object is shared by the tests of this program, so the handler is taken off
  // again.
  a->OnInactivite = nullptr;
}

TEST(ApplicationZem, PurgePoolDrainedOnlyAtTheOutermostTurn) {
  struct Objet : TObject {
    bool* libre;
    // The flag is reached through a pointer because the object itself is gone when the test reads
    // the result.
    explicit Objet(bool* l) : libre(l) {}
    ~Objet() override { *libre = true; }
  };
  bool libre = false;
  CreerAPurger<Objet>(&libre);
  TApplicationZem::Instance()->TourInactif(false);
  EXPECT_FALSE(libre);
  TApplicationZem::Instance()->TourInactif(true);
  EXPECT_TRUE(libre);
}

TEST(ApplicationZem, VerificationPassRunsOnlyAtTheOutermostTurn) {
  struct Verifiable : TCustomVerifiable {
    int passes = 0;
    Verifiable() : TCustomVerifiable(false) {}
    // The object is a local of the test and its address is registered with the application.
    // Withdrawing it in the destructor keeps a later turn from calling an object that no longer
    // exists.
    ~Verifiable() override { TApplicationCorvane::RetirerVerifiable(this); }
    void Verifier(TOptionsPasse, std::unique_ptr<TErreur>&) override { ++passes; }
  } verifiable;
  TApplicationCorvane::AjouterVerifiable(&verifiable);
  TApplicationZem::Instance()->TourInactif(false);
  EXPECT_EQ(verifiable.passes, 0);
  TApplicationZem::Instance()->TourInactif(true);
  EXPECT_EQ(verifiable.passes, 1);
}

TEST(ApplicationZem, CommandLine) {
  using Mots = std::vector<std::string>;
  // One command line and what must be read from it. `rang` is the base's index among the arguments
  // as given, empty ones counted: {"", "Lycee.ZEM", ""} gives 1, and -1 means no base. `incompris`
  // keeps the order of the words: "/VV", "-" and the second file "c.ZEM".
  struct Cas {
    Mots arguments;
    const char* base;
    int rang;
    bool v;
    Mots incompris;
  } cas[] = {
      {{}, "", -1, false, {}},
      {{"/V"}, "", -1, true, {}},
      {{"/v", "Lycee.ZEM"}, "Lycee.ZEM", 1, true, {}},
      {{"./Lycee.ZEM"}, "./Lycee.ZEM", 0, false, {}},
      {{"", "Lycee.ZEM", ""}, "Lycee.ZEM", 1, false, {}},
      {{"Lycee"}, "Lycee", 0, false, {}},
      // A second file name, an unknown switch, a word of another program's
      // syntax: each is named to the user, none is taken for a base.
      {{"/home/prof/Bases/Lycee.ZEM", "autre.ZEM"},
       "/home/prof/Bases/Lycee.ZEM",
       0,
       false,
       {"autre.ZEM"}},
      {{"/X", "/tmp/b.ZEM"}, "/tmp/b.ZEM", 1, false, {"/X"}},
      {{"--help"}, "", -1, false, {"--help"}},
      {{"-V", "/V"}, "", -1, true, {"-V"}},
      {{"/VV", "-", "b.ZEM", "c.ZEM", "/v"}, "b.ZEM", 2, true, {"/VV", "-", "c.ZEM"}},
  };
  TApplicationZem* a = TApplicationZem::Instance();
  for (const Cas& c : cas) {
    // The same object analyses all the cases in turn, so each analysis must start afresh: the
    // option set by "/v" has to be off again for "./Lycee.ZEM".
    a->AnalyserLigneCommande(c.arguments);
    // Calling front() on an empty vector is undefined, hence the separate text for the case
    // without arguments.
    SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments.front());
    EXPECT_EQ(a->BaseLigneCommande(), c.base);
    EXPECT_EQ(a->RangBaseLigneCommande(), c.rang);
    EXPECT_EQ(a->OptionV(), c.v);
    EXPECT_EQ(a->MotsIncompris(), c.incompris);
  }
}

TEST(ApplicationZem, ExportChangesAndExceptionTexts) {
  TApplicationZem* a = TApplicationZem::Instance();
  // The flags belong to the shared application object, so they are cleared before anything is
  // expected of them.
  a->EffacerModificationsExport();
  a->SignalerModificationExport(1);
  a->SignalerModificationExport(99);  // unknown kind: nothing
  EXPECT_FALSE(a->ModificationExport(0));
  EXPECT_TRUE(a->ModificationExport(1));
  a->EffacerModificationsExport();
  EXPECT_FALSE(a->ModificationExport(1));

  EXPECT_EQ(
      TApplicationZem::TexteException(std::make_exception_ptr(EConvertError("Valeur incorrecte"))),
      "Valeur incorrecte");
  // A thrown int has no message, so the general sentence is given. It is compared in the program's
  // single-byte code page, where \xE9 is an e with an acute accent. Each hex escape ends by itself
  // because the character after it is not a hex digit.
  EXPECT_EQ(
      TApplicationZem::TexteException(std::make_exception_ptr(42)),
      "Une erreur inattendue s'est produite. L'op\xE9ration en cours a \xE9t\xE9 interrompue.");
  std::string vu;
  // The previous handler is kept and put back at the end, since this one writes into a local of
  // the test.
  auto precedente = a->DefinirGestionException(
      [&](std::exception_ptr e) { vu = TApplicationZem::TexteException(e); });
  a->GererException(std::make_exception_ptr(std::runtime_error("boum")));
  EXPECT_EQ(vu, "boum");
  a->DefinirGestionException(std::move(precedente));
}

// Both limits are inclusive and both must hold: 1024 by 720 is enough, but one pixel less in
// either direction is not.
TEST(Zem32, IdentityAndScreen) {
  TypeVersion v;
  Zem32::LireVersionProgramme(v);
  EXPECT_EQ(v.Nom.str(), "ZEM");
  EXPECT_EQ(v.Version, 12u);
  EXPECT_EQ(v.SousVersion, 0u);
  EXPECT_EQ(v.Release, 9u);
  EXPECT_EQ(v.SousRelease, 2u);
  EXPECT_EQ(Zem32::NomInstance(), "ZEM2006fr");
  EXPECT_TRUE(Zem32::EcranSuffisant(1024, 720));
  EXPECT_FALSE(Zem32::EcranSuffisant(1023, 720));
  EXPECT_FALSE(Zem32::EcranSuffisant(1024, 719));
  EXPECT_TRUE(Zem32::EcranSuffisant(1920, 1080));
}

}  // namespace
}  // namespace zem
