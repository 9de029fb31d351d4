/*
 * Generates a school from a fixed seed, adds formations to it when PourLesComptes is set, gives
 * its establishment an identity and writes the GEP folder from it; the first step that fails
 * throws, and the following ones are not run.
 */
#include "bench/exchange/LyceeGepBanc.h"

#include <stdexcept>

#include "bench/support/TailleBanc.h"
#include "tests/generateur/DossierGep.h"

namespace zem::Banc {

void EcrireLyceeGep(const std::string& dossier, generateur::TBaseGeneree& base) {
  std::string erreur;
  if (!generateur::Generer(7, Taille(generateur::Lycee(), generateur::College()), base, &erreur) ||
      (PourLesComptes && !generateur::AjouterFormations(base, &erreur)))
    throw std::runtime_error("the lycée was not generated: " + erreur);
  if (!generateur::DonnerIdentiteEtablissement(true)) throw std::runtime_error("no identity");
  if (!generateur::EcrireDossierGep(dossier, base, nullptr, &erreur))
    throw std::runtime_error("the folder was not written: " + erreur);
}

}  // namespace zem::Banc
