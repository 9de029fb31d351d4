#pragma once
// The keys of the record store's index segments written as bytes: for the
// comparators whose order is a byte order, a field's key is encoded so that
// two encoded keys compare byte for byte (unsigned, a shorter one that is
// the start of a longer one first) exactly as the comparator compares the
// fields. An encoded key is never the start of another one, so that the
// encoded segments of an index, put one after the other, compare as the
// segments do in turn. The store keeps the start of each entry's encoded key
// to decide most comparisons without reading the record.

#include <cstddef>
#include <cstdint>

#include "store/Comparai.h"

namespace zem::CleXi {

// How the keys of a comparator are encoded (0: they are not: locale-free
// texts, reals, dates, week sets and comparators of the caller's own).
std::uint32_t CodageDe(TComparateur comparateur);
// The encodings that a search writes itself, the commonest in the keys: a
// cardinal of 4 bytes (written big-endian), an integer of 4 bytes (its sign
// bit turned over, then big-endian) and bytes in their own order.
inline constexpr std::uint32_t CodageCardinal = 3;
inline constexpr std::uint32_t CodageEntier = 4;
inline constexpr std::uint32_t CodageOctets = 6;

// Writes the first `place` bytes of the encoded key of a field (its key
// length as the comparator takes it) and gives the encoded key's whole
// length. Codage 0 gives 0.
std::size_t Encoder(std::uint32_t codage, const void* champ, std::uint32_t longueur,
                    std::uint8_t* sortie, std::size_t place);

}  // namespace zem::CleXi
