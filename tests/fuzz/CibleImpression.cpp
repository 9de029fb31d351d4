// The block of the timetable print settings as a settings file or an old
// base's print file holds it, whatever its bytes: the first byte chooses the
// file and its version, the rest is the block. Never a crash or a hang; a
// block read is written, and that block read back gives the same bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Environnement.h"
#include "framework/Version.h"
#include "print/framework/WinPParm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace zem;
  const fuzz::TEntree entree;
  fuzz::NouvelleBase();
  if (taille == 0) return 0;
  // The versions at which the block's length changes, and one after them.
  static const std::array<TypeVersion, 12> versions = {
      Version::Creer("ZEM", 6, 0, 0, 0),  Version::Creer("ZEM", 6, 1, 1, 0),
      Version::Creer("ZEM", 7, 0, 0, 0),  Version::Creer("ZEM", 8, 0, 0, 0),
      Version::Creer("ZEM", 8, 5, 0, 5),  Version::Creer("ZEM", 9, 0, 0, 0),
      Version::Creer("ZEM", 10, 0, 2, 0), Version::Creer("ZEM", 10, 0, 3, 0),
      Version::Creer("ZEM", 10, 0, 4, 0), Version::Creer("ZEM", 11, 0, 0, 0),
      Version::Creer("ZEM", 11, 0, 2, 1), Version::Creer("ZEM", 12, 0, 0, 0)};
  const TypeVersion& version = versions[(donnees[0] & 0x7F) % versions.size()];
  const bool ancien = (donnees[0] & 0x80) != 0;
  std::istringstream flux(std::string(reinterpret_cast<const char*>(donnees) + 1, taille - 1));
  const bool lu = ancien ? WinPParm::LireParametresImpressionAncienFormat(flux, version)
                         : WinPParm::LireParametresImpression(&flux, version);
  (void)lu;  // a short block gives the defaults, which are written as well
  WinPParm::ParametresImpressionIncorrects();
  std::ostringstream premier;
  if (!WinPParm::EcrireParametresImpression(&premier)) fuzz::Echouer("the block read is written");
  std::istringstream relu(premier.str());
  if (!WinPParm::LireParametresImpression(&relu, Version::Creer("ZEM", 12, 0, 0, 0)))
    fuzz::Echouer("the block written is read whole");
  std::ostringstream second;
  WinPParm::EcrireParametresImpression(&second);
  if (second.str() != premier.str()) fuzz::Echouer("the block read back is written as it was");
  return 0;
}
