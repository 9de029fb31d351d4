#include "framework/Encryption.h"

#include <iostream>
#include <iterator>

#include "framework/NombreAleatoire.h"

namespace zem {

void TZoneEncryption::Crypter(std::string& octets) const {
  TEtatGraine graine;
  graine.Initialiser(Cle);
  const std::size_t n = octets.size();
  for (std::size_t i = 0; i < n; i += 2) {
    const std::uint16_t tirage = graine.Suivant();
    octets[i] = static_cast<char>(static_cast<unsigned char>(octets[i]) ^ (tirage & 0xFF));
    if (i + 1 < n)
      octets[i + 1] = static_cast<char>(static_cast<unsigned char>(octets[i + 1]) ^ (tirage >> 8));
  }
}

void TZoneEncryption::Crypter(std::iostream& flux) const {
  flux.clear();
  flux.seekg(0);
  std::string octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  Crypter(octets);
  flux.clear();
  flux.seekp(0);
  flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  flux.flush();
}

std::string TEncryption::CrypterTexte(std::string_view texte, int longueurCle) {
  const std::size_t l = longueurCle < 0 ? 0 : static_cast<std::size_t>(longueurCle);
  if (texte.size() <= l) return std::string(texte);
  std::string reste(texte.substr(l));
  TZoneEncryption(std::string(texte.substr(0, l))).Crypter(reste);
  return std::string(texte.substr(0, l)) + reste;
}

}  // namespace zem
