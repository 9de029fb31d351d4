#pragma once
// The key comparators that the segments of the record store's indexes call.
// Each takes the address of a field in a first record, the address of the
// same field in a second record and the key length in bytes, and gives
// exactly -1, 0 or 1 as the first is below, equal to or above the second
// (ascending comparators; the "Inverses" give the opposite). The store passes
// the stored record first and the searched key second. Fields are read
// byte-wise, so they need no alignment, and a comparator never changes the
// records it compares.
//
// Array comparators walk the key length (in bytes) element by element, the
// first unequal pair deciding; a length of 0 compares equal. Single-value
// comparators ignore the key length.

#include <cstdint>
#include <span>

namespace zem {

using TComparateur = int (*)(const void* premier, const void* second, std::uint32_t longueur);

namespace Comparai {

// Bytes as unsigned, like a memory comparison.
int ComparaisonCaracteres(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonCaracteresInverses(const void* a, const void* b, std::uint32_t longueur);
// Two counted texts (a length byte, then the characters) in the French
// collation order, case significant; the key length is not used.
int ComparaisonStringAvecMajuscules(const void* a, const void* b, std::uint32_t longueur);
// The same, case ignored.
int ComparaisonString(const void* a, const void* b, std::uint32_t longueur);
// The first `longueur` characters of two counted texts (each cut at its first
// zero byte), case ignored.
int ComparaisonNString(const void* a, const void* b, std::uint32_t longueur);
// Two zero-terminated texts of at most `longueur` bytes, unsigned byte by
// byte, stopping after a common zero byte.
int ComparaisonChainesAZeroTerminal(const void* a, const void* b, std::uint32_t longueur);
// The same on the upper-case forms of the two texts.
int ComparaisonAlphabetique(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonBooleens(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxBooleens(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonBooleensInverses(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxBooleensInverses(const void* a, const void* b, std::uint32_t longueur);
// Unsigned 16-bit values.
int ComparaisonMots(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxMots(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonMotsInverses(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxMotsInverses(const void* a, const void* b, std::uint32_t longueur);
// Unsigned 32-bit values.
int ComparaisonCardinaux(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxCardinaux(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonCardinauxInverses(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxCardinauxInverses(const void* a, const void* b, std::uint32_t longueur);
// Signed 32-bit values.
int ComparaisonEntiers(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxEntiers(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonEntiersInverses(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxEntiersInverses(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonEntiersLongs(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxEntiersLongs(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonEntiersLongsInverses(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonTableauxEntiersLongsInverses(const void* a, const void* b, std::uint32_t longueur);
// One signed 64-bit value, compared whole.
int ComparaisonEntiers64(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonEntiers64Inverses(const void* a, const void* b, std::uint32_t longueur);
// One 10-byte extended-precision real.
int ComparaisonReels(const void* a, const void* b, std::uint32_t longueur);
// One 8-byte date-time (TDateTime).
int ComparaisonDates(const void* a, const void* b, std::uint32_t longueur);
int ComparaisonDatesInverses(const void* a, const void* b, std::uint32_t longueur);
// Two date-times by their year and month only: dates of one month are equal.
int ComparaisonMois(const void* a, const void* b, std::uint32_t longueur);
// Two week sets (TypeDomaineHebdomadaire): the first week from 1 to 52 held
// by only one of them decides, -1 when the first set holds it; equal sets
// give 0. The key length is not used.
int ComparaisonDomaines(const void* a, const void* b, std::uint32_t longueur);

// The named comparators, in their published order (the 32 above from
// ComparaisonCaracteres to ComparaisonDatesInverses; ComparaisonMois and
// ComparaisonDomaines carry no name).
struct TComparateurNomme {
  const char* Nom;
  TComparateur Comparateur;
};
std::span<const TComparateurNomme> ComparateursNommes();

}  // namespace Comparai

}  // namespace zem
