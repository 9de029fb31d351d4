#pragma once
// Scrambling of data by exclusive or with the generator's stream under a key.
// The generator is seeded afresh with the key for each scrambling, so the
// result never depends on earlier draws, and scrambling twice with the same key
// gives back the data it started from.
//
// The data are taken as 16-bit little-endian words, word i combined with draw
// i; an odd last byte is combined with the low byte of its draw.

#include <iosfwd>
#include <string>
#include <string_view>

#include "framework/ObjetInterfacable.h"

namespace zem {

class TZoneEncryption : public TObject {
 public:
  explicit TZoneEncryption(std::string cle) : Cle(std::move(cle)) {}
  const char* NomClasse() const override { return "TZoneEncryption"; }

  // Scrambles the bytes in place; their number does not change.
  void Crypter(std::string& octets) const;
  // Scrambles, in place, the whole content of a stream from its start.
  void Crypter(std::iostream& flux) const;

  std::string Cle;
};

class TEncryption {
 public:
  TEncryption() = delete;
  // The text with its first longueurCle characters kept and the rest
  // scrambled under them (all of it kept when the text is no longer).
  static std::string CrypterTexte(std::string_view texte, int longueurCle);
};

}  // namespace zem
