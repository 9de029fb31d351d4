#pragma once
// The coding of fields between a record in memory and the bytes of a file
// layout: the one engine behind the table records of a base, the pieces of
// its parameter block and the streams of users and groups.
//
// A layout is a list of codecs, each tying a field of the memory record (its
// offset and width) to its place in the file record (offset and width).
// Every integer of a file is little-endian whatever the host; a counted text
// is a length byte followed by its capacity of characters (the bytes after
// the length are written as zeros and not significant when read). Decoding
// never trusts the file: a length beyond the capacity is cut, a boolean byte
// other than 0 reads as true.
//
// The three last kinds of codec belong to the table frame, which resolves
// them against other tables (record numbers and Idents, correspondences of
// an old file, repeated records); the engine leaves them alone.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/ShortString.h"

namespace zem {

enum class TGenreCodec : std::uint8_t {
  Entier,     // signed integer of 1, 2, 4 or 8 bytes on either side (sign-extended, or cut)
  Cardinal,   // unsigned integer, likewise (zero-extended, or cut)
  Booleen,    // one byte: any non-zero byte reads as true (1); true writes 1
  Reel,       // IEEE real of 4 or 8 bytes on both sides
  Octets,     // bytes as they stand (week sets, arrays of bytes, coded passwords)
  Chaine,     // counted text: length byte, then characters; cut to the smaller capacity
  Zeros,      // reserved bytes: written as zeros, the memory cleared when read
  Constante,  // nothing in the file: the memory field takes Valeur
  // Resolved by the table frame:
  Reference,       // a record number in memory, the referenced record's Ident in the file
  Correspondance,  // an old file's ordinal of a record, turned into its copy's record number
  Repetition,      // a count in the file: the record stands for that many records
};

struct TCodec {
  TGenreCodec Genre = TGenreCodec::Octets;
  std::uint32_t Memoire = 0;        // offset in the memory record
  std::uint32_t TailleMemoire = 0;  // bytes of one element in memory (a text: capacity + 1)
  std::uint32_t Fichier = 0;        // offset in the file record
  std::uint32_t TailleFichier = 0;  // bytes of one element in the file
  std::uint32_t Nombre = 1;         // consecutive elements (an array of integers, reals, texts)
  std::int64_t Valeur = 0;          // Constante
};

namespace OctetsFichier {

inline std::uint16_t Lire16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t Lire32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::uint64_t Lire64(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(Lire32(p)) | (static_cast<std::uint64_t>(Lire32(p + 4)) << 32);
}
inline void Ecrire16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Ecrire32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void Ecrire64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A little-endian integer of n bytes (1 to 8), zero- or sign-extended.
std::uint64_t LireNonSigne(const std::uint8_t* p, std::uint32_t n);
std::int64_t LireSigne(const std::uint8_t* p, std::uint32_t n);
// Its n low bytes, little-endian.
void EcrireEntier(std::uint8_t* p, std::uint32_t n, std::uint64_t v);

// A counted text of capacity N at p (N + 1 bytes); a length beyond the
// capacity is cut to it.
template <std::size_t N>
ShortString<N> LireTexte(const std::uint8_t* p) {
  ShortString<N> s;
  s.Assigner(
      std::string_view(reinterpret_cast<const char*>(p + 1), std::min<std::size_t>(p[0], N)));
  return s;
}
template <std::size_t N>
void EcrireTexte(std::uint8_t* p, const ShortString<N>& s) {
  const std::string_view v = s.vue();
  p[0] = static_cast<std::uint8_t>(v.size());
  std::memcpy(p + 1, v.data(), v.size());
  std::memset(p + 1 + v.size(), 0, N - v.size());
}

// The engine's own kinds (the frame resolves the others).
constexpr bool EstSimple(TGenreCodec genre) {
  return genre != TGenreCodec::Reference && genre != TGenreCodec::Correspondance &&
         genre != TGenreCodec::Repetition;
}

// One field from the file record into the memory record, and back. The
// offsets of the codec are taken in the two records; a codec of the frame's
// kinds does nothing here.
void Decoder(const TCodec& codec, const std::uint8_t* fichier, std::uint8_t* memoire);
void Encoder(const TCodec& codec, const std::uint8_t* memoire, std::uint8_t* fichier);
// Every codec of a layout, in order.
void DecoderChamps(std::span<const TCodec> codecs, const std::uint8_t* fichier,
                   std::uint8_t* memoire);
void EncoderChamps(std::span<const TCodec> codecs, const std::uint8_t* memoire,
                   std::uint8_t* fichier);

// What is wrong in a layout of a memory record of `tailleMemoire` bytes and
// a file record of `tailleFichier` bytes: a field outside either record, a
// width its kind cannot have, two fields over the same file bytes. Empty
// when nothing.
std::string Verifier(std::span<const TCodec> codecs, std::uint32_t tailleMemoire,
                     std::uint32_t tailleFichier);

// ---- Codecs written from the members of a record type

namespace detail {

template <class T>
struct EstChaine : std::false_type {};
template <std::size_t N>
struct EstChaine<ShortString<N>> : std::true_type {};

// An array of values coded one by one: its element and their number.
template <class V>
struct Tableau {
  using Element = V;
  static constexpr std::uint32_t Nombre = 1;
};
template <class T, std::size_t N>
struct Tableau<T[N]> {
  using Element = T;
  static constexpr std::uint32_t Nombre = static_cast<std::uint32_t>(N);
};
template <class T, std::size_t N>
struct Tableau<std::array<T, N>> {
  using Element = T;
  static constexpr std::uint32_t Nombre = static_cast<std::uint32_t>(N);
};

// A field whose elements are coded one by one (integers, reals, texts);
// an array of bytes is coded whole.
template <class V>
constexpr bool ParElements() {
  using E = typename Tableau<V>::Element;
  return Tableau<V>::Nombre > 1 &&
         (EstChaine<E>::value || std::is_floating_point_v<E> || std::is_same_v<E, bool> ||
          std::is_enum_v<E> || (std::is_integral_v<E> && sizeof(E) > 1));
}

template <class V>
constexpr TGenreCodec GenreDe() {
  if constexpr (EstChaine<V>::value) {
    return TGenreCodec::Chaine;
  } else if constexpr (std::is_same_v<V, bool>) {
    return TGenreCodec::Booleen;
  } else if constexpr (std::is_floating_point_v<V>) {
    return TGenreCodec::Reel;
  } else if constexpr (std::is_enum_v<V>) {
    return std::is_signed_v<std::underlying_type_t<V>> ? TGenreCodec::Entier
                                                       : TGenreCodec::Cardinal;
  } else if constexpr (std::is_integral_v<V>) {
    return std::is_signed_v<V> ? TGenreCodec::Entier : TGenreCodec::Cardinal;
  } else {
    return TGenreCodec::Octets;
  }
}

}  // namespace detail

// The offset of a member in its record (a plain-data record).
template <class Rec, class V>
std::uint32_t Decalage(V Rec::*membre) {
  static_assert(std::is_standard_layout_v<Rec>, "a record of a file layout is plain data");
  const Rec modele{};
  return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&(modele.*membre)) -
                                    reinterpret_cast<const char*>(&modele));
}

// The codec of a member at a file offset, its kind following the member's
// type: a counted text, a boolean, a real, a signed or unsigned integer, an
// array of these element by element, or else bytes as they stand. The file
// width (of one element) is the memory width unless given.
template <class Rec, class V>
TCodec Champ(V Rec::*membre, std::uint32_t fichier, std::uint32_t tailleFichier = 0) {
  TCodec c;
  c.Memoire = Decalage(membre);
  c.Fichier = fichier;
  if constexpr (detail::ParElements<V>()) {
    using E = typename detail::Tableau<V>::Element;
    c.Genre = detail::GenreDe<E>();
    c.TailleMemoire = static_cast<std::uint32_t>(sizeof(E));
    c.Nombre = detail::Tableau<V>::Nombre;
  } else {
    c.Genre = detail::GenreDe<V>();
    c.TailleMemoire = static_cast<std::uint32_t>(sizeof(V));
  }
  c.TailleFichier = tailleFichier ? tailleFichier : c.TailleMemoire;
  return c;
}
// The same field coded as a boolean byte (a flag held in an integer).
template <class Rec, class V>
TCodec Booleen(V Rec::*membre, std::uint32_t fichier) {
  TCodec c = Champ(membre, fichier, 1);
  c.Genre = TGenreCodec::Booleen;
  return c;
}

// Streams of records (users, groups): up to n bytes read, the number read.
inline std::size_t LireOctets(std::istream& flux, void* tampon, std::size_t n) {
  flux.read(static_cast<char*>(tampon), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(flux.gcount());
}
inline bool Lire32Flux(std::istream& flux, std::uint32_t& valeur) {
  std::uint8_t o[4];
  if (LireOctets(flux, o, 4) != 4) return false;
  valeur = Lire32(o);
  return true;
}
inline void Ecrire32Flux(std::ostream& flux, std::uint32_t valeur) {
  std::uint8_t o[4];
  Ecrire32(o, valeur);
  flux.write(reinterpret_cast<const char*>(o), 4);
}

}  // namespace OctetsFichier
}  // namespace zem
