#pragma once
// What a computation gives when run in a child process, to compare with
// what it gives here: the same base must give the same result on any run.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace zem::tests {

// The text the computation answers in a forked child; empty, with `reussi`
// false, when the child failed.
inline std::string DansUnAutreProcessus(const std::function<std::string()>& calcul, bool& reussi) {
  reussi = false;
  int tube[2];
  if (pipe(tube) != 0) return {};
  const pid_t enfant = fork();
  if (enfant < 0) return {};
  if (enfant == 0) {
    close(tube[0]);
    const std::string la = calcul();
    const ssize_t n = write(tube[1], la.data(), la.size());
    close(tube[1]);
    _exit(n == static_cast<ssize_t>(la.size()) ? 0 : 1);
  }
  close(tube[1]);
  std::string la;
  char tampon[4096];
  for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;) la.append(tampon, static_cast<std::size_t>(n));
  close(tube[0]);
  int statut = 0;
  waitpid(enfant, &statut, 0);
  reussi = WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
  return la;
}

}  // namespace zem::tests
