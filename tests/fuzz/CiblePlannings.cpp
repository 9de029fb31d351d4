// The block of the planning print settings as a base's settings file holds
// it, whatever its bytes: the first byte chooses the file's version, the rest
// is the block with its length. Never a crash or a hang; a block out of its
// bounds is given its defaults as the opening of a base does; the block is
// written, and that block read back gives the same bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Environnement.h"
#include "framework/Version.h"
#include "print/framework/ParametresPlannings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace zem;
  namespace PP = ParametresPlannings;
  const fuzz::TEntree entree;
  fuzz::NouvelleBase();
  if (taille == 0) return 0;
  // The versions at which the block's length changes, and one after them.
  static const std::array<TypeVersion, 5> versions = {
      Version::Creer("ZEM", 10, 0, 3, 0), Version::Creer("ZEM", 10, 0, 4, 0),
      Version::Creer("ZEM", 11, 0, 2, 0), Version::Creer("ZEM", 11, 0, 2, 1),
      Version::Creer("ZEM", 12, 0, 0, 0)};
  const TypeVersion& version = versions[donnees[0] % versions.size()];
  std::istringstream flux(std::string(reinterpret_cast<const char*>(donnees) + 1, taille - 1));
  (void)PP::LireParametresPlannings(&flux, version);  // a short block keeps the defaults
  if (PP::ParametresPlanningsIncorrects()) PP::InitialiserParametresPlannings(false);
  if (PP::ParametresPlanningsIncorrects()) fuzz::Echouer("the defaults are within their bounds");
  std::ostringstream premier;
  if (!PP::EcrireParametresPlannings(&premier)) fuzz::Echouer("the block read is written");
  std::istringstream relu(premier.str());
  if (!PP::LireParametresPlannings(&relu, Version::Creer("ZEM", 12, 0, 0, 0)))
    fuzz::Echouer("the block written is read whole");
  if (PP::ParametresPlanningsIncorrects()) fuzz::Echouer("the block read back is within its bounds");
  std::ostringstream second;
  PP::EcrireParametresPlannings(&second);
  if (second.str() != premier.str()) fuzz::Echouer("the block read back is written as it was");
  PP::InitialiserParametresPlannings(false);
  return 0;
}
