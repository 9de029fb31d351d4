#include "print/framework/ParametresImpression.h"

#include <string>

#include "framework/Registre.h"

namespace zem::ParametresImpression {

namespace {

std::string Cle(std::int32_t numero) {
  std::string c = Registre::CheminCle();
  c += "Impression\\";
  c += std::to_string(numero);
  return c;
}

int Chiffre(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<TParametresImpression> Lire(std::int32_t numero) {
  TRegistre* r = Registre::Objet();
  if (!r) return std::nullopt;
  std::string texte;
  r->LireValeur(Cle(numero), "Parametres", texte);
  if (r->Erreur || texte.size() != 2 * TParametresImpression::Taille) return std::nullopt;
  TParametresImpression p;
  for (std::size_t i = 0; i < TParametresImpression::Taille; ++i) {
    const int h = Chiffre(texte[2 * i]), l = Chiffre(texte[2 * i + 1]);
    if (h < 0 || l < 0) return std::nullopt;
    p.Octets[i] = static_cast<std::uint8_t>(h * 16 + l);
  }
  return p;
}

bool Ecrire(std::int32_t numero, const TParametresImpression& parametres) {
  TRegistre* r = Registre::Objet();
  if (!r) return false;
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string texte;
  texte.reserve(2 * TParametresImpression::Taille);
  for (const std::uint8_t o : parametres.Octets) {
    texte += Hex[o >> 4];
    texte += Hex[o & 15];
  }
  r->EcrireValeur(Cle(numero), "Parametres", texte);
  return !r->Erreur;
}

}  // namespace zem::ParametresImpression
