/*
 * Turns bytes into pairs of hexadecimal digits and back; the reading side checks the whole text
 * before it converts anything.
 */
#include "ui/skin/XeHexa.h"

namespace zem::XeHexa {

namespace {

constexpr char Chiffres[] = "0123456789ABCDEF";

int ValeurChiffre(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The high four bits come first: 79 is 4 x 16 + 15, so "4F".
std::string OctetEnHexa(std::uint8_t Octet) { return {Chiffres[Octet >> 4], Chiffres[Octet & 15]}; }

std::string TexteEnHexa(const std::string& Texte) {
  std::string hexa;
  hexa.reserve(Texte.size() * 2);
  for (char c : Texte) hexa += OctetEnHexa(static_cast<std::uint8_t>(c));
  return hexa;
}

bool HexaEnTexte(const std::string& Hexa, std::string& Texte) {
  Texte.clear();
  // This check guarantees an even length and valid digits, so i + 1 stays in range below.
  if (!EstTexteHexa(Hexa)) return false;
  for (std::size_t i = 0; i < Hexa.size(); i += 2)
    Texte += static_cast<char>(ValeurChiffre(Hexa[i]) * 16 + ValeurChiffre(Hexa[i + 1]));
  return true;
}

bool EstTexteHexa(const std::string& Texte) {
  if (Texte.size() % 2 != 0) return false;
  for (char c : Texte)
    if (ValeurChiffre(c) < 0) return false;
  return true;
}

}  // namespace zem::XeHexa
