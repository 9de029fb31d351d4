// A reply of the SMS gateway, whatever its bytes, once unscrambled: never a
// crash or a hang; a reply is either read whole or changes nothing of the
// caller's list of messages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Environnement.h"
#include "publish/mail/ListeModules.h"
#include "publish/sms/GestionSMS.h"
#include "publish/sms/ListeModules.h"

namespace {

std::vector<zem::Modules::TModule> ModulesPasserelle() {
  std::vector<zem::Modules::TModule> modules = zem::ModulesMail();
  for (const auto& m : zem::ModulesSMS()) modules.push_back(m);
  return modules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace zem;
  const fuzz::TEntree entree(ModulesPasserelle());
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  GestionSMS::TFicheSMS fiche;
  if (!fiche.ChargerReponse(texte)) return 0;
  fiche.AnalyserReponse();
  GestionSMS::TypeTabSMS tableau(1);
  tableau[0].PNSMID = "avant";
  std::size_t position = 1;
  if (fiche.LireReponses(position, tableau)) {
    if (position != tableau.size()) fuzz::Echouer("the position follows the messages read", "");
  } else if (position != 1 || tableau.size() != 1) {
    fuzz::Echouer("a reply not understood changes nothing", "");
  }
  if (tableau[0].PNSMID != "avant") fuzz::Echouer("the messages before the position are kept", "");
  return 0;
}
