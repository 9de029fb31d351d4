#pragma once
// A server of the tests written in Python, run on loopback for the life of
// the object: it prints its port on its first line and serves until its
// standard input closes; a server that does not stop within five seconds is
// killed.

#include <sys/types.h>

#include <string>
#include <vector>

namespace zem::tests {

class TServeurPython {
 public:
  // The script and its arguments.
  explicit TServeurPython(const std::vector<std::string>& arguments);
  ~TServeurPython();
  TServeurPython(const TServeurPython&) = delete;
  TServeurPython& operator=(const TServeurPython&) = delete;

  // Empty when the server did not start.
  const std::string& Port() const { return port_; }

 private:
  pid_t pid_ = 0;
  int entree_ = -1;
  std::string port_;
};

}  // namespace zem::tests
