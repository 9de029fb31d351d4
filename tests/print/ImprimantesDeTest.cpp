/*
 * Replaces the system's printers with three test drivers that write to memory, and finds a
 * printer's index by exact name.
 */
#include "print/ImprimantesDeTest.h"

namespace zem::tests {

void InstallerImprimantesDeTest(const std::string& parDefaut) {
  // A printer object afresh, as at start-up.
  vclprint::Finaliser();
  vclprint::Initialiser();
  // Each call builds new drivers, so their travaux counts restart at zero; parDefaut is copied
  // because the lambda outlives this function.
  vclprint::Services.ImprimantesSysteme = [parDefaut] {
    vclprint::TImprimantesSysteme s;
    s.Pilotes.push_back(std::make_shared<TPiloteDeTest>("Laser", true, 8));
    s.Pilotes.push_back(std::make_shared<TPiloteDeTest>("Jet", true));
    s.Pilotes.push_back(std::make_shared<TPiloteDeTest>("Sans mode", false));
    s.ParDefaut = parDefaut;
    return s;
  };
}

int IndiceImprimante(const std::string& nom) {
  const auto& noms = ZemPrinter().GetPrinters();
  for (std::size_t i = 0; i < noms.size(); ++i)
    if (noms[i] == nom) return static_cast<int>(i);
  return -1;
}

}  // namespace zem::tests
