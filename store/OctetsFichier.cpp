/*
 * Moves record fields between memory and file layouts as directed by a list of codecs.
 * DecoderChamps and EncoderChamps walk the list, and Decoder and Encoder handle one codec, element
 * by element. Integers pass through a 64-bit value, which lets the two sides differ in width;
 * texts and raw bytes are copied directly. The copying code does not check offsets or widths, so a
 * layout must first satisfy Verifier for the sizes of both records.
 */
#include "store/OctetsFichier.h"

#include <bit>
#include <utility>
#include <vector>

#include "framework/Format.h"

namespace zem::OctetsFichier {

namespace {

// An integer of the memory record: host order, 1, 2, 4 or 8 bytes.
std::uint64_t LireMemoire(const std::uint8_t* m, std::uint32_t n, bool signe) {
  switch (n) {
    case 1: {
      std::uint8_t v;
      std::memcpy(&v, m, 1);
      // The signed cast spreads the sign over 64 bits: byte 0xFE gives -2 when signed and 254 when
      // not. The wider cases do the same.
      return signe ? static_cast<std::uint64_t>(static_cast<std::int8_t>(v)) : v;
    }
    case 2: {
      std::uint16_t v;
      std::memcpy(&v, m, 2);
      return signe ? static_cast<std::uint64_t>(static_cast<std::int16_t>(v)) : v;
    }
    case 4: {
      std::uint32_t v;
      std::memcpy(&v, m, 4);
      return signe ? static_cast<std::uint64_t>(static_cast<std::int32_t>(v)) : v;
    }
    case 8: {
      std::uint64_t v;
      std::memcpy(&v, m, 8);
      return v;
    }
    default:
      return 0;
  }
}

// Keeps the low bytes only: 300 written to one byte leaves 44. A width other than 1, 2, 4 or 8
// leaves the memory untouched.
void EcrireMemoire(std::uint8_t* m, std::uint32_t n, std::uint64_t v) {
  switch (n) {
    case 1: {
      const auto x = static_cast<std::uint8_t>(v);
      std::memcpy(m, &x, 1);
      break;
    }
    case 2: {
      const auto x = static_cast<std::uint16_t>(v);
      std::memcpy(m, &x, 2);
      break;
    }
    case 4: {
      const auto x = static_cast<std::uint32_t>(v);
      std::memcpy(m, &x, 4);
      break;
    }
    case 8:
      std::memcpy(m, &v, 8);
      break;
    default:
      break;
  }
}

bool NonNul(const std::uint8_t* p, std::uint32_t n) {
  for (std::uint32_t i = 0; i < n; ++i)
    if (p[i] != 0) return true;
  return false;
}

// Bytes copied as they stand hold the host's order: the files are
// little-endian, so such a copy is right only on a little-endian host.
void CopierBrut(std::uint8_t* vers, const std::uint8_t* de, std::size_t n) {
  static_assert(std::endian::native == std::endian::little,
                "the file layouts copy raw bytes of a little-endian host");
  if (n != 0) std::memcpy(vers, de, n);
}

// A counted text from one capacity to another: the length cut to both.
void CopierChaine(std::uint8_t* vers, std::uint32_t tailleVers, const std::uint8_t* de,
                  std::uint32_t tailleDe, bool viderLeReste) {
  // A size of zero has no room for the length byte, and the subtractions below would wrap around
  // to huge capacities.
  if (tailleVers == 0 || tailleDe == 0) return;
  // A length byte of 30 going from a 41-byte field to a 21-byte one gives min(30, 40, 20) = 20. A
  // damaged length therefore cannot read or write past either field.
  const std::uint32_t n = std::min<std::uint32_t>({de[0], tailleDe - 1, tailleVers - 1});
  vers[0] = static_cast<std::uint8_t>(n);
  if (n != 0) std::memcpy(vers + 1, de + 1, n);
  if (viderLeReste) std::memset(vers + 1 + n, 0, tailleVers - 1 - n);
}

bool LargeurEntier(std::uint32_t n) { return n == 1 || n == 2 || n == 4 || n == 8; }

}  // namespace

std::uint64_t LireNonSigne(const std::uint8_t* p, std::uint32_t n) {
  std::uint64_t v = 0;
  // Bytes 0x34 0x12 give 0x1234. Stopping at 8 bytes avoids a shift of 64 bits or more, which is
  // undefined.
  for (std::uint32_t i = 0; i < n && i < 8; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return v;
}

std::int64_t LireSigne(const std::uint8_t* p, std::uint32_t n) {
  const std::uint64_t v = LireNonSigne(p, n);
  // Eight bytes already carry their sign, and a width of zero would make the shift below
  // meaningless.
  if (n == 0 || n >= 8) return static_cast<std::int64_t>(v);
  const std::uint64_t signe = std::uint64_t{1} << (8 * n - 1);
  // Extends the sign without a branch: for one byte, 0xFE ^ 0x80 = 0x7E, less 0x80 gives -2, while
  // 0x05 becomes 0x85 and comes back to 5.
  return static_cast<std::int64_t>((v ^ signe) - signe);
}

void EcrireEntier(std::uint8_t* p, std::uint32_t n, std::uint64_t v) {
  for (std::uint32_t i = 0; i < n && i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void Decoder(const TCodec& c, const std::uint8_t* fichier, std::uint8_t* memoire) {
  for (std::uint32_t e = 0; e < c.Nombre; ++e) {
    // Each side advances by its own width: with 2 bytes in the file and 4 in memory, element 2 is
    // 4 bytes into the file field and 8 into the memory field.
    const std::uint8_t* f = fichier + c.Fichier + e * c.TailleFichier;
    std::uint8_t* m = memoire + c.Memoire + e * c.TailleMemoire;
    switch (c.Genre) {
      case TGenreCodec::Entier:
        EcrireMemoire(m, c.TailleMemoire,
                      static_cast<std::uint64_t>(LireSigne(f, c.TailleFichier)));
        break;
      case TGenreCodec::Cardinal:
        EcrireMemoire(m, c.TailleMemoire, LireNonSigne(f, c.TailleFichier));
        break;
      case TGenreCodec::Booleen:
        EcrireMemoire(m, c.TailleMemoire, NonNul(f, c.TailleFichier) ? 1 : 0);
        break;
      case TGenreCodec::Reel:
        // The bits of the real are moved unchanged, with no conversion between precisions, so both
        // widths must be equal.
        EcrireMemoire(m, c.TailleMemoire, LireNonSigne(f, c.TailleFichier));
        break;
      case TGenreCodec::Octets: {
        const std::uint32_t n = std::min(c.TailleMemoire, c.TailleFichier);
        CopierBrut(m, f, n);
        // A memory field wider than the file's is completed with zeros, so nothing of its former
        // content remains.
        std::memset(m + n, 0, c.TailleMemoire - n);
        break;
      }
      case TGenreCodec::Chaine:
        CopierChaine(m, c.TailleMemoire, f, c.TailleFichier, true);
        break;
      case TGenreCodec::Zeros:
        std::memset(m, 0, c.TailleMemoire);
        break;
      case TGenreCodec::Constante:
        EcrireMemoire(m, c.TailleMemoire, static_cast<std::uint64_t>(c.Valeur));
        break;
      case TGenreCodec::Reference:
      case TGenreCodec::Correspondance:
      case TGenreCodec::Repetition:
        // Left for the table frame, with the memory field untouched.
        return;
    }
  }
}

void Encoder(const TCodec& c, const std::uint8_t* memoire, std::uint8_t* fichier) {
  for (std::uint32_t e = 0; e < c.Nombre; ++e) {
    std::uint8_t* f = fichier + c.Fichier + e * c.TailleFichier;
    const std::uint8_t* m = memoire + c.Memoire + e * c.TailleMemoire;
    switch (c.Genre) {
      case TGenreCodec::Entier:
        // Read as signed so that widening keeps the value: -2 held in 2 bytes goes to a 4-byte
        // field as FE FF FF FF, not FE FF 00 00.
        EcrireEntier(f, c.TailleFichier, LireMemoire(m, c.TailleMemoire, true));
        break;
      case TGenreCodec::Cardinal:
      case TGenreCodec::Reel:
        EcrireEntier(f, c.TailleFichier, LireMemoire(m, c.TailleMemoire, false));
        break;
      case TGenreCodec::Booleen:
        std::memset(f, 0, c.TailleFichier);
        // All the memory bytes are tested, so a flag held as 256, whose low byte is zero, still
        // writes 1.
        f[0] = NonNul(m, c.TailleMemoire) ? 1 : 0;
        break;
      case TGenreCodec::Octets:
        // When the file field is the wider one, its remaining bytes keep what the buffer held; the
        // same goes for the bytes after a text.
        CopierBrut(f, m, std::min(c.TailleMemoire, c.TailleFichier));
        break;
      case TGenreCodec::Chaine:
        CopierChaine(f, c.TailleFichier, m, c.TailleMemoire, false);
        break;
      case TGenreCodec::Zeros:
        std::memset(f, 0, c.TailleFichier);
        break;
      case TGenreCodec::Constante:
        break;
      case TGenreCodec::Reference:
      case TGenreCodec::Correspondance:
      case TGenreCodec::Repetition:
        return;
    }
  }
}

void DecoderChamps(std::span<const TCodec> codecs, const std::uint8_t* fichier,
                   std::uint8_t* memoire) {
  for (const TCodec& c : codecs) Decoder(c, fichier, memoire);
}

void EncoderChamps(std::span<const TCodec> codecs, const std::uint8_t* memoire,
                   std::uint8_t* fichier) {
  for (const TCodec& c : codecs) Encoder(c, memoire, fichier);
}

std::string Verifier(std::span<const TCodec> codecs, std::uint32_t tailleMemoire,
                     std::uint32_t tailleFichier) {
  // File bytes taken by each field, as ranges whose end is excluded.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> plages;
  for (const TCodec& c : codecs) {
    const auto ici = [&](const char* quoi) {
      return Format("%s (champ à %d en mémoire, %d dans le fichier)", quoi,
                    static_cast<std::int64_t>(c.Memoire), static_cast<std::int64_t>(c.Fichier));
    };
    if (c.Nombre == 0) return ici("champ sans élément");
    const std::uint32_t tm = c.TailleMemoire, tf = c.TailleFichier;
    // A count, and reserved bytes of the file alone, have no memory field.
    const bool sansMemoire =
        c.Genre == TGenreCodec::Repetition || (c.Genre == TGenreCodec::Zeros && tm == 0);
    // Computed in 64 bits, so a large offset or count cannot wrap around and seem to fit.
    if (!sansMemoire && (tm == 0 || c.Memoire + std::uint64_t{tm} * c.Nombre > tailleMemoire))
      return ici("champ hors de l'article");
    // A constant takes no file bytes, so it skips the file bounds, the width rules and the overlap
    // test.
    if (c.Genre == TGenreCodec::Constante) continue;
    if (tf == 0 || c.Fichier + std::uint64_t{tf} * c.Nombre > tailleFichier)
      return ici("champ hors de l'enregistrement");
    switch (c.Genre) {
      case TGenreCodec::Entier:
      case TGenreCodec::Cardinal:
        if (!LargeurEntier(tm) || !LargeurEntier(tf)) return ici("entier d'une largeur impossible");
        break;
      case TGenreCodec::Booleen:
        if (!LargeurEntier(tm) || tf > 8) return ici("booléen d'une largeur impossible");
        break;
      case TGenreCodec::Reel:
        if (tm != tf || (tm != 4 && tm != 8)) return ici("réel d'une largeur impossible");
        break;
      case TGenreCodec::Chaine:
        // 256 bytes are the length byte and the 255 characters it can count at most.
        if (tm > 256 || tf > 256) return ici("chaîne de plus de 255 caractères");
        break;
      case TGenreCodec::Reference:
      case TGenreCodec::Correspondance:
        if (tm != 4 || (tf != 1 && tf != 2 && tf != 4))
          return ici("référence d'une largeur impossible");
        break;
      case TGenreCodec::Repetition:
        if (tf != 1 && tf != 2 && tf != 4) return ici("compte d'une largeur impossible");
        break;
      case TGenreCodec::Octets:
      case TGenreCodec::Zeros:
      case TGenreCodec::Constante:
        break;
    }
    plages.emplace_back(c.Fichier, c.Fichier + std::uint64_t{tf} * c.Nombre);
  }
  // Once sorted by start, any overlap shows between two neighbours: 0-4 and 4-6 only touch, while
  // 0-4 and 3-5 are refused at 3. Memory fields are not compared with one another.
  std::sort(plages.begin(), plages.end());
  for (std::size_t k = 1; k < plages.size(); ++k)
    if (plages[k].first < plages[k - 1].second)
      return Format("champs superposés à %d dans le fichier",
                    static_cast<std::int64_t>(plages[k].first));
  return {};
}

}  // namespace zem::OctetsFichier
