#include "bench/publish/FusionDuLycee.h"

#include <vector>

#include "model/relations/WinResponsablesEleve.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "store/Xi.h"

namespace zem::BancPublipostage {

bool PreparerEcole(const generateur::TTaille& taille, generateur::TBaseGeneree& base,
                   std::string& erreur) {
  if (!generateur::Generer(2026, taille, base, &erreur)) return false;
  WinResponsablesEleve::Unite().Parcourir(0, [] {
    TResponsablesEleve& r = *WinResponsablesEleve::Unite().Tampon();
    r.Responsable1Convoque = r.Responsable1 != 0;
    r.Responsable2Convoque = r.Responsable2 != 0;
    Xi::Modifier(WinResponsablesEleve::Unite().Handle());
    return false;
  });
  // The base's classes, kept for the source's walks.
  FournisseurListes() = {
      [] { return std::uint8_t{3}; },
      [classes = base.Classes](std::uint8_t genre, int partie, std::vector<std::uint32_t>& elements) {
        if (genre != 3) return false;
        elements = partie == 2 ? classes : std::vector<std::uint32_t>{};
        return true;
      },
      {}};
  return true;
}

}  // namespace zem::BancPublipostage
