#pragma once
// A base of the tests and the files of the national staff-and-services file
// they write, read into the program's own record kinds and transferred into
// the base as a run of a mode does.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "exchange/stsweb/ImportExport.h"
#include "store/ErreurStatut.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {

class FichierSTS : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The file of those parameters, nomenclatures and structure elements
  // (its groups around them), in ISO-8859-15.
  std::string Ecrire(const std::string& parametres, const std::string& nomenclatures = "",
                     const std::string& structure = "");
  // A new run of the mode over the program's kinds, the file read: the
  // reading's status.
  PErreurStatut Lire(std::uint8_t mode, const std::string& fichier);
  // The tables transferred into the base, the run's establishment current
  // first (the main one when none was chosen).
  PErreurStatut Transferer();
  // Read then transferred; the first status that is not empty.
  PErreurStatut Importer(std::uint8_t mode, const std::string& fichier);

  DossierTemporaire dossier_;
  std::unique_ptr<TImportExport> ie_;
};

}  // namespace zem::tests
