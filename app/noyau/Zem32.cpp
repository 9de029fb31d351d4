/*
 * Fills the program's version, composes its instance name and tests a screen's size, both limits
 * included.
 */
#include "app/noyau/Zem32.h"

#include "framework/Format.h"

namespace zem::Zem32 {

void LireVersionProgramme(TypeVersion& version) {
  version = Version::Creer(NomProduit, 12, 0, 9, 2);
}

// Gives "ZEM2006fr" with the header's constants.
std::string NomInstance() { return Format("%s%s%s", NomProduit, AnneeProduit, CodeLangue); }

bool EcranSuffisant(int largeur, int hauteur) {
  return largeur >= LargeurEcranMin && hauteur >= HauteurEcranMin;
}

}  // namespace zem::Zem32
