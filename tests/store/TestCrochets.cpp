// The service hooks at the start of a test program: a hook that a started
// module installs, found at its default once the modules have started, is
// reported and fails the program.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "framework/Crochets.h"

namespace zem {
namespace {

TEST(Crochets, TheProgramStartsWithItsHooksInstalled) {
  EXPECT_TRUE(Crochets::NonInstalles().empty());
}

// This program run again, the automatic save's hook uninstalled before its
// tests: the start-up names it, and the program fails.
TEST(Crochets, AHookUninstalledIsReportedAtStartUp) {
  char chemin[4096];
  const ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
  ASSERT_GT(n, 0);
  chemin[n] = '\0';
  const std::string commande =
      "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX -u GTEST_OUTPUT "
      "ZEM_CROCHET_DESINSTALLE='WinFichier::Services.SuspendreMinuteries' '" +
      std::string(chemin) + "' --gtest_filter=Crochets.TheProgramStartsWithItsHooksInstalled 2>&1";
  FILE* flux = popen(commande.c_str(), "r");
  ASSERT_NE(flux, nullptr);
  std::string sortie;
  char bloc[4096];
  while (const std::size_t lus = std::fread(bloc, 1, sizeof bloc, flux)) sortie.append(bloc, lus);
  const int statut = pclose(flux);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) != 0) << sortie;
  EXPECT_NE(sortie.find("A hook is left at its default once the modules have started: "
                        "WinFichier::Services.SuspendreMinuteries (zem_store), installed by "
                        "WinArchivageEtSauvegarde"),
            std::string::npos)
      << sortie;
}

}  // namespace
}  // namespace zem
