// Work under wait windows, the message pump and its hooks, and the single
// instance of the program.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patienc2.h"
#include "framework/noyau/Patienc3.h"
#include "framework/noyau/Patience.h"

namespace zem {
namespace {

// Work is run under the default and installed wait procedures, then in a loop driving a wait
// window, and the tests check the order of steps, the bounds of the progress value and the cleanup
// after exceptions. The message pump's hooks and the instance locks are tested the same way, the
// locks also from a forked process. Procedures and locks are shared by the whole process, so a
// test that installs a procedure keeps the previous one and puts it back, and the lock test
// releases what it took.
TEST(Patience, DefaultsRunTheWorkAtOnceInEveryShape) {
  std::vector<std::string> fait;
  Patience::ExecuterEnPatientant("m", [&] { fait.push_back("simple"); });
  int donnee = 7;
  Patience::ExecuterEnPatientantDonnee(
      "m", [](void* d) { *static_cast<int*>(d) += 1; }, &donnee);
  Patience::ExecuterEnPatientantParametre(
      "m", [&](std::int32_t p) { fait.push_back(std::to_string(p)); }, 42);
  Patienc2::ExecuterAvecPatience("m", [&] { fait.push_back("p2"); });
  Patienc2::ExecuterAvecPatienceDonnee(
      "m", [](void* d) { *static_cast<int*>(d) *= 10; }, &donnee);
  Patienc2::ExecuterMethodeAvecPatience("m", [&] { fait.push_back("methode"); });
  Patienc2::ExecuterMethodeAvecPatienceValeur(
      "m", 5, [&](std::int32_t v) { fait.push_back("v" + std::to_string(v)); });
  // Both calls add to one counter: the count of 3 gives the three turns, and the loop given 0 adds
  // none.
  int tours = 0;
  Patienc3::ExecuterAvecCompteur(3, "m", [&] { ++tours; });
  Patienc3::ExecuterBoucleAvecPatience(
      "m", [&] { ++tours; }, 0);
  EXPECT_EQ(fait, (std::vector<std::string>{"simple", "42", "p2", "methode", "v5"}));
  // The two data calls work on the same integer in order: 7 + 1 = 8, then 8 * 10 = 80. The reverse
  // order would give 71.
  EXPECT_EQ(donnee, 80);
  EXPECT_EQ(tours, 3);
}

TEST(Patience, InstalledProcedureShowsTheMessageAndExceptionsPassThrough) {
  std::vector<std::string> journal;
  auto precedente =
      Patience::DefinirProcPatience([&](const std::string& m, const Patience::TProcedure& travail) {
        journal.push_back("montrer " + m);
        // A local destructor logs the hiding, because the work throws and a statement placed after
        // travail() would not be reached.
        struct Masquer {
          std::vector<std::string>& j;
          ~Masquer() { j.push_back("masquer"); }
        } masquer{journal};
        EXPECT_TRUE(Patience::TraitementEnCours());
        travail();
      });
  EXPECT_FALSE(Patience::TraitementEnCours());
  EXPECT_THROW(Patience::ExecuterEnPatientant("Calcul", [] { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"montrer Calcul", "masquer"}));
  // The running flag, true inside the procedure, must be down again although the work left by an
  // exception.
  EXPECT_FALSE(Patience::TraitementEnCours());
  Patience::DefinirProcPatience(std::move(precedente));
}

TEST(Patience, DisplayGuardHidesTheWindowOnEveryPath) {
  tests::PatiencesScriptees patiences;
  auto fenetre = Patience::CreerFenetrePatience("Long", {XePOAvecInterruption});
  try {
    // The guard lives inside the try block, so unwinding destroys it before the handler is
    // entered. The window itself is declared outside and outlives it.
    TAffichagePatience affichage(*fenetre);
    EXPECT_TRUE(patiences.Fenetres()[0]->Visible);
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  ASSERT_EQ(patiences.Fenetres().size(), 1u);
  EXPECT_FALSE(patiences.Fenetres()[0]->Visible);
  EXPECT_TRUE(patiences.Fenetres()[0]->Options.Contient(XePOAvecInterruption));
}

TEST(Patience, LongLoopStopsWhenInterrupted) {
  tests::PatiencesScriptees patiences;
  patiences.InterrompreApres(4);
  int pompages = 0;
  auto precedent = Noyau::DefinirTraitementMessages([&] { ++pompages; });
  auto fenetre = Patience::CreerFenetrePatience("Long", {XePOAvecInterruption});
  fenetre->SetValeurMax(100);
  int etapes = 0;
  {
    TAffichagePatience affichage(*fenetre);
    for (int i = 0; i < 100; ++i) {
      // Messages are pumped before the interruption is tested, so the turn that stops still counts
      // as a pumping: turns 1 to 3 pump, count and advance, turn 4 pumps and breaks. That gives 4
      // pumpings, 3 steps and a value of 3.
      Noyau::TraiterMessages();
      if (fenetre->EstInterrompu()) break;
      ++etapes;
      fenetre->Avancer(1);
    }
  }
  EXPECT_EQ(etapes, 3);
  EXPECT_EQ(pompages, 4);
  EXPECT_EQ(fenetre->Valeur(), 3);
  Noyau::DefinirTraitementMessages(std::move(precedent));
}

TEST(Patience, ValuesStayWithinTheBounds) {
  Patience::TFenetrePatienceSansEcran f;
  f.SetValeurMin(10);
  f.SetValeurMax(20);
  // The value was not set, so raising the minimum must have brought it up to 10. After that 10 +
  // 25 is held at 20, the large negative step falls back to 10, and lowering the maximum to 12
  // pulls 15 down with it.
  EXPECT_EQ(f.Valeur(), 10);
  f.Avancer(25);
  EXPECT_EQ(f.Valeur(), 20);
  f.Avancer(-2147483647);
  EXPECT_EQ(f.Valeur(), 10);
  f.SetValeur(15);
  f.SetValeurMax(12);
  EXPECT_EQ(f.Valeur(), 12);
}

TEST(Noyau, HooksSurroundTheProcessingEvenWhenItRaises) {
  std::vector<std::string> ordre;
  auto a = Noyau::DefinirAvantTraiterMessages([&] { ordre.push_back("avant"); });
  auto t = Noyau::DefinirTraitementMessages([&] { ordre.push_back("messages"); });
  auto p = Noyau::DefinirApresTraiterMessages([&] { ordre.push_back("après"); });
  Noyau::TraiterMessages();
  EXPECT_EQ(ordre, (std::vector<std::string>{"avant", "messages", "après"}));
  ordre.clear();
  // Only the middle procedure is replaced. The one returned here is dropped on purpose of the
  // restore below: t already holds the procedure found at the start.
  Noyau::DefinirTraitementMessages([&] {
    ordre.push_back("messages");
    throw std::runtime_error("handler");
  });
  EXPECT_THROW(Noyau::TraiterMessages(), std::runtime_error);
  // The hook after the processing has run although the exception still reaches the caller.
  EXPECT_EQ(ordre, (std::vector<std::string>{"avant", "messages", "après"}));
  Noyau::DefinirAvantTraiterMessages(std::move(a));
  Noyau::DefinirTraitementMessages(std::move(t));
  Noyau::DefinirApresTraiterMessages(std::move(p));
  Noyau::TraiterMessages();  // nothing installed: nothing happens
}

TEST(Noyau, SecondInstanceIsRefused) {
  tests::DossierTemporaire dossier;
  Noyau::DefinirDossierVerrous(dossier.chemin().string());
  EXPECT_FALSE(Noyau::InstanceDejaLancee("ZEM2006fr"));
  // Asking also takes the name, so the second request is refused even within one process, while
  // another name stays free.
  EXPECT_TRUE(Noyau::InstanceDejaLancee("ZEM2006fr"));
  EXPECT_FALSE(Noyau::InstanceDejaLancee("ZEM2006en"));

  // Another process sees this one running.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Noyau::LibererInstances();  // the child's copies of the locks are not its own
    // _exit ends the child without running the destructors of this test or the exit handlers
    // inherited from the parent. Status 1 means the name was refused, which also shows that the
    // child's release left the parent's lock in place.
    _exit(Noyau::InstanceDejaLancee("ZEM2006fr") ? 1 : 0);
  }
  int statut = 0;
  // The parent keeps its lock until the child has ended; releasing it earlier would let the child
  // take the name.
  waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 1);

  Noyau::LibererInstances();
  // Once released, the same name can be taken again.
  EXPECT_FALSE(Noyau::InstanceDejaLancee("ZEM2006fr"));
  Noyau::LibererInstances();

  // A name never leaves the lock folder.
  EXPECT_FALSE(Noyau::InstanceDejaLancee("../../évadé"));
  for (const auto& e : std::filesystem::directory_iterator(dossier.chemin()))
    EXPECT_EQ(e.path().parent_path(), dossier.chemin());
  Noyau::LibererInstances();
  Noyau::DefinirDossierVerrous("");
}

}  // namespace
}  // namespace zem
