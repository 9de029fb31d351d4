/*
 * Gives a test its own temporary folder, deleted with its contents on destruction, and locates the
 * test data.
 */
#include "support/DossierTemporaire.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zem::tests {

DossierTemporaire::DossierTemporaire() {
  std::string modele = (std::filesystem::temp_directory_path() / "zem-test-XXXXXX").string();
  // mkdtemp writes the real name over the X's in modele.
  if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp failed");
  chemin_ = modele;
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code ec;
  // Without owner rights on the folder, remove_all could not empty it.
  std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(chemin_, ec);
}

std::filesystem::path DossierDonnees() {
  const char* d = std::getenv("ZEM_TEST_DATA");
  return d ? std::filesystem::path(d) : std::filesystem::path("tests/data");
}

}  // namespace zem::tests
