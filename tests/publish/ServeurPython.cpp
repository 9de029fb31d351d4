/*
 * Runs a Python script as a child process tied to the test by two pipes. The constructor keeps the
 * writing end of the child's standard input and reads its output up to the first newline as the
 * port. The destructor closes that input, the signal to stop, then reaps the child.
 */
#include "ServeurPython.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace zem::tests {

TServeurPython::TServeurPython(const std::vector<std::string>& arguments) {
  int entree[2], sortie[2];
  if (pipe(entree) != 0) return;
  if (pipe(sortie) != 0) {
    close(entree[0]);
    close(entree[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, entree[0], 0);
  posix_spawn_file_actions_adddup2(&actions, sortie[1], 1);
  posix_spawn_file_actions_addclose(&actions, entree[1]);
  posix_spawn_file_actions_addclose(&actions, sortie[0]);
  // The system's interpreter, where the servers' modules are installed.
  std::vector<std::string> args = {"/usr/bin/python3"};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, "/usr/bin/python3", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
  posix_spawn_file_actions_destroy(&actions);
  close(entree[0]);
  // If this copy stayed open, the read below would wait for ever on a child that ended without
  // printing a newline. Once it is closed, the read meets end of file.
  close(sortie[1]);
  entree_ = entree[1];
  char ch;
  while (read(sortie[0], &ch, 1) == 1 && ch != '\n') port_ += ch;
  close(sortie[0]);
}

TServeurPython::~TServeurPython() {
  if (entree_ >= 0) close(entree_);
  if (pid_ <= 0) return;
  int statut = 0;
  for (int i = 0; i < 50 && waitpid(pid_, &statut, WNOHANG) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (waitpid(pid_, &statut, WNOHANG) == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &statut, 0);
  }
}

}  // namespace zem::tests
