/*
 * Completes the generated school for the list prints: the base class starts the application,
 * modules and base, then this constructor sets the state that needs them.
 */
#include "bench/print/LyceeListes.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "ui/lists/WinColon.h"

namespace zem::banc {

TLyceeListes::TLyceeListes(std::vector<Modules::TModule> modules, const generateur::TTaille& taille,
                           std::uint8_t groupe)
    : TEcoleGeneree(std::move(modules), taille) {
  WinAffichage::GroupeDeTravailCourant = groupe;
  // A table already there is kept.
  if (!WinColon::Table()) WinColon::CreerTableColonnes(true);
  WinImpListeColonneImpression::Initialiser();
}

}  // namespace zem::banc
