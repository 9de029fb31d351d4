// The generator and the scrambling: known answers pin the scheme's constants,
// since every coded value the program writes depends on them.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Encryption.h"
#include "framework/NombreAleatoire.h"
#include "support/Octets.h"

namespace zem {
namespace {

using tests::Octets;

std::vector<std::uint16_t> Tirages(TEtatGraine& g, int n) {
  std::vector<std::uint16_t> r;
  for (int i = 0; i < n; ++i) r.push_back(g.Suivant());
  return r;
}

TEST(Graine, KnownDraws) {
  TEtatGraine g;  // the empty key
  EXPECT_EQ(Tirages(g, 8), (std::vector<std::uint16_t>{0x49da, 0x9c24, 0x37f7, 0x4ed0, 0x962a,
                                                       0x8813, 0x11a2, 0xbb7f}));
  g.Initialiser("Zem\xE9");
  EXPECT_EQ(Tirages(g, 8), (std::vector<std::uint16_t>{0xfcd4, 0x3160, 0x739d, 0xc5a8, 0xb374,
                                                       0xddc4, 0x9c57, 0x153d}));
  // Far enough for the counter to pass its limit and restart.
  g.Initialiser("k");
  std::uint32_t empreinte = 0;
  for (int i = 0; i < 70000; ++i) empreinte = empreinte * 31 + g.Suivant();
  EXPECT_EQ(empreinte, 0xfd23d6au);
}

TEST(Graine, ProcessWideEntryPoints) {
  TNombreAleatoire::Initialiser("");
  const std::uint16_t a = TNombreAleatoire::Aleatoire();
  EXPECT_EQ(a, 0x49da);
  EXPECT_EQ(TGraineFibonacci::Suivant(), 0x9c24);
  TGraineFibonacci::Initialiser("");
  EXPECT_EQ(TNombreAleatoire::Aleatoire(), 0x49da);
}

TEST(Encryption, KnownScramblings) {
  std::string zone = "Emploi du temps";
  TZoneEncryption("cl\xE9").Crypter(zone);
  EXPECT_EQ(zone, Octets({0x33, 0x39, 0x1C, 0xA3, 0xB5, 0xDE, 0xAD, 0x13, 0x88, 0x4A, 0xF0, 0x8C,
                          0x85, 0xB3, 0x75}));
  EXPECT_EQ(TEncryption::CrypterTexte(std::string("ABCD\0motdepasse\0\xFF", 17), 4),
            Octets({0x41, 0x42, 0x43, 0x44, 0x23, 0xBE, 0x18, 0x53, 0xF9, 0x25, 0x51, 0xA3, 0xE9,
                    0x35, 0x08, 0x4F, 0xE5}));
}

TEST(Encryption, OddZoneUsesTheLowByteOfItsDraw) {
  // Draws of the key "k": 0x4798, 0x881e, 0xa08f. Zeros show them as they are.
  std::string zone(5, '\0');
  TZoneEncryption("k").Crypter(zone);
  EXPECT_EQ(zone, Octets({0x98, 0x47, 0x1E, 0x88, 0x8F}));
}

TEST(Encryption, StreamScrambledInPlace) {
  std::stringstream flux(std::ios::in | std::ios::out | std::ios::binary);
  flux << Octets({0x00, 0x01, 0x02, 0x03, 0xFE, 0xFF, 0x10});
  flux.seekg(3);  // wherever it stands, the whole content is scrambled
  TZoneEncryption("Zone").Crypter(flux);
  EXPECT_EQ(flux.str(), Octets({0x99, 0x1D, 0xEC, 0x9B, 0xD2, 0x2F, 0x16}));
  TZoneEncryption("Zone").Crypter(flux);
  EXPECT_EQ(flux.str(), Octets({0x00, 0x01, 0x02, 0x03, 0xFE, 0xFF, 0x10}));

  std::stringstream vide(std::ios::in | std::ios::out | std::ios::binary);
  TZoneEncryption("Zone").Crypter(vide);
  EXPECT_EQ(vide.str(), "");
}

TEST(Encryption, ShortTextsAndEmptyZones) {
  struct Cas {
    std::string texte;
    int longueurCle;
  } cas[] = {{"", 4}, {"abc", 4}, {"abcd", 4}, {"", 0}, {"x", 7}};
  for (const Cas& c : cas) EXPECT_EQ(TEncryption::CrypterTexte(c.texte, c.longueurCle), c.texte);
  std::string vide;
  TZoneEncryption("cl\xE9").Crypter(vide);
  EXPECT_EQ(vide, "");
  // A negative key length keeps nothing: everything is scrambled under the empty key.
  std::string zone = "abc";
  TZoneEncryption("").Crypter(zone);
  EXPECT_EQ(TEncryption::CrypterTexte("abc", -2), zone);
}

TEST(Encryption, OwnInverseWhateverWasDrawnBefore) {
  std::mt19937 alea(1105);
  for (int essai = 0; essai < 200; ++essai) {
    std::string texte(alea() % 40, '\0');
    for (char& c : texte) c = static_cast<char>(alea() % 4 == 0 ? 0 : alea() % 256);
    const std::string une = TEncryption::CrypterTexte(texte, 4);
    // Draws in between, and another scrambling, change nothing.
    TNombreAleatoire::Initialiser("autre");
    for (int i = 0; i < static_cast<int>(alea() % 50); ++i) TNombreAleatoire::Aleatoire();
    TEncryption::CrypterTexte("une autre cl\xE9 et un texte", 6);
    EXPECT_EQ(TEncryption::CrypterTexte(texte, 4), une);
    EXPECT_EQ(TEncryption::CrypterTexte(une, 4), texte);
    if (texte.size() > 5) {
      EXPECT_NE(une.substr(4), texte.substr(4));
    }
  }
}

}  // namespace
}  // namespace zem
