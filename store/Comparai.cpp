/*
 * Orders two record fields given as raw addresses, for the indexes of the record store: the sign
 * of the result says which field comes first, and 0 that they are equal for the key. The public
 * comparators share one signature so that they can be passed about as pointers, and are mostly
 * thin choices of a type for the few templates at the top, which read, compare and walk arrays.
 * The fields are only read. CleXi writes the same orders as byte keys for many of these
 * comparators, so a change of order here has to be matched there.
 */
#include "store/Comparai.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "framework/TexteLocale.h"

namespace zem::Comparai {

namespace {

// Copies the bytes out instead of casting the pointer, because a field may lie at an address that
// is not aligned for T.
template <class T>
T Lire(const void* p) {
  T valeur;
  std::memcpy(&valeur, p, sizeof valeur);
  return valeur;
}

// -1, 0 or 1; values that are not ordered (a NaN) compare equal.
template <class T>
int Signe(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Gives exactly -1, 0 or 1, which is what lets the inverse comparators simply negate it.
template <class T>
int Valeur(const void* a, const void* b) {
  return Signe(Lire<T>(a), Lire<T>(b));
}

// The first element that differs decides. The length is in bytes, and a remainder smaller than one
// element is ignored: 10 bytes of 4-byte values compare 2 elements, and a length below sizeof(T)
// compares equal.
template <class T>
int Tableau(const void* a, const void* b, std::uint32_t longueur) {
  const auto* pa = static_cast<const unsigned char*>(a);
  const auto* pb = static_cast<const unsigned char*>(b);
  const auto n = static_cast<std::uint32_t>(longueur / sizeof(T));
  for (std::uint32_t i = 0; i < n; ++i) {
    const int c = Valeur<T>(pa + i * sizeof(T), pb + i * sizeof(T));
    if (c != 0) return c;
  }
  return 0;
}

// The first byte holds the length and the characters follow it. Without the unsigned cast a length
// above 127 would turn negative and become a huge size.
std::string_view TexteCompte(const void* champ) {
  const auto* p = static_cast<const char*>(champ);
  return std::string_view(p + 1, static_cast<unsigned char>(p[0]));
}

// The first `longueur` characters of a counted text, as a zero-terminated
// copy of it would hold them.
std::string_view DebutTexteCompte(const void* champ, std::uint32_t longueur) {
  std::string_view texte = TexteCompte(champ);
  if (texte.size() > longueur) texte = texte.substr(0, longueur);
  // The cut at the length comes first, then the cut at a zero: a counted text of 5 characters
  // "AB", zero, "CD" with a length of 4 is first cut to 4 characters, then to "AB".
  const std::size_t zero = texte.find('\0');
  if (zero != std::string_view::npos) texte = texte.substr(0, zero);
  return texte;
}

// Compares by character code, not by the locale's order, and reads at most `longueur` characters,
// so a field filled to its end needs no terminator.
template <bool Majuscules>
int ChainesAZeroTerminal(const void* a, const void* b, std::uint32_t longueur) {
  const auto* pa = static_cast<const unsigned char*>(a);
  const auto* pb = static_cast<const unsigned char*>(b);
  for (std::uint32_t i = 0; i < longueur; ++i) {
    unsigned char ca = pa[i];
    unsigned char cb = pb[i];
    if constexpr (Majuscules) {
      ca = static_cast<unsigned char>(MajusculeAnsi(static_cast<char>(ca)));
      cb = static_cast<unsigned char>(MajusculeAnsi(static_cast<char>(cb)));
    }
    // A text that ends first is settled here, since its zero is below any other character: "AB"
    // comes before "ABC".
    if (ca != cb) return ca < cb ? -1 : 1;
    // Both texts end together; the bytes after the zero are leftovers and must not count.
    if (ca == 0) return 0;
  }
  return 0;
}

static_assert(std::numeric_limits<long double>::digits == 64,
              "10-byte reals are read as the x87 extended type");

// The field has 10 bytes while a long double usually takes more room in memory, so only 10 are
// copied; copying sizeof valeur would read past the field.
long double LireReel(const void* p) {
  long double valeur = 0;
  std::memcpy(&valeur, p, 10);
  return valeur;
}

// A date-time whose day can be computed (about years -2.7 million to +2.7 million).
bool DateCalculable(double d) { return std::isfinite(d) && std::fabs(d) < 1e9; }

// Numbers the months without a gap from one year to the next: December 2023 gives 2023 * 12 + 11 =
// 24287 and January 2024 gives 24288.
std::int64_t CleMois(double d) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(d, annee, mois, jour);
  return static_cast<std::int64_t>(annee) * 12 + (mois - 1);
}

// Bit 0 and the bits above 52 are masked out, so whatever they hold cannot make two week sets
// differ.
constexpr std::uint64_t kSemaines =
    ((std::uint64_t{1} << 53) - 1) & ~std::uint64_t{1};  // bits 1..52

// The value starts at zero so that bytes beyond the size of the set stay clear.
std::uint64_t LireDomaine(const void* p) {
  std::uint64_t valeur = 0;
  std::memcpy(&valeur, p, sizeof(TypeDomaineHebdomadaire));
  return valeur;  // week n is bit n: byte n div 8, bit n mod 8, little-endian
}

// LireDomaine finds week n at bit n only when the lowest byte comes first in memory.
static_assert(std::endian::native == std::endian::little);

}  // namespace

int ComparaisonCaracteres(const void* a, const void* b, std::uint32_t longueur) {
  // Returns before memcmp, so that an empty key never touches the pointers.
  if (longueur == 0) return 0;
  const int c = std::memcmp(a, b, longueur);
  // memcmp promises only a sign; it is brought to -1, 0 or 1 so that the inverse order can negate
  // it without overflow.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
int ComparaisonCaracteresInverses(const void* a, const void* b, std::uint32_t longueur) {
  return -ComparaisonCaracteres(a, b, longueur);
}

// The key length is not used: the length byte of each text says where it ends.
int ComparaisonStringAvecMajuscules(const void* a, const void* b, std::uint32_t) {
  return ComparerTexteLocale(TexteCompte(a), TexteCompte(b), false);
}
int ComparaisonString(const void* a, const void* b, std::uint32_t) {
  return ComparerTexteLocale(TexteCompte(a), TexteCompte(b), true);
}
// Here the key length does count: texts that agree on their first `longueur` characters compare
// equal even when they differ later.
int ComparaisonNString(const void* a, const void* b, std::uint32_t longueur) {
  return ComparerTexteLocale(DebutTexteCompte(a, longueur), DebutTexteCompte(b, longueur), true);
}

int ComparaisonChainesAZeroTerminal(const void* a, const void* b, std::uint32_t longueur) {
  return ChainesAZeroTerminal<false>(a, b, longueur);
}
// Upper-casing works on the characters as they are read: the fields
// themselves are left as they were.
int ComparaisonAlphabetique(const void* a, const void* b, std::uint32_t longueur) {
  return ChainesAZeroTerminal<true>(a, b, longueur);
}

// Compares the stored bytes, not their truth: false (0) comes before true (1), and a byte of 2
// would come after 1.
int ComparaisonBooleens(const void* a, const void* b, std::uint32_t) {
  return Valeur<std::uint8_t>(a, b);
}
int ComparaisonTableauxBooleens(const void* a, const void* b, std::uint32_t longueur) {
  return Tableau<std::uint8_t>(a, b, longueur);
}
int ComparaisonBooleensInverses(const void* a, const void* b, std::uint32_t) {
  return -Valeur<std::uint8_t>(a, b);
}
// The whole result is negated, so the first differing element still decides and only its direction
// changes.
int ComparaisonTableauxBooleensInverses(const void* a, const void* b, std::uint32_t longueur) {
  return -Tableau<std::uint8_t>(a, b, longueur);
}

int ComparaisonMots(const void* a, const void* b, std::uint32_t) {
  return Valeur<std::uint16_t>(a, b);
}
int ComparaisonTableauxMots(const void* a, const void* b, std::uint32_t longueur) {
  return Tableau<std::uint16_t>(a, b, longueur);
}
int ComparaisonMotsInverses(const void* a, const void* b, std::uint32_t) {
  return -Valeur<std::uint16_t>(a, b);
}
int ComparaisonTableauxMotsInverses(const void* a, const void* b, std::uint32_t longueur) {
  return -Tableau<std::uint16_t>(a, b, longueur);
}

// Unsigned order: 0xFFFFFFFF is the largest value here, while ComparaisonEntiers reads the same
// bytes as -1 and puts it before 0.
int ComparaisonCardinaux(const void* a, const void* b, std::uint32_t) {
  return Valeur<std::uint32_t>(a, b);
}
int ComparaisonTableauxCardinaux(const void* a, const void* b, std::uint32_t longueur) {
  return Tableau<std::uint32_t>(a, b, longueur);
}
int ComparaisonCardinauxInverses(const void* a, const void* b, std::uint32_t) {
  return -Valeur<std::uint32_t>(a, b);
}
int ComparaisonTableauxCardinauxInverses(const void* a, const void* b, std::uint32_t longueur) {
  return -Tableau<std::uint32_t>(a, b, longueur);
}

int ComparaisonEntiers(const void* a, const void* b, std::uint32_t) {
  return Valeur<std::int32_t>(a, b);
}
int ComparaisonTableauxEntiers(const void* a, const void* b, std::uint32_t longueur) {
  return Tableau<std::int32_t>(a, b, longueur);
}
int ComparaisonEntiersInverses(const void* a, const void* b, std::uint32_t) {
  return -Valeur<std::int32_t>(a, b);
}
int ComparaisonTableauxEntiersInverses(const void* a, const void* b, std::uint32_t longueur) {
  return -Tableau<std::int32_t>(a, b, longueur);
}
// The long integers are 32 bits wide, so this gives the same order as ComparaisonEntiers; 64-bit
// fields need ComparaisonEntiers64.
int ComparaisonEntiersLongs(const void* a, const void* b, std::uint32_t) {
  return Valeur<std::int32_t>(a, b);
}
int ComparaisonTableauxEntiersLongs(const void* a, const void* b, std::uint32_t longueur) {
  return Tableau<std::int32_t>(a, b, longueur);
}
int ComparaisonEntiersLongsInverses(const void* a, const void* b, std::uint32_t) {
  return -Valeur<std::int32_t>(a, b);
}
int ComparaisonTableauxEntiersLongsInverses(const void* a, const void* b, std::uint32_t longueur) {
  return -Tableau<std::int32_t>(a, b, longueur);
}

// The whole value as one signed 64-bit number (comparing the low halves as
// signed 32-bit numbers would put 0x80000000 below 1).
int ComparaisonEntiers64(const void* a, const void* b, std::uint32_t) {
  return Valeur<std::int64_t>(a, b);
}
int ComparaisonEntiers64Inverses(const void* a, const void* b, std::uint32_t) {
  return -Valeur<std::int64_t>(a, b);
}

int ComparaisonReels(const void* a, const void* b, std::uint32_t) {
  return Signe(LireReel(a), LireReel(b));
}

// Compares the full number, time of day included, so two moments of one day are not equal.
int ComparaisonDates(const void* a, const void* b, std::uint32_t) { return Valeur<double>(a, b); }
int ComparaisonDatesInverses(const void* a, const void* b, std::uint32_t) {
  return -Valeur<double>(a, b);
}

// Year and month alone count: 1 March and 31 March of one year compare equal, and March 2024 comes
// after December 2023.
int ComparaisonMois(const void* a, const void* b, std::uint32_t) {
  const double da = Lire<double>(a);
  const double db = Lire<double>(b);
  // DecodeDate is reached only when both days can be computed; otherwise both raw numbers are
  // compared, so plus infinity still comes after any ordinary date.
  if (!DateCalculable(da) || !DateCalculable(db)) return Signe(da, db);
  return Signe(CleMois(da), CleMois(db));
}

int ComparaisonDomaines(const void* a, const void* b, std::uint32_t) {
  const std::uint64_t sa = LireDomaine(a);
  const std::uint64_t sb = LireDomaine(b);
  // Keeps the weeks that are in exactly one of the two sets.
  const std::uint64_t difference = (sa ^ sb) & kSemaines;
  if (difference == 0) return 0;
  // The lowest such week decides, and the set that has it comes first: {3, 5} against {3, 7}
  // differ in weeks 5 and 7, week 5 is in the first set, so the result is -1. An empty set
  // therefore comes after any set that holds a week.
  const int semaine = std::countr_zero(difference);
  return ((sa >> semaine) & 1u) ? -1 : 1;
}

std::span<const TComparateurNomme> ComparateursNommes() {
  // Static, so that the span returned stays valid after the call. The size is written in the type:
  // a row added without raising it does not compile, and a size larger than the rows would leave
  // entries with a null comparator at the end.
  static constexpr std::array<TComparateurNomme, 32> kTable{{
      {"ComparaisonCaracteres", &ComparaisonCaracteres},
      {"ComparaisonCaracteresInverses", &ComparaisonCaracteresInverses},
      {"ComparaisonStringAvecMajuscules", &ComparaisonStringAvecMajuscules},
      {"ComparaisonString", &ComparaisonString},
      {"ComparaisonNString", &ComparaisonNString},
      {"ComparaisonChainesAZeroTerminal", &ComparaisonChainesAZeroTerminal},
      {"ComparaisonAlphabetique", &ComparaisonAlphabetique},
      {"ComparaisonBooleens", &ComparaisonBooleens},
      {"ComparaisonTableauxBooleens", &ComparaisonTableauxBooleens},
      {"ComparaisonBooleensInverses", &ComparaisonBooleensInverses},
      {"ComparaisonTableauxBooleensInverses", &ComparaisonTableauxBooleensInverses},
      {"ComparaisonMots", &ComparaisonMots},
      {"ComparaisonTableauxMots", &ComparaisonTableauxMots},
      {"ComparaisonMotsInverses", &ComparaisonMotsInverses},
      {"ComparaisonTableauxMotsInverses", &ComparaisonTableauxMotsInverses},
      {"ComparaisonCardinaux", &ComparaisonCardinaux},
      {"ComparaisonTableauxCardinaux", &ComparaisonTableauxCardinaux},
      {"ComparaisonCardinauxInverses", &ComparaisonCardinauxInverses},
      {"ComparaisonTableauxCardinauxInverses", &ComparaisonTableauxCardinauxInverses},
      {"ComparaisonEntiers", &ComparaisonEntiers},
      {"ComparaisonTableauxEntiers", &ComparaisonTableauxEntiers},
      {"ComparaisonEntiersInverses", &ComparaisonEntiersInverses},
      {"ComparaisonTableauxEntiersInverses", &ComparaisonTableauxEntiersInverses},
      {"ComparaisonEntiersLongs", &ComparaisonEntiersLongs},
      {"ComparaisonTableauxEntiersLongs", &ComparaisonTableauxEntiersLongs},
      {"ComparaisonEntiersLongsInverses", &ComparaisonEntiersLongsInverses},
      {"ComparaisonTableauxEntiersLongsInverses", &ComparaisonTableauxEntiersLongsInverses},
      {"ComparaisonEntiers64", &ComparaisonEntiers64},
      {"ComparaisonEntiers64Inverses", &ComparaisonEntiers64Inverses},
      {"ComparaisonReels", &ComparaisonReels},
      {"ComparaisonDates", &ComparaisonDates},
      {"ComparaisonDatesInverses", &ComparaisonDatesInverses},
  }};
  return kTable;
}

}  // namespace zem::Comparai
