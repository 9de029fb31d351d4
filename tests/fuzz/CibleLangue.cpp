// A language file, whatever its bytes, loaded over the program's French
// texts: never a crash or a hang; every text it gives for a key the
// program knows asks for no argument other than those the French text is
// given (so that formatting it cannot go wrong), and the French texts come
// back whole.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "Environnement.h"
#include "framework/Traduction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace zem;
  const fuzz::TEntree entree;
  std::map<std::string, std::string> francais;
  for (const std::string& cle : Traduction::Cles()) francais[cle] = Traduction::Traduire(cle);
  const std::string fichier = fuzz::EcrireFichier("langue.txt", donnees, taille);
  Traduction::ChargerLangue(fichier);
  for (const auto& [cle, texte] : francais) {
    const std::string traduit = Traduction::Traduire(cle);
    if (traduit != texte && !Traduction::FormatsCompatibles(texte, traduit))
      fuzz::Echouer("a text loaded asks for the arguments of the French text only", cle);
  }
  Traduction::RevenirAuFrancais();
  for (const auto& [cle, texte] : francais)
    if (Traduction::Traduire(cle) != texte) fuzz::Echouer("the French texts come back", cle);
  return 0;
}
