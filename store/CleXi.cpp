#include "store/CleXi.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "framework/TexteLocale.h"

namespace zem::CleXi {

namespace {

enum Codage : std::uint32_t {
  kAucun = 0,
  kOctet,  // unsigned values of 1, 2, 4 or 8 bytes, one or an array
  kMot,
  kCardinal,
  kEntier,  // signed values
  kEntier64,
  kOctets,  // bytes as a memory comparison
  kTexte,   // a counted text in the French order, case ignored
  kTexteAvecMajuscules,
  kInverse = 0x100,  // the opposite order
  kTableau = 0x200,  // an array of the value over the key length
};

static_assert(kCardinal == CodageCardinal && kEntier == CodageEntier && kOctets == CodageOctets);

struct Connu {
  TComparateur comparateur;
  std::uint32_t codage;
};

using namespace Comparai;

constexpr Connu kConnus[] = {
    {ComparaisonCaracteres, kOctets},
    {ComparaisonCaracteresInverses, kOctets | kInverse},
    {ComparaisonStringAvecMajuscules, kTexteAvecMajuscules},
    {ComparaisonString, kTexte},
    {ComparaisonBooleens, kOctet},
    {ComparaisonTableauxBooleens, kOctets},
    {ComparaisonBooleensInverses, kOctet | kInverse},
    {ComparaisonTableauxBooleensInverses, kOctets | kInverse},
    {ComparaisonMots, kMot},
    {ComparaisonTableauxMots, kMot | kTableau},
    {ComparaisonMotsInverses, kMot | kInverse},
    {ComparaisonTableauxMotsInverses, kMot | kTableau | kInverse},
    {ComparaisonCardinaux, kCardinal},
    {ComparaisonTableauxCardinaux, kCardinal | kTableau},
    {ComparaisonCardinauxInverses, kCardinal | kInverse},
    {ComparaisonTableauxCardinauxInverses, kCardinal | kTableau | kInverse},
    {ComparaisonEntiers, kEntier},
    {ComparaisonTableauxEntiers, kEntier | kTableau},
    {ComparaisonEntiersInverses, kEntier | kInverse},
    {ComparaisonTableauxEntiersInverses, kEntier | kTableau | kInverse},
    {ComparaisonEntiersLongs, kEntier},
    {ComparaisonTableauxEntiersLongs, kEntier | kTableau},
    {ComparaisonEntiersLongsInverses, kEntier | kInverse},
    {ComparaisonTableauxEntiersLongsInverses, kEntier | kTableau | kInverse},
    {ComparaisonEntiers64, kEntier64},
    {ComparaisonEntiers64Inverses, kEntier64 | kInverse},
};

// Bytes written up to the room left, counted beyond it.
struct Sortie {
  std::uint8_t* octets;
  std::size_t place;
  std::size_t n = 0;
  void Ajouter(std::uint8_t o) {
    if (n < place) octets[n] = o;
    ++n;
  }
};

std::size_t Largeur(std::uint32_t type) {
  switch (type) {
    case kMot:
      return 2;
    case kCardinal:
    case kEntier:
      return 4;
    case kEntier64:
      return 8;
    default:
      return 1;
  }
}

// One value read little-endian, written big-endian with its sign bit turned
// over for signed types, so that unsigned byte order is the value order.
// (Each width read by a copy of its own size: a search encodes its key at
// every call.)
void EcrireValeur(std::uint32_t type, bool inverse, const std::uint8_t* p, Sortie& sortie) {
  std::uint64_t v = 0;
  std::size_t largeur = 1;
  switch (type) {
    case kMot: {
      std::uint16_t x;
      std::memcpy(&x, p, sizeof x);
      v = x;
      largeur = 2;
      break;
    }
    case kCardinal:
    case kEntier: {
      std::uint32_t x;
      std::memcpy(&x, p, sizeof x);
      v = type == kEntier ? x ^ 0x80000000u : x;
      largeur = 4;
      break;
    }
    case kEntier64:
      std::memcpy(&v, p, sizeof v);
      v ^= 0x8000000000000000u;
      largeur = 8;
      break;
    default:
      v = p[0];
      break;
  }
  if (inverse) v = ~v;
  if (sortie.n + largeur <= sortie.place) {
    for (std::size_t b = largeur; b-- > 0;)
      sortie.octets[sortie.n++] = static_cast<std::uint8_t>(v >> (8 * b));
    return;
  }
  for (std::size_t b = largeur; b-- > 0;) sortie.Ajouter(static_cast<std::uint8_t>(v >> (8 * b)));
}

}  // namespace

std::uint32_t CodageDe(TComparateur comparateur) {
  if (!comparateur) return kAucun;
  for (const Connu& c : kConnus)
    if (c.comparateur == comparateur) return c.codage;
  return kAucun;
}

std::size_t Encoder(std::uint32_t codage, const void* champ, std::uint32_t longueur,
                    std::uint8_t* sortie, std::size_t place) {
  const auto* p = static_cast<const std::uint8_t*>(champ);
  const std::uint32_t type = codage & 0xFF;
  const bool inverse = (codage & kInverse) != 0;
  Sortie s{sortie, place};
  switch (type) {
    case kAucun:
      return 0;
    case kTexte:
    case kTexteAvecMajuscules: {
      // The counted text as the comparator reads it: the length byte, then the characters.
      const std::string_view texte(reinterpret_cast<const char*>(p + 1), p[0]);
      // An empty text (a name left blank, as the group name of most links)
      // has one key, worked out once: the collators do not change.
      if (texte.empty()) {
        struct TCleVide {
          std::uint8_t octets[64];
          std::size_t n;
          explicit TCleVide(bool ignorerCasse)
              : n(CleTexteLocale(std::string_view(), ignorerCasse, octets, sizeof octets)) {}
        };
        static const TCleVide vides[2] = {TCleVide(true), TCleVide(false)};
        const TCleVide& vide = vides[type == kTexte ? 0 : 1];
        if (vide.n <= sizeof vide.octets) {
          // A caller asking the size alone gives no room.
          if (place != 0) std::memcpy(sortie, vide.octets, std::min(vide.n, place));
          return vide.n;
        }
      }
      return CleTexteLocale(texte, type == kTexte, sortie, place);
    }
    case kOctets:
      for (std::uint32_t i = 0; i < longueur; ++i)
        s.Ajouter(inverse ? static_cast<std::uint8_t>(~p[i]) : p[i]);
      return s.n;
    default: {
      const std::size_t largeur = Largeur(type);
      const std::size_t nombre = (codage & kTableau) ? longueur / largeur : 1;
      for (std::size_t i = 0; i < nombre; ++i) EcrireValeur(type, inverse, p + i * largeur, s);
      return s.n;
    }
  }
}

}  // namespace zem::CleXi
