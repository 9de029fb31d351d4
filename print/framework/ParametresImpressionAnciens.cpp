#include "print/framework/ParametresImpressionAnciens.h"

#include <cstdint>
#include <vector>

#include "framework/Crochets.h"
#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/WinPParm.h"
#include "print/framework/vclprint.h"

namespace zem::ParametresImpressionAnciens {
namespace {

using Version::EstAnterieure;

// Passes over n bytes; false when the stream ends first.
bool Sauter(std::istream& flux, std::streamsize n) {
  flux.ignore(n);
  return flux.gcount() == n;
}

// A block read as it is into the settings that `appliquer` fills; false
// (nothing changed) when the stream ends first.
template <class F>
bool LireBloc(std::istream& flux, std::uint32_t taille, F appliquer) {
  std::vector<std::uint8_t> octets(taille, 0);
  flux.read(reinterpret_cast<char*>(octets.data()), taille);
  if (static_cast<std::uint32_t>(flux.gcount()) != taille) return false;
  appliquer(octets.data());
  return true;
}

// The web publication's block when its owner is not in the program: its
// bytes passed over at the size of the file's version.
bool SauterParametresHTML(std::istream& flux, const TypeVersion& v) {
  if (EstAnterieure(v, {8, 0, 0, 0})) return true;
  return Sauter(flux, EstAnterieure(v, {8, 5, 0, 5})   ? 3528
                      : EstAnterieure(v, {9, 0, 0, 0}) ? 3540
                                                       : 3580);
}

// The print windows' blocks after the first one and the web publication's,
// in the file's order: read into their settings, or passed over.
bool LireBlocsSuivants(std::istream& flux, const TypeVersion& v) {
  if (!ParametresPlannings::LireParametresPlanningsAncienFormat(flux, v)) return false;
  if (!Sauter(flux, 8792)) return false;
  if (!LireBloc(flux, ParametresPlanningsParticuliers::TailleBloc,
                ParametresPlanningsParticuliers::DepuisOctets))
    return false;
  if (EstAnterieure(v, {9, 0, 2}) && !Sauter(flux, 3992)) return false;
  if (!LireBloc(flux, ParametresConseilsPlannings::TailleBloc,
                ParametresConseilsPlannings::DepuisOctets))
    return false;
  if (!LireBloc(flux, ParametresClassesLibres::TailleBloc, [](const std::uint8_t* o) {
        ParametresClassesLibres::Decoder({o, ParametresClassesLibres::TailleBloc},
                                         ParametresClassesLibres::Parametres);
      }))
    return false;
  for (std::streamsize n : {1604, 800, 1632, 1056, 6176})
    if (!Sauter(flux, n)) return false;
  if (v.Version > 6)
    for (std::streamsize n : {3160, 2372})
      if (!Sauter(flux, n)) return false;
  return true;
}

}  // namespace

bool Lire(std::istream& flux, const WinOldFichier::TEnteteImpression& entete) {
  const TypeVersion& v = entete.Version;
  // Seven single-byte options of the former version's list prints, which
  // no window of this one keeps.
  if (!Sauter(flux, 7)) return false;
  if (!WinPParm::LireParametresImpressionAncienFormat(flux, v)) return false;
  if (!(Services.LireParametresHTML ? Services.LireParametresHTML(flux, v)
                                    : SauterParametresHTML(flux, v)))
    return false;
  if (!LireBlocsSuivants(flux, v)) return false;
  // Without the table's owner, what follows it cannot be found.
  if (!Services.LireTableParametres) return true;
  if (!Services.LireTableParametres(flux, v)) return false;
  if (!ZemPrinter().LireModesAncienFormat(flux, entete.NombreModesImprimante)) return false;
  return !Services.LireOptionsApercu || Services.LireOptionsApercu(flux, v);
}

void Initialiser() {
  // The owners above give their readers when they start, after this unit.
  Services = {};
  Crochets::Declarer("ParametresImpressionAnciens::Services", "zem_print_pages", Services,
                     {ZEM_CROCHET(TServices, LireParametresHTML, "ParametresHTML"),
                      ZEM_CROCHET(TServices, LireTableParametres, "WinImpression"),
                      ZEM_CROCHET(TServices, LireOptionsApercu, "VclPrevi")});
  WinOldFichier::Services.LireParametresImpressionAnciens = &Lire;
}

void Finaliser() { WinOldFichier::Services.LireParametresImpressionAnciens = nullptr; }

}  // namespace zem::ParametresImpressionAnciens
