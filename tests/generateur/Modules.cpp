#include "support/ApplicationEcrans.h"
#include "support/Principal.h"

namespace zem::tests {

// Each test starts the generator's program itself, with the modules it is
// about.
std::vector<Modules::TModule> ModulesDuTest() {
  ApplicationEcrans();
  return {};
}

}  // namespace zem::tests
