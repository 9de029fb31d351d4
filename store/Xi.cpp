// The record store.
//
// Layout. One zero-filled allocation holds the header (TStockXi) and, just
// after it, the record buffer whose address is the handle. Records live in
// blocks of TailleBloc bytes (at most 256 KiB); record N is in block
// (N-1) div ArticlesParBloc at ((N-1) mod ArticlesParBloc) x TailleArticle.
// Blocks are added as numbers grow and freed only from the end, so a stored
// record never moves. A block comes without zeros: a slot above the highest
// number is never read, and is written (the record, or zeros for a free
// number) when the highest number reaches it. Each index keeps its entries (record number and key
// prefix) in key order in pieces of at most kEntreesMorceauXi entries, with
// a directory of the pieces, the rank before each one and its first prefix:
// an insert or a delete moves the entries of one piece and the directory's
// ranks, never the whole index. A full piece splits in two, but for an
// entry past the index's end, which starts a new piece after it; a piece
// left with few entries joins a neighbour.
//
// Invariants (checked by VerifierInvariants):
//  1. TailleArticle is even; ArticlesParBloc = TailleBloc div TailleArticle,
//     InverseParBloc its reciprocal; Capacite = NombreBlocs x ArticlesParBloc.
//  2. The live numbers and the free numbers together are exactly 1 to
//     NombreArticles + number of free numbers; the free list is sorted,
//     without repeats, and every free number is below the highest live one.
//  3. The blocks are exactly those that hold numbers up to the highest live
//     one; each block counts its live records; a free slot below the
//     highest live number is all zeros (the slots above it hold anything).
//  4. Each index holds every live number once, in key order, equal keys by
//     record number; a unique index holds no two equal keys. Its pieces hold
//     1 to kEntreesMorceauXi entries each (none when the store is empty),
//     the directory's ranks and first prefixes are theirs, and each entry's
//     prefix is that of its record.
//  5. NumeroCourant is 0 (then ArticleCourant is nil) or a live number whose
//     slot ArticleCourant addresses.
//  6. When IndexCourant is an index and a record is current, RangCourant is
//     its rank in that index.
//  7. The change counter has a value; the counter of the store's group is
//     not below it.
//
// Searches. Every positioning, ranking, insert, delete and update goes
// through Rechercher, a binary search for the first entry not below (key,
// number): first over the pieces' first entries, then inside one piece. The
// prefixes decide most comparisons; where they cannot, the segments'
// comparators compare the record with the key, and a comparator's answer is
// read as "above" only when it is exactly 1. Each index remembers the rank of
// its last successful search, checked against the number before use, so
// that walking with Suivant costs no search, and the piece last reached by
// rank.
//
// Memory. Whatever a change needs is obtained before anything is changed, so
// that a failure leaves the store as it was (status -6); giving memory back
// is an economy that may be skipped. An update needs none: an entry that
// moves into a full piece makes room by passing entries from piece to piece
// from the nearest one with room (there is one: the piece it left).

#include "store/Xi.h"
#include "store/XiVerificationEnFin.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

#include "framework/Assertion.h"
#include "store/CleXi.h"
#include "store/Memoire.h"

namespace zem::Xi {

thread_local constinit std::int32_t Statut = 0;
thread_local constinit std::int32_t IndexViole = 0;

namespace {

// A change noted by the open journals: what undoes it.
struct TChangement {
  void* Handle;
  char Operation;                   // 'I', 'M' or 'S'
  std::uint32_t Numero;             // the record inserted, updated or deleted
  std::uint32_t CourantAvant;       // the current record before the change
  std::vector<std::uint8_t> Avant;  // the record before an update or a deletion
};

thread_local std::vector<TChangement> Journal;
thread_local int JournauxOuverts = 0;
// While changes are undone: not noted, never refused.
thread_local bool AnnulationEnCours = false;
thread_local TInjecteur Injecteur;
// The changes refused for lack of memory (status -6) so far.
thread_local std::uint64_t Refus = 0;

// The change clock of the whole process: stores of any thread take their
// counters from it.
std::atomic<std::uint64_t> Horloge{0};

}  // namespace

namespace {

constexpr std::size_t kDecalageTampon = detail::DecalageTampon;
constexpr std::uint64_t kTailleBlocMaximale = 262144;
constexpr std::uint64_t kMaximumParDefaut = 1024;
constexpr std::uint32_t kPlein = kEntreesMorceauXi;
// A piece left with fewer entries joins a neighbour that can take them.
constexpr std::uint32_t kPeuRempli = kEntreesMorceauXi / 4;

TStockXi& Stock(const void* handle) {
  return *reinterpret_cast<TStockXi*>(static_cast<std::uint8_t*>(const_cast<void*>(handle)) -
                                      kDecalageTampon);
}

std::uint8_t* Tampon(const TStockXi& s) { return static_cast<std::uint8_t*>(s.Tampon); }

std::uint8_t* Adresse(const TStockXi& s, std::uint32_t numero) {
  return const_cast<std::uint8_t*>(detail::AdresseDe(s, numero));
}

TBlocXi& BlocDe(const TStockXi& s, std::uint32_t numero) {
  return s.Blocs[detail::BlocDe(s, numero - 1)];
}

std::size_t Octets(std::uint64_t nombre) {
  return static_cast<std::size_t>(nombre) * sizeof(std::uint32_t);
}

bool EstLibre(const TStockXi& s, std::uint32_t numero) {
  if (numero == 0) return true;
  const TListeNumeros& libres = s.NumerosLibres;
  if (static_cast<std::uint64_t>(numero) > static_cast<std::uint64_t>(s.NombreArticles) + libres.Nombre)
    return true;
  // Above the highest free number (the list is sorted), or with none, every
  // number is a record's: most stores have no free number, and most
  // numbers asked are above those there are.
  if (libres.Nombre == 0 || numero > libres.Elements[libres.Nombre - 1]) return false;
  std::uint32_t position;
  return Traces::ChercherTrie(numero, libres, position);
}

bool Courant(const TStockXi& s) {
  return s.NumeroCourant != 0 && s.ArticleCourant && !EstLibre(s, s.NumeroCourant);
}

// The raw answer of the first segment that differs (0 when none does).
int ComparerCles(const TIndexXi& index, const std::uint8_t* article, const std::uint8_t* cle) {
  for (std::uint32_t j = 0; j < index.NombreSegments; ++j) {
    const TSegmentXi& segment = index.Segments[j];
    if (!segment.Comparateur) continue;
    const int c =
        segment.Comparateur(article + segment.Decalage, cle + segment.Decalage, segment.Longueur);
    if (c != 0) return c;
  }
  return 0;
}

// --- Prefixes -------------------------------------------------------------

constexpr std::size_t kOctetsPrefixe = 15;

std::uint64_t LireGrosBout(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}

void EcrireGrosBout32(std::uint8_t* p, std::uint32_t v) {
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
  std::memcpy(p, &v, sizeof v);
}

// The segments encoded one after the other, up to the first that is not.
// Out of line, as PrefixeFixe: PrefixeDe, inline for keys of whole numbers,
// would otherwise pay their registers' saving at every call.
[[gnu::noinline]] TPrefixeXi PrefixeEncode(const TIndexXi& index, const std::uint8_t* article) {
  std::uint8_t octets[16] = {};
  std::size_t n = 0;
  bool complet = true;
  for (std::uint32_t j = 0; j < index.NombreSegments && complet; ++j) {
    const TSegmentXi& segment = index.Segments[j];
    if (!segment.Comparateur) continue;
    if (segment.Codage == 0) {
      complet = false;
      break;
    }
    const std::uint8_t* champ = article + segment.Decalage;
    // The commonest segments written here as Encoder writes them when they
    // fit whole: a search encodes its key at every call.
    if ((segment.Codage == CleXi::CodageCardinal || segment.Codage == CleXi::CodageEntier) &&
        n + 4 <= kOctetsPrefixe) {
      std::uint32_t v;
      std::memcpy(&v, champ, sizeof v);
      if (segment.Codage == CleXi::CodageEntier) v ^= 0x80000000u;
      EcrireGrosBout32(octets + n, v);
      n += 4;
      continue;
    }
    if (segment.Codage == CleXi::CodageOctets && n + segment.Longueur <= kOctetsPrefixe) {
      std::memcpy(octets + n, champ, segment.Longueur);
      n += segment.Longueur;
      continue;
    }
    const std::size_t debut = n < kOctetsPrefixe ? n : kOctetsPrefixe;
    n += CleXi::Encoder(segment.Codage, article + segment.Decalage, segment.Longueur,
                        octets + debut, kOctetsPrefixe - debut);
    if (n > kOctetsPrefixe) complet = false;
  }
  octets[15] = complet ? 1 : 0;
  return TPrefixeXi{LireGrosBout(octets), LireGrosBout(octets + 8)};
}

// The prefix of a key of fixed widths that fits it whole (OctetsDeCle): the
// bytes PrefixeEncode writes, put together as one number without its
// questions to each segment.
[[gnu::noinline]] TPrefixeXi PrefixeFixe(const TIndexXi& index, const std::uint8_t* article) {
  unsigned __int128 v = 0;
  for (std::uint32_t j = 0; j < index.NombreSegments; ++j) {
    const TSegmentXi& segment = index.Segments[j];
    const std::uint8_t* champ = article + segment.Decalage;
    if (segment.Codage == CleXi::CodageOctets) {
      // Mostly one byte (a genre).
      if (segment.Longueur == 1) {
        v = v << 8 | *champ;
        continue;
      }
      for (std::uint32_t o = 0; o < segment.Longueur; ++o) v = v << 8 | champ[o];
      continue;
    }
    std::uint32_t x;
    std::memcpy(&x, champ, sizeof x);
    if (segment.Codage == CleXi::CodageEntier) x ^= 0x80000000u;
    v = v << 32 | x;
  }
  // The key's bytes first, zeros after them, then the whole-key byte.
  v = v << (8 * (sizeof(TPrefixeXi) - index.OctetsDeCle)) | 1;
  return TPrefixeXi{static_cast<std::uint64_t>(v >> 64), static_cast<std::uint64_t>(v)};
}

// The prefix of a key without segments (index 0's): no bytes, whole.
constexpr TPrefixeXi kPrefixeSansSegment{0, 1};

// TIndexXi::EntiersDeCle from the index's segments.
std::uint32_t EntiersDeCle(const TIndexXi& index) {
  constexpr std::uint32_t kPlusDEntiers = kOctetsPrefixe / sizeof(std::uint32_t);
  if (index.NombreSegments == 0 || index.NombreSegments > kPlusDEntiers) return 0;
  for (std::uint32_t j = 0; j < index.NombreSegments; ++j) {
    const TSegmentXi& segment = index.Segments[j];
    if (!segment.Comparateur ||
        (segment.Codage != CleXi::CodageCardinal && segment.Codage != CleXi::CodageEntier))
      return 0;
  }
  return index.NombreSegments;
}

// TIndexXi::OctetsDeCle from the index's segments.
std::uint32_t OctetsDeCle(const TIndexXi& index) {
  if (index.EntiersDeCle != 0) return 0;
  std::uint64_t octets = 0;
  for (std::uint32_t j = 0; j < index.NombreSegments; ++j) {
    const TSegmentXi& segment = index.Segments[j];
    if (!segment.Comparateur) return 0;
    if (segment.Codage == CleXi::CodageCardinal || segment.Codage == CleXi::CodageEntier)
      octets += sizeof(std::uint32_t);
    else if (segment.Codage == CleXi::CodageOctets)
      octets += segment.Longueur;
    else
      return 0;
  }
  return octets <= kOctetsPrefixe ? static_cast<std::uint32_t>(octets) : 0;
}

// The prefix of the record's key: that of PrefixeEncode. A key of whole
// numbers (most indexes: a reference, then a number) has its bytes put
// together in place, as PrefixeEncode writes them: a search and an insert
// make the prefix of their key in every index they go through.
inline TPrefixeXi PrefixeDe(const TIndexXi& index, const std::uint8_t* article) {
  const std::uint32_t entiers = index.EntiersDeCle;
  TPrefixeXi prefixe;
  if (entiers != 0) {
    std::uint64_t v[3] = {0, 0, 0};
    for (std::uint32_t j = 0; j < entiers; ++j) {
      const TSegmentXi& segment = index.Segments[j];
      std::uint32_t x;
      std::memcpy(&x, article + segment.Decalage, sizeof x);
      if (segment.Codage == CleXi::CodageEntier) x ^= 0x80000000u;
      v[j] = x;
    }
    // Bytes 0 to 11 the numbers, big-endian; 12 to 14 zeros; the key whole.
    prefixe = TPrefixeXi{v[0] << 32 | v[1], v[2] << 32 | 1};
  } else if (index.OctetsDeCle != 0) {
    prefixe = PrefixeFixe(index, article);
  } else {
    return PrefixeEncode(index, article);
  }
#ifdef ZEM_INVARIANTS
  const TPrefixeXi encode = PrefixeEncode(index, article);
  ZEM_ASSERT_MSG(prefixe.Haut == encode.Haut && prefixe.Bas == encode.Bas,
                 "préfixe d'une clé de largeurs fixes différent de son codage");
#endif
  return prefixe;
}

// Whether every prefix of the index holds its whole key (keys of fixed
// widths, 15 bytes at most): two prefixes then compare as their keys.
bool ClesEntieres(const TIndexXi& index) {
  return index.EntiersDeCle != 0 || index.OctetsDeCle != 0;
}

// -1 or 1 when the prefixes order their keys, 0 when the keys are equal, 2
// when the comparators must decide.
int ComparerPrefixes(const TPrefixeXi& p, const TPrefixeXi& q) {
  if (p.Haut != q.Haut) return p.Haut < q.Haut ? -1 : 1;
  if ((p.Bas ^ q.Bas) >> 8) return p.Bas < q.Bas ? -1 : 1;
  return (p.Bas & q.Bas & 1) ? 0 : 2;
}

bool MemesPrefixes(const TPrefixeXi& p, const TPrefixeXi& q) {
  return p.Haut == q.Haut && p.Bas == q.Bas;
}

// --- Pieces ---------------------------------------------------------------

std::size_t TailleRepertoire(std::uint32_t places) {
  return static_cast<std::size_t>(places) *
         (sizeof(TPrefixeXi) + sizeof(TMorceauXi*) + sizeof(std::uint32_t));
}

void LibererRepertoire(TIndexXi& index) {
  void* zone = index.Tetes;
  Memoire::LibererZone(zone, TailleRepertoire(index.MorceauxAlloues));
  index.Tetes = nullptr;
  index.Morceaux = nullptr;
  index.Debuts = nullptr;
  index.MorceauxAlloues = 0;
}

// Room for `places` pieces in the directory. Raises std::bad_alloc with the index unchanged.
void ReserverRepertoire(TIndexXi& index, std::uint64_t places) {
  if (places <= index.MorceauxAlloues) return;
  std::uint64_t nouvelles = static_cast<std::uint64_t>(index.MorceauxAlloues) * 2;
  if (nouvelles < places) nouvelles = places;
  if (nouvelles < 4) nouvelles = 4;
  if (nouvelles > 0xFFFFFFFFu) throw std::bad_alloc();
  const auto alloues = static_cast<std::uint32_t>(nouvelles);
  auto* zone = Memoire::AllouerZoneDe<std::uint8_t>(TailleRepertoire(alloues));
  auto* tetes = reinterpret_cast<TPrefixeXi*>(zone);
  auto* morceaux = reinterpret_cast<TMorceauXi**>(zone + alloues * sizeof(TPrefixeXi));
  auto* debuts =
      reinterpret_cast<std::uint32_t*>(zone + alloues * (sizeof(TPrefixeXi) + sizeof(TMorceauXi*)));
  const std::uint32_t m = index.NombreMorceaux;
  if (m != 0) {
    std::memcpy(tetes, index.Tetes, m * sizeof(TPrefixeXi));
    std::memcpy(morceaux, index.Morceaux, m * sizeof(TMorceauXi*));
    std::memcpy(debuts, index.Debuts, m * sizeof(std::uint32_t));
  }
  LibererRepertoire(index);
  index.Tetes = tetes;
  index.Morceaux = morceaux;
  index.Debuts = debuts;
  index.MorceauxAlloues = alloues;
}

// A new piece, empty. Its places are written before they are read, so that
// its five kilobytes need no zeros first. Raises std::bad_alloc.
TMorceauXi* NouveauMorceau() {
  TMorceauXi* morceau = Memoire::AllouerZoneBruteDe<TMorceauXi>(1);
  morceau->Nombre = 0;
  return morceau;
}

void LibererMorceau(TMorceauXi*& morceau) { Memoire::LibererZone(morceau, sizeof(TMorceauXi)); }

bool Plein(const TIndexXi& index, std::uint32_t c) { return index.Morceaux[c]->Nombre >= kPlein; }

void MajTete(TIndexXi& index, std::uint32_t c) { index.Tetes[c] = index.Morceaux[c]->Prefixes[0]; }

// The last piece that starts at or before position p (0-based): the piece
// holding the entry at p, or for an insert at p, the last piece that can
// take it.
std::uint32_t MorceauAvantLeDernier(TIndexXi& index, std::uint32_t p);
inline std::uint32_t MorceauDe(TIndexXi& index, std::uint32_t p) {
  const std::uint32_t m = index.NombreMorceaux;
  // At or past the start of the last piece, where the entries of records
  // made in key order go: the last piece, told inline.
  if (m != 0 && index.Debuts[m - 1] <= p) {
    index.MorceauCache = m - 1;
    return m - 1;
  }
  return MorceauAvantLeDernier(index, p);
}

// MorceauDe for a position before the last piece: the piece last reached or
// the next one (a walk, entries inserted in turn), else a binary search.
std::uint32_t MorceauAvantLeDernier(TIndexXi& index, std::uint32_t p) {
  const std::uint32_t m = index.NombreMorceaux;
  const std::uint32_t* d = index.Debuts;
  for (std::uint32_t c = index.MorceauCache; c < m && c <= index.MorceauCache + 1; ++c) {
    if (d[c] <= p && (c + 1 == m || d[c + 1] > p)) {
      index.MorceauCache = c;
      return c;
    }
  }
  std::uint32_t lo = 0, hi = m;
  while (lo + 1 < hi) {
    const std::uint32_t milieu = lo + (hi - lo) / 2;
    if (d[milieu] <= p)
      lo = milieu;
    else
      hi = milieu;
  }
  index.MorceauCache = lo;
  return lo;
}

// The record number at a rank (1 to the number of records).
std::uint32_t NumeroAuRangDe(TIndexXi& index, std::uint32_t rang) {
  const std::uint32_t c = MorceauDe(index, rang - 1);
  return index.Morceaux[c]->Numeros[rang - 1 - index.Debuts[c]];
}

const TPrefixeXi& PrefixeAuRang(TIndexXi& index, std::uint32_t rang) {
  const std::uint32_t c = MorceauDe(index, rang - 1);
  return index.Morceaux[c]->Prefixes[rang - 1 - index.Debuts[c]];
}

void AjouterAuxDebuts(TIndexXi& index, std::uint32_t apres, std::int32_t delta) {
  for (std::uint32_t c = apres + 1; c < index.NombreMorceaux; ++c)
    index.Debuts[c] =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(index.Debuts[c]) + delta);
}

// Puts a piece into the directory at place c (the directory has room).
void PlacerMorceau(TIndexXi& index, std::uint32_t c, TMorceauXi* morceau, std::uint32_t debut) {
  const std::uint32_t m = index.NombreMorceaux;
  std::memmove(index.Morceaux + c + 1, index.Morceaux + c, (m - c) * sizeof(TMorceauXi*));
  std::memmove(index.Debuts + c + 1, index.Debuts + c, (m - c) * sizeof(std::uint32_t));
  std::memmove(index.Tetes + c + 1, index.Tetes + c, (m - c) * sizeof(TPrefixeXi));
  index.Morceaux[c] = morceau;
  index.Debuts[c] = debut;
  ++index.NombreMorceaux;
  if (morceau->Nombre != 0) MajTete(index, c);
}

// Takes piece c out of the directory and frees it.
void OterMorceau(TIndexXi& index, std::uint32_t c) {
  LibererMorceau(index.Morceaux[c]);
  const std::uint32_t reste = index.NombreMorceaux - c - 1;
  std::memmove(index.Morceaux + c, index.Morceaux + c + 1, reste * sizeof(TMorceauXi*));
  std::memmove(index.Debuts + c, index.Debuts + c + 1, reste * sizeof(std::uint32_t));
  std::memmove(index.Tetes + c, index.Tetes + c + 1, reste * sizeof(TPrefixeXi));
  --index.NombreMorceaux;
  index.Morceaux[index.NombreMorceaux] = nullptr;
  index.MorceauCache = 0;
}

void InsererDansMorceau(TMorceauXi& m, std::uint32_t i, std::uint32_t numero,
                        const TPrefixeXi& prefixe) {
  // An entry after the last one (records made in key order) moves none.
  if (i < m.Nombre) {
    std::memmove(m.Numeros + i + 1, m.Numeros + i, (m.Nombre - i) * sizeof(std::uint32_t));
    std::memmove(m.Prefixes + i + 1, m.Prefixes + i, (m.Nombre - i) * sizeof(TPrefixeXi));
  }
  m.Numeros[i] = numero;
  m.Prefixes[i] = prefixe;
  ++m.Nombre;
}

void RetirerDeMorceau(TMorceauXi& m, std::uint32_t i) {
  std::memmove(m.Numeros + i, m.Numeros + i + 1, (m.Nombre - i - 1) * sizeof(std::uint32_t));
  std::memmove(m.Prefixes + i, m.Prefixes + i + 1, (m.Nombre - i - 1) * sizeof(TPrefixeXi));
  --m.Nombre;
  m.Numeros[m.Nombre] = 0;
  m.Prefixes[m.Nombre] = TPrefixeXi{};
}

// Moves the entries from place i on of piece `de` to the end of piece `vers`.
void DeplacerFin(TMorceauXi& de, std::uint32_t i, TMorceauXi& vers) {
  const std::uint32_t nombre = de.Nombre - i;
  std::memcpy(vers.Numeros + vers.Nombre, de.Numeros + i, nombre * sizeof(std::uint32_t));
  std::memcpy(vers.Prefixes + vers.Nombre, de.Prefixes + i, nombre * sizeof(TPrefixeXi));
  std::memset(de.Numeros + i, 0, nombre * sizeof(std::uint32_t));
  std::memset(static_cast<void*>(de.Prefixes + i), 0, nombre * sizeof(TPrefixeXi));
  vers.Nombre += nombre;
  de.Nombre = i;
}

// Would an insert at position p need a new piece?
inline bool FautUnMorceau(TIndexXi& index, std::uint32_t p) {
  if (index.NombreMorceaux == 0) return true;
  const std::uint32_t c = MorceauDe(index, p);
  if (!Plein(index, c)) return false;
  return !(p == index.Debuts[c] && c > 0 && !Plein(index, c - 1));
}

// Whether a piece next to the one that takes an insert at p has room: a
// full piece then passes one entry to it, which costs less than a split.
bool VoisinAvecPlace(TIndexXi& index, std::uint32_t p) {
  const std::uint32_t c = MorceauDe(index, p);
  return (c > 0 && !Plein(index, c - 1)) || (c + 1 < index.NombreMorceaux && !Plein(index, c + 1));
}

// Makes room in a full piece c for an insert at position p without any new
// piece: entries pass from piece to piece from the nearest one with room.
// Gives the piece that takes the insert.
std::uint32_t Decaler(TIndexXi& index, std::uint32_t c, std::uint32_t p) {
  const std::uint32_t m = index.NombreMorceaux;
  std::uint32_t d = c;
  for (std::uint32_t ecart = 1; ecart < m; ++ecart) {
    if (ecart <= c && !Plein(index, c - ecart)) {
      d = c - ecart;
      break;
    }
    if (c + ecart < m && !Plein(index, c + ecart)) {
      d = c + ecart;
      break;
    }
  }
  ZEM_ASSERT(d != c);
  if (d < c) {
    // Towards the left: the first piece that can take p ends up with room.
    const std::uint32_t t = (p == index.Debuts[c] && c > 0) ? c - 1 : c;
    for (std::uint32_t j = d; j < t; ++j) {
      TMorceauXi& suivant = *index.Morceaux[j + 1];
      InsererDansMorceau(*index.Morceaux[j], index.Morceaux[j]->Nombre, suivant.Numeros[0],
                         suivant.Prefixes[0]);
      RetirerDeMorceau(suivant, 0);
      ++index.Debuts[j + 1];
      MajTete(index, j);
      MajTete(index, j + 1);
    }
    return t;
  }
  for (std::uint32_t j = d; j > c; --j) {
    TMorceauXi& precedent = *index.Morceaux[j - 1];
    InsererDansMorceau(*index.Morceaux[j], 0, precedent.Numeros[precedent.Nombre - 1],
                       precedent.Prefixes[precedent.Nombre - 1]);
    RetirerDeMorceau(precedent, precedent.Nombre - 1);
    --index.Debuts[j];
    MajTete(index, j);
  }
  return c;
}

// Inserts an entry at position p (0-based). A full piece is split with the
// index's reserve, or, without one, makes room by passing entries on.
void InsererEntreeAilleurs(TIndexXi& index, std::uint32_t p, std::uint32_t numero,
                           const TPrefixeXi& prefixe);
inline void InsererEntree(TIndexXi& index, std::uint32_t p, std::uint32_t numero,
                          const TPrefixeXi& prefixe) {
  // Past the last entry, into a last piece with room: where most inserts go
  // (records made in key order), told inline with nothing to move.
  const std::uint32_t m = index.NombreMorceaux;
  if (m != 0) {
    TMorceauXi& dernier = *index.Morceaux[m - 1];
    if (dernier.Nombre != 0 && dernier.Nombre < kPlein && p == index.Debuts[m - 1] + dernier.Nombre) {
      index.MorceauCache = m - 1;
      dernier.Numeros[dernier.Nombre] = numero;
      dernier.Prefixes[dernier.Nombre] = prefixe;
      ++dernier.Nombre;
      return;
    }
  }
  InsererEntreeAilleurs(index, p, numero, prefixe);
}

void InsererEntreeAilleurs(TIndexXi& index, std::uint32_t p, std::uint32_t numero,
                           const TPrefixeXi& prefixe) {
  std::uint32_t c;
  if (index.NombreMorceaux == 0) {
    ZEM_ASSERT(index.Reserve && index.MorceauxAlloues >= 1);
    PlacerMorceau(index, 0, index.Reserve, 0);
    index.Reserve = nullptr;
    c = 0;
  } else {
    c = MorceauDe(index, p);
    if (Plein(index, c)) {
      if (p == index.Debuts[c] && c > 0 && !Plein(index, c - 1)) {
        --c;
      } else if (index.Reserve) {
        ZEM_ASSERT(index.MorceauxAlloues > index.NombreMorceaux);
        TMorceauXi& plein = *index.Morceaux[c];
        TMorceauXi* nouveau = index.Reserve;
        index.Reserve = nullptr;
        if (c + 1 == index.NombreMorceaux && p == index.Debuts[c] + plein.Nombre) {
          // Past the end of the index: a piece of its own after the full one.
          // Records made in key order (new numbers, new Idents) then leave
          // every piece full, where halves would leave them half empty and
          // move half a piece at each split.
          PlacerMorceau(index, c + 1, nouveau, p);
          ++c;
        } else {
          constexpr std::uint32_t moitie = kPlein / 2;
          DeplacerFin(plein, moitie, *nouveau);
          PlacerMorceau(index, c + 1, nouveau, index.Debuts[c] + moitie);
          if (p - index.Debuts[c] > moitie) ++c;
        }
      } else {
        c = Decaler(index, c, p);
      }
    }
  }
  InsererDansMorceau(*index.Morceaux[c], p - index.Debuts[c], numero, prefixe);
  MajTete(index, c);
  AjouterAuxDebuts(index, c, 1);
}

// After a piece lost entries: an empty one goes, one with few entries joins
// a neighbour that can take them. Frees memory, never asks for any.
void Ranger(TIndexXi& index, std::uint32_t c) {
  TMorceauXi& m = *index.Morceaux[c];
  if (m.Nombre == 0) {
    OterMorceau(index, c);
    return;
  }
  if (m.Nombre >= kPeuRempli) return;
  if (c + 1 < index.NombreMorceaux && m.Nombre + index.Morceaux[c + 1]->Nombre <= kPlein) {
    DeplacerFin(*index.Morceaux[c + 1], 0, m);
    OterMorceau(index, c + 1);
  } else if (c > 0 && index.Morceaux[c - 1]->Nombre + m.Nombre <= kPlein) {
    DeplacerFin(m, 0, *index.Morceaux[c - 1]);
    OterMorceau(index, c);
  }
}

// Takes out the entry at position p (0-based); gives its piece, which is
// tidied unless the caller does it later.
std::uint32_t RetirerEntree(TIndexXi& index, std::uint32_t p, bool ranger) {
  const std::uint32_t c = MorceauDe(index, p);
  TMorceauXi& m = *index.Morceaux[c];
  RetirerDeMorceau(m, p - index.Debuts[c]);
  if (m.Nombre != 0) MajTete(index, c);
  AjouterAuxDebuts(index, c, -1);
  if (ranger) Ranger(index, c);
  return c;
}

// --- Searches -------------------------------------------------------------

std::uint32_t Trouve(TIndexXi& index, std::uint32_t rang) {
  index.RangCache = rang;
  return rang;
}

// Whether (the key whose prefix is q, numero) is above the last entry of a
// non-empty index, as the prefixes alone tell it: then it is above every
// entry. The records a table makes in key order (new Idents, the rules of a
// new class) go at the end with one comparison. (The entries are in the
// prefixes' order, and a search compares the same way where the prefixes
// decide.)
bool ApresLeDernier(const TIndexXi& index, const TPrefixeXi& q, std::uint32_t numero) {
  const TMorceauXi& dernier = *index.Morceaux[index.NombreMorceaux - 1];
  const std::uint32_t i = dernier.Nombre - 1;
  const int c = ComparerPrefixes(dernier.Prefixes[i], q);
  return c == -1 || (c == 0 && dernier.Numeros[i] < numero);
}

std::uint32_t RangApresLeDernier(const TIndexXi& index) {
  const std::uint32_t m = index.NombreMorceaux - 1;
  return index.Debuts[m] + index.Morceaux[m]->Nombre + 1;
}

// The search of a non-empty index once the key's prefix q is known: the
// key above the last entry is ruled out by the caller (a search for a stored
// record, avecCache, does not ask). Made for each value of avecCache (an
// insert's search, the commonest, tells no entry by its number) and for
// indexes whose prefixes all hold their whole key (entieres): there, as no
// comparator is asked, an entry is below when its prefix then its number
// are, both read as numbers.
template <bool avecCache, bool entieres>
std::uint32_t RechercherPrefixe(TStockXi& s, TIndexXi& index, const std::uint8_t* cle,
                                std::uint32_t numero, const TPrefixeXi& q) {
  // -1 below, 1 not below, 0 the very entry looked for.
  auto position = [&](const std::uint32_t* numeroEntree, const TPrefixeXi& p) {
    if (avecCache && *numeroEntree == numero) return 0;
    if constexpr (entieres) {
      if (p.Haut != q.Haut) return p.Haut < q.Haut ? -1 : 1;
      if (p.Bas != q.Bas) return p.Bas < q.Bas ? -1 : 1;
      return *numeroEntree < numero ? -1 : 1;
    }
    int c = ComparerPrefixes(p, q);
    if (c == 2) c = ComparerCles(index, Adresse(s, *numeroEntree), cle);
    if (c == 1) return 1;
    if (c == 0) return *numeroEntree < numero ? -1 : 1;
    return -1;
  };
  std::int64_t lo = -1;
  std::int64_t hi = index.NombreMorceaux;
  while (lo + 1 < hi) {
    const std::int64_t milieu = (lo + hi) / 2;
    const int r = position(&index.Morceaux[milieu]->Numeros[0], index.Tetes[milieu]);
    if (r == 0) return Trouve(index, index.Debuts[milieu] + 1);
    if (r < 0)
      lo = milieu;
    else
      hi = milieu;
  }
  if (lo < 0) return 1;
  const auto c = static_cast<std::uint32_t>(lo);
  const TMorceauXi& m = *index.Morceaux[c];
  std::uint32_t a = 0, b = m.Nombre;
  while (a + 1 < b) {
    const std::uint32_t milieu = a + (b - a) / 2;
    const int r = position(&m.Numeros[milieu], m.Prefixes[milieu]);
    if (r == 0) return Trouve(index, index.Debuts[c] + milieu + 1);
    if (r < 0)
      a = milieu;
    else
      b = milieu;
  }
  return index.Debuts[c] + b + 1;
}

// The rank of the first entry of index k not below (key of `cle`, numero);
// the key's prefix is left in `cible` when asked.
std::uint32_t Rechercher(TStockXi& s, std::uint32_t k, const std::uint8_t* cle,
                         std::uint32_t numero, bool complete, bool avecCache,
                         TPrefixeXi* cible = nullptr) {
  TIndexXi& index = s.Index[k];
  const std::uint32_t n = s.NombreArticles;
  if (avecCache && index.RangCache >= 1 && index.RangCache <= n &&
      NumeroAuRangDe(index, index.RangCache) == numero)
    return index.RangCache;
  // Index 0 has no key: a search of it without a number finds no rank.
  if (k == 0 && !complete && numero == 0) return 0;
  const TPrefixeXi q = PrefixeDe(index, cle);
  if (cible) *cible = q;
  if (index.NombreMorceaux == 0) return 1;
  if (!avecCache && ApresLeDernier(index, q, numero)) return RangApresLeDernier(index);
  if (ClesEntieres(index))
    return avecCache ? RechercherPrefixe<true, true>(s, index, cle, numero, q)
                     : RechercherPrefixe<false, true>(s, index, cle, numero, q);
  return avecCache ? RechercherPrefixe<true, false>(s, index, cle, numero, q)
                   : RechercherPrefixe<false, false>(s, index, cle, numero, q);
}

// The rank of a live record in index k. A comparator that does not give a
// total order could make the search miss the entry: it is then looked for
// one entry at a time rather than a wrong entry being moved.
std::uint32_t RangExact(TStockXi& s, std::uint32_t k, const std::uint8_t* cle, std::uint32_t numero,
                        bool complete) {
  const std::uint32_t rang = Rechercher(s, k, cle, numero, complete, true);
  TIndexXi& index = s.Index[k];
  if (rang >= 1 && rang <= s.NombreArticles && NumeroAuRangDe(index, rang) == numero) return rang;
  for (std::uint32_t c = 0; c < index.NombreMorceaux; ++c) {
    const TMorceauXi& m = *index.Morceaux[c];
    for (std::uint32_t i = 0; i < m.Nombre; ++i)
      if (m.Numeros[i] == numero) return Trouve(index, index.Debuts[c] + i + 1);
  }
  return 0;
}

void AucunCourant(TStockXi& s) {
  s.NumeroCourant = 0;
  s.ArticleCourant = nullptr;
  Statut = StatutAbsent;
  std::memset(s.Tampon, 0, s.TailleArticle);
}

// Makes `numero` current and copies it into the buffer; the status compares
// its key under the current index with what the buffer held (`egal`: already
// known, -1 when not).
bool Charger(TStockXi& s, std::uint32_t numero, bool refuserLibre, int egal = -1) {
  s.NumeroCourant = numero;
  if (numero >= 1 && numero <= s.Capacite && !(refuserLibre && EstLibre(s, numero))) {
    std::uint8_t* article = Adresse(s, numero);
    if (s.IndexCourant < 0)
      Statut = StatutTrouve;
    else if (egal >= 0)
      Statut = egal ? StatutTrouve : StatutAutreCle;
    else
      Statut = ComparerCles(s.Index[s.IndexCourant], article, Tampon(s)) == 0 ? StatutTrouve
                                                                              : StatutAutreCle;
    std::memcpy(s.Tampon, article, s.TailleArticle);
    s.ArticleCourant = article;
    return true;
  }
  AucunCourant(s);
  return false;
}

bool AllerAuRangDe(TStockXi& s, std::uint32_t k, std::uint32_t rang, int egal = -1) {
  s.IndexCourant = static_cast<std::int32_t>(k);
  TIndexXi& index = s.Index[k];
  if (rang >= 1 && rang <= s.NombreArticles) {
    s.RangCourant = rang;
    index.RangCache = rang;
    return Charger(s, NumeroAuRangDe(index, rang), false, egal);
  }
  s.RangCourant = 0;
  index.RangCache = 0;
  AucunCourant(s);
  return false;
}

std::uint32_t RangCourantDe(TStockXi& s, std::uint32_t k) {
  std::uint32_t rang = 0;
  if (static_cast<std::int32_t>(k) == s.IndexCourant)
    rang = s.RangCourant;
  else if (s.NumeroCourant != 0 && s.ArticleCourant)
    rang = RangExact(s, k, s.ArticleCourant, s.NumeroCourant, false);
  s.RangCourant = rang;
  s.IndexCourant = static_cast<std::int32_t>(k);
  return rang;
}

// Whether the entry at a rank has the key whose prefix is q (its record read
// only when the prefixes cannot tell).
bool MemeCle(TStockXi& s, TIndexXi& index, std::uint32_t rang, const TPrefixeXi& q,
             const std::uint8_t* cle) {
  const int c = ComparerPrefixes(PrefixeAuRang(index, rang), q);
  if (c != 2) return c == 0;
  return ComparerCles(index, Adresse(s, NumeroAuRangDe(index, rang)), cle) == 0;
}

// Where the buffer's key, whose prefix is q, goes in index k (1..n) under
// that number: past the last entry, where most inserts go, told here
// without a search.
inline std::uint32_t RangDInsertion(TStockXi& s, TIndexXi& index, std::uint32_t numero,
                                    const TPrefixeXi& q) {
  if (index.NombreMorceaux == 0) return 1;
  if (ApresLeDernier(index, q, numero)) return RangApresLeDernier(index);
  return ClesEntieres(index) ? RechercherPrefixe<false, true>(s, index, Tampon(s), numero, q)
                             : RechercherPrefixe<false, false>(s, index, Tampon(s), numero, q);
}

// No unique index may hold the buffer's key under another number than `exclu`.
// The rank of the first key not below the buffer's is left in RangPrevu:
// where a new record goes when no record has its key. For a change of the
// record `ancien` (as stored), an index whose key the change leaves equal
// needs no search: a unique index held that key for this record alone.
bool VerifierUnicite(TStockXi& s, std::uint32_t exclu, const std::uint8_t* ancien = nullptr);

// Whether the buffer's key in index k is that of the stored record: the same
// bytes first, which costs no comparator.
bool CleInchangee(const TStockXi& s, const TIndexXi& index, const std::uint8_t* ancien);

bool VerifierUnicite(TStockXi& s, std::uint32_t exclu, const std::uint8_t* ancien) {
  IndexViole = 0;
  // The indexes walked by place (every insert and update goes through them all).
  TIndexXi* const fin = s.Index + s.NombreIndex;
  for (TIndexXi* i = s.Index + 1; i < fin; ++i) {
    TIndexXi& index = *i;
    if (!index.Unique) continue;
    if (ancien && CleInchangee(s, index, ancien)) continue;
    const TPrefixeXi q = PrefixeDe(index, Tampon(s));
    const std::uint32_t rang = RangDInsertion(s, index, 0, q);
    index.RangPrevu = rang;
    index.PrefixePrevu = q;
    if (rang > s.NombreArticles) continue;
    if (NumeroAuRangDe(index, rang) != exclu && MemeCle(s, index, rang, q, Tampon(s))) {
      IndexViole = static_cast<std::int32_t>(i - s.Index);
      return false;
    }
  }
  return true;
}

// Grows an array that must hold at least `besoin` elements: to twice its size
// when memory allows, so that a table filled record by record copies each
// array a logarithmic number of times rather than once per block; else to
// exactly what is needed. Raises std::bad_alloc with the array unchanged.
template <typename T>
void Agrandir(T*& zone, std::uint32_t& alloues, std::uint64_t besoin, std::uint64_t plafond) {
  if (alloues >= besoin) return;
  const std::uint64_t double_ = std::min<std::uint64_t>(2 * static_cast<std::uint64_t>(alloues), plafond);
  if (double_ > besoin) {
    try {
      Memoire::RedimensionnerZone(zone, alloues * sizeof(T), static_cast<std::size_t>(double_) * sizeof(T));
      alloues = static_cast<std::uint32_t>(double_);
      return;
    } catch (const std::bad_alloc&) {
    }
  }
  Memoire::RedimensionnerZone(zone, alloues * sizeof(T), static_cast<std::size_t>(besoin) * sizeof(T));
  alloues = static_cast<std::uint32_t>(besoin);
}

// Adds one block. Raises std::bad_alloc with the store unchanged (the index
// arrays and the block table may only have gained spare room).
void AjouterBloc(TStockXi& s) {
  const std::uint64_t capacite = static_cast<std::uint64_t>(s.Capacite) + s.ArticlesParBloc;
  if (capacite > 0xFFFFFFFEu) throw std::bad_alloc();
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
    TIndexXi& index = s.Index[k];
    Agrandir(index.Numeros, index.NumerosAlloues, capacite, 0xFFFFFFFEu);
  }
  Agrandir(s.Blocs, s.BlocsAlloues, static_cast<std::uint64_t>(s.NombreBlocs) + 1, 0xFFFFFFFEu);
  std::uint8_t* donnees = Memoire::AllouerZoneBruteDe<std::uint8_t>(s.TailleBloc);
  s.Blocs[s.NombreBlocs] = TBlocXi{0, donnees, detail::OrigineDe(s, s.NombreBlocs, donnees)};
  ++s.NombreBlocs;
  s.Capacite = static_cast<std::uint32_t>(capacite);
}

void LibererDernierBloc(TStockXi& s) {
  TBlocXi& bloc = s.Blocs[s.NombreBlocs - 1];
  Memoire::LibererZone(bloc.Donnees, s.TailleBloc);
  bloc.NombreArticles = 0;
  --s.NombreBlocs;
  s.Capacite -= s.ArticlesParBloc;
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
    TIndexXi& index = s.Index[k];
    try {
      Memoire::RedimensionnerZone(index.Numeros, Octets(index.NumerosAlloues), Octets(s.Capacite));
      index.NumerosAlloues = s.Capacite;
    } catch (const std::bad_alloc&) {
    }
  }
  try {
    Memoire::RedimensionnerZone(s.Blocs, s.BlocsAlloues * sizeof(TBlocXi),
                                s.NombreBlocs * sizeof(TBlocXi));
    s.BlocsAlloues = s.NombreBlocs;
  } catch (const std::bad_alloc&) {
  }
}

// The indexes' number arrays, brought up to date from their pieces.
void MettreAJourVues(TStockXi& s) {
  if (s.VuesAJour) return;
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
    TIndexXi& index = s.Index[k];
    std::uint32_t n = 0;
    for (std::uint32_t c = 0; c < index.NombreMorceaux; ++c) {
      const TMorceauXi& m = *index.Morceaux[c];
      if (n + m.Nombre > index.NumerosAlloues) break;
      std::memcpy(index.Numeros + n, m.Numeros, Octets(m.Nombre));
      n += m.Nombre;
    }
    if (index.NumerosAlloues > n)
      std::memset(index.Numeros + n, 0, Octets(index.NumerosAlloues - n));
  }
  s.VuesAJour = true;
}

void LibererIndex(TIndexXi& index) {
  Memoire::LibererZone(index.Segments, index.NombreSegments * sizeof(TSegmentXi));
  Memoire::LibererZone(index.Numeros, Octets(index.NumerosAlloues));
  if (index.Morceaux)
    for (std::uint32_t c = 0; c < index.NombreMorceaux; ++c) LibererMorceau(index.Morceaux[c]);
  index.NombreMorceaux = 0;
  LibererRepertoire(index);
  LibererMorceau(index.Reserve);
}

// Frees what a store holds besides its header block; tolerates a store
// whose copy stopped part way (nil members).
void LibererContenu(TStockXi& s) {
  if (s.Blocs) {
    for (std::uint32_t b = 0; b < s.NombreBlocs; ++b)
      Memoire::LibererZone(s.Blocs[b].Donnees, s.TailleBloc);
    Memoire::LibererZone(s.Blocs, s.BlocsAlloues * sizeof(TBlocXi));
  }
  if (s.Index) {
    for (std::uint32_t k = 0; k < s.NombreIndex; ++k) LibererIndex(s.Index[k]);
    Memoire::LibererZone(s.Index, s.NombreIndex * sizeof(TIndexXi));
  }
  Traces::LibererListe(s.NumerosLibres);
  delete s.Positions;
  s.Positions = nullptr;
}

void LibererEntete(TStockXi* s) {
  const std::size_t taille = kDecalageTampon + s->TailleArticle;
  s->~TStockXi();
  void* zone = s;
  Memoire::LibererZone(zone, taille);
}

template <class Action, class Filtre>
bool ParcourirAvec(void* handle, std::uint32_t k, Action action, bool avecFiltre, Filtre filtre,
                   bool garderPosition) {
  if (!handle) return false;
  if (garderPosition) SauverPosition(handle);
  // The list is freed and the position restored however the walk ends.
  struct Nettoyage {
    void* handle;
    bool garder;
    TListeNumeros liste{};
    ~Nettoyage() {
      Traces::LibererListe(liste);
      if (garder) RestaurerPosition(handle);
    }
  } nettoyage{handle, garderPosition};
  Traces::InitialiserListe(nettoyage.liste);

  Premier(handle, k);
  while (Statut > 0) {
    const std::uint32_t numero = NumeroCourant(handle);
    if (!avecFiltre || filtre()) Traces::AjouterEnFin(numero, nettoyage.liste);
    Suivant(handle, k);
  }
  bool resultat = false;
  for (std::uint32_t i = 1; i <= nettoyage.liste.Nombre && !resultat; ++i) {
    if (!AllerA(handle, nettoyage.liste.Valeur(i))) continue;
    if (avecFiltre && !filtre()) continue;
    resultat = action();
  }
  return resultat;
}

}  // namespace

void Creer(void*& handle, std::int32_t maximum, std::uint32_t tailleArticle,
           std::uint32_t nombreIndex) {
  handle = nullptr;
  std::uint64_t taille = static_cast<std::uint64_t>(tailleArticle) + (tailleArticle & 1u);
  if (taille == 0) taille = 2;
  const std::int32_t maximumGarde = maximum <= 0 ? -1 : maximum;
  const std::uint64_t maximumUtilise =
      maximumGarde == -1 ? kMaximumParDefaut : static_cast<std::uint64_t>(maximumGarde);
  std::uint64_t tailleBloc = maximumUtilise * taille;
  if (tailleBloc > kTailleBlocMaximale) tailleBloc = kTailleBlocMaximale;
  // A record larger than a block has a block of its own.
  if (tailleBloc < taille) tailleBloc = taille;
  const std::uint64_t nombreIndexTotal = static_cast<std::uint64_t>(nombreIndex) + 1;
  if (taille > 0x7FFFFFFFu || nombreIndexTotal > 0xFFFFu) {
    Statut = StatutMemoireInsuffisante;
    return;
  }

  void* zone = nullptr;
  TIndexXi* index = nullptr;
  TListeNumeros libres{};
  TPile* positions = nullptr;
  try {
    zone = Memoire::AllouerZone(kDecalageTampon + static_cast<std::size_t>(taille));
    index = Memoire::AllouerZoneDe<TIndexXi>(nombreIndexTotal);
    Traces::InitialiserListe(libres);
    positions = new TPile();
  } catch (const std::bad_alloc&) {
    Traces::LibererListe(libres);
    Memoire::LibererZone(index, 0);
    Memoire::LibererZone(zone, 0);
    Statut = StatutMemoireInsuffisante;
    return;
  }

  TStockXi* s = new (zone) TStockXi{};
  s->TailleBloc = static_cast<std::uint32_t>(tailleBloc);
  s->MaximumArticles = maximumGarde;
  s->TailleArticle = static_cast<std::uint32_t>(taille);
  s->ArticlesParBloc = static_cast<std::uint32_t>(tailleBloc / taille);
  s->InverseParBloc = detail::InverseDe(s->ArticlesParBloc);
  s->NombreIndex = static_cast<std::uint32_t>(nombreIndexTotal);
  s->IndexCourant = -1;
  s->Tampon = static_cast<std::uint8_t*>(zone) + kDecalageTampon;
  s->Index = index;
  s->NumerosLibres = libres;
  s->Positions = positions;
  s->VuesAJour = true;
  s->Modification = NouvelleModification();
  handle = s->Tampon;
  Statut = StatutEffectue;
}

void DefinirIndex(void* handle, std::uint32_t k, std::uint32_t nombreSegments, bool unique) {
  if (!handle) return;
  TStockXi& s = Stock(handle);
  // An index defined over existing records would not hold them.
  if (k == 0 || k >= s.NombreIndex || s.NombreArticles != 0) return;
  TIndexXi& index = s.Index[k];
  TSegmentXi* segments = nullptr;
  std::uint32_t* numeros = nullptr;
  try {
    segments = Memoire::AllouerZoneDe<TSegmentXi>(nombreSegments);
    numeros = Memoire::AllouerZoneDe<std::uint32_t>(s.Capacite);
  } catch (const std::bad_alloc&) {
    Memoire::LibererZone(segments, 0);
    Statut = StatutMemoireInsuffisante;
    return;
  }
  Memoire::LibererZone(index.Segments, index.NombreSegments * sizeof(TSegmentXi));
  Memoire::LibererZone(index.Numeros, Octets(index.NumerosAlloues));
  index.NombreSegments = nombreSegments;
  index.Segments = segments;
  index.Numeros = numeros;
  index.NumerosAlloues = s.Capacite;
  index.Unique = unique;
  index.RangCache = 0;
  index.EntiersDeCle = 0;
  index.OctetsDeCle = 0;
}

void DefinirSegment(void* handle, std::uint32_t k, std::uint32_t j, const void* champ,
                    std::uint32_t longueur, TComparateur comparateur) {
  if (!handle) return;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return;
  TIndexXi& index = s.Index[k];
  if (j == 0 || j > index.NombreSegments) return;
  const auto* debut = static_cast<const std::uint8_t*>(s.Tampon);
  const auto* p = static_cast<const std::uint8_t*>(champ);
  // A field outside the record would be read outside the stored records.
  if (p < debut || p >= debut + s.TailleArticle) return;
  const auto decalage = static_cast<std::uint32_t>(p - debut);
  if (static_cast<std::uint64_t>(decalage) + longueur > s.TailleArticle) return;
  index.Segments[j - 1] = TSegmentXi{comparateur, decalage, longueur, CleXi::CodageDe(comparateur)};
  index.EntiersDeCle = EntiersDeCle(index);
  index.OctetsDeCle = OctetsDeCle(index);
}

void Detruire(void* handle) {
  if (!handle) return;
  // Changes of a store that no longer exists cannot be undone.
  for (TChangement& c : Journal)
    if (c.Handle == handle) c.Handle = nullptr;
  TStockXi* s = &Stock(handle);
  if (s->Groupe) *s->Groupe = NouvelleModification();
  LibererContenu(*s);
  LibererEntete(s);
}

void Copier(const void* source, void*& copie) {
  if (!source) return;
  const TStockXi& src = Stock(source);
  const std::size_t tailleEntete = kDecalageTampon + src.TailleArticle;
  void* zone = nullptr;
  try {
    zone = Memoire::AllouerZone(tailleEntete);
  } catch (const std::bad_alloc&) {
    Statut = StatutMemoireInsuffisante;
    return;
  }
  std::memcpy(zone, &src, tailleEntete);
  TStockXi* c = static_cast<TStockXi*>(zone);
  // The copy shares nothing: its members are cleared, then copied one by one.
  c->Tampon = static_cast<std::uint8_t*>(zone) + kDecalageTampon;
  c->ArticleCourant = nullptr;
  c->Index = nullptr;
  c->NumerosLibres = TListeNumeros{};
  c->Blocs = nullptr;
  c->BlocsAlloues = 0;
  c->Positions = nullptr;
  c->Groupe = nullptr;
  c->Modification = NouvelleModification();
  try {
    c->Index = Memoire::AllouerZoneDe<TIndexXi>(src.NombreIndex);
    for (std::uint32_t k = 0; k < src.NombreIndex; ++k) {
      const TIndexXi& si = src.Index[k];
      TIndexXi& ci = c->Index[k];
      ci.Unique = si.Unique;
      ci.RangCache = si.RangCache;
      ci.Segments = Memoire::AllouerZoneDe<TSegmentXi>(si.NombreSegments);
      ci.NombreSegments = si.NombreSegments;
      if (si.NombreSegments != 0)
        std::memcpy(ci.Segments, si.Segments, si.NombreSegments * sizeof(TSegmentXi));
      ci.EntiersDeCle = si.EntiersDeCle;
      ci.OctetsDeCle = si.OctetsDeCle;
      ci.Numeros = Memoire::AllouerZoneDe<std::uint32_t>(src.Capacite);
      ci.NumerosAlloues = src.Capacite;
      if (si.NombreMorceaux != 0) {
        ReserverRepertoire(ci, si.NombreMorceaux);
        for (std::uint32_t m = 0; m < si.NombreMorceaux; ++m) {
          ci.Morceaux[m] = Memoire::AllouerZoneBruteDe<TMorceauXi>(1);
          ++ci.NombreMorceaux;
          std::memcpy(ci.Morceaux[m], si.Morceaux[m], sizeof(TMorceauXi));
        }
        std::memcpy(ci.Debuts, si.Debuts, si.NombreMorceaux * sizeof(std::uint32_t));
        std::memcpy(ci.Tetes, si.Tetes, si.NombreMorceaux * sizeof(TPrefixeXi));
      }
    }
    Traces::CopierListe(src.NumerosLibres, c->NumerosLibres);
    c->Blocs = Memoire::AllouerZoneDe<TBlocXi>(src.NombreBlocs);
    c->BlocsAlloues = src.NombreBlocs;
    for (std::uint32_t b = 0; b < src.NombreBlocs; ++b) {
      c->Blocs[b].Donnees = Memoire::AllouerZoneBruteDe<std::uint8_t>(src.TailleBloc);
      std::memcpy(c->Blocs[b].Donnees, src.Blocs[b].Donnees, src.TailleBloc);
      c->Blocs[b].NombreArticles = src.Blocs[b].NombreArticles;
      c->Blocs[b].Origine = detail::OrigineDe(*c, b, c->Blocs[b].Donnees);
    }
    c->Positions = new TPile(*src.Positions);
  } catch (const std::bad_alloc&) {
    LibererContenu(*c);
    LibererEntete(c);
    Statut = StatutMemoireInsuffisante;
    return;
  }
  c->VuesAJour = false;
  c->IndexCourant = -1;
  Charger(*c, c->NumeroCourant, false);
  Statut = StatutEffectue;
  copie = c->Tampon;
}

bool AllerA(void* handle, std::uint32_t numero) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  TStockXi& s = Stock(handle);
  s.IndexCourant = -1;
  return Charger(s, numero, true);
}

bool AllerAuRang(void* handle, std::uint32_t k, std::uint32_t rang) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) {
    AucunCourant(s);
    return false;
  }
  return AllerAuRangDe(s, k, rang);
}

std::uint32_t Chercher(void* handle, std::uint32_t k) {
  if (!handle) {
    Statut = StatutAbsent;
    return 0;
  }
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) {
    AucunCourant(s);
    return 0;
  }
  TPrefixeXi q;
  const std::uint32_t rang = Rechercher(s, k, Tampon(s), 0, false, false, &q);
  // The prefixes mostly tell whether the record found has the key searched.
  int egal = -1;
  if (k != 0 && rang >= 1 && rang <= s.NombreArticles) {
    const int c = ComparerPrefixes(PrefixeAuRang(s.Index[k], rang), q);
    if (c != 2) egal = c == 0;
  }
  AllerAuRangDe(s, k, rang, egal);
  return rang;
}

namespace {

// The bytes of the buffer that a search of index k reads, after k itself:
// from each segment's field, its key length, the 10 bytes of the widest
// single value, or a counted text's length byte and characters, whichever
// is the most, within the record. The length of each piece follows from its
// first byte, so that two different keys never give the same bytes.
void CleDeRecherche(const TStockXi& s, std::uint32_t k, std::string& cle) {
  cle.assign(reinterpret_cast<const char*>(&k), sizeof k);
  const TIndexXi& index = s.Index[k];
  const auto* tampon = static_cast<const std::uint8_t*>(s.Tampon);
  for (std::uint32_t j = 0; j < index.NombreSegments; ++j) {
    const TSegmentXi& segment = index.Segments[j];
    if (!segment.Comparateur || segment.Decalage >= s.TailleArticle) continue;
    const std::uint8_t* champ = tampon + segment.Decalage;
    const std::uint32_t reste = s.TailleArticle - segment.Decalage;
    const std::uint32_t lue = std::max({segment.Longueur, 10u, 1u + champ[0]});
    cle.append(reinterpret_cast<const char*>(champ), std::min(lue, reste));
  }
}

// Whether a search of index k works out a text's collation (a segment in
// the French order): the others search as fast as the searches kept are
// looked up, and are left to the store.
bool CleEnTexte(const TStockXi& s, std::uint32_t k) {
  const TIndexXi& index = s.Index[k];
  for (std::uint32_t j = 0; j < index.NombreSegments; ++j) {
    const TComparateur c = index.Segments[j].Comparateur;
    if (c == &Comparai::ComparaisonString || c == &Comparai::ComparaisonStringAvecMajuscules ||
        c == &Comparai::ComparaisonNString)
      return true;
  }
  return false;
}

}  // namespace

std::uint32_t TRecherchesRetenues::Chercher(void* handle, std::uint32_t k) {
  if (!handle) return Xi::Chercher(handle, k);
  TStockXi& s = Stock(handle);
  // Index 0 has no key; an index the store lacks is left to the search.
  if (k == 0 || k >= s.NombreIndex || !CleEnTexte(s, k)) return Xi::Chercher(handle, k);
  if (handle_ != handle || modification_ != s.Modification || issues_.size() >= kMaximum) {
    // (Emptying a table of buckets writes every bucket, even when empty.)
    if (!issues_.empty()) issues_.clear();
    derniereValide_ = false;
    handle_ = handle;
    modification_ = s.Modification;
  }
  CleDeRecherche(s, k, cle_);
  const TIssue* issue = nullptr;
  if (derniereValide_ && cle_ == derniere_) {
    issue = &issueDerniere_;
  } else if (const auto trouvee = issues_.find(cle_); trouvee != issues_.end()) {
    issue = &trouvee->second;
  }
  if (issue) {
    const TIssue gardee = *issue;
#ifdef ZEM_INVARIANTS
    const std::uint32_t rang = Xi::Chercher(handle, k);
    ZEM_ASSERT_MSG(rang == gardee.Rang && Statut == gardee.Statut,
                   "une recherche retenue atteint le rang et le statut de la recherche");
#endif
    // The search's own move, the comparison of the keys known.
    AllerAuRangDe(s, k, gardee.Rang, gardee.Statut == StatutTrouve);
    Statut = gardee.Statut;
    return gardee.Rang;
  }
  const std::uint32_t rang = Xi::Chercher(handle, k);
  if (derniereValide_) issues_.emplace(std::move(derniere_), issueDerniere_);
  derniere_.swap(cle_);
  issueDerniere_ = TIssue{rang, Statut};
  derniereValide_ = true;
  return rang;
}

void TRecherchesRetenues::Oublier() {
  issues_.clear();
  derniereValide_ = false;
  handle_ = nullptr;
  modification_ = 0;
}

bool Premier(void* handle, std::uint32_t k) { return AllerAuRang(handle, k, 1); }

bool Dernier(void* handle, std::uint32_t k) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  return AllerAuRang(handle, k, Stock(handle).NombreArticles);
}

bool Suivant(void* handle, std::uint32_t k) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) {
    AucunCourant(s);
    return false;
  }
  return AllerAuRangDe(s, k, RangCourantDe(s, k) + 1);
}

bool Precedent(void* handle, std::uint32_t k) {
  if (!handle) {
    Statut = StatutAbsent;
    return false;
  }
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) {
    AucunCourant(s);
    return false;
  }
  const std::uint32_t rang = RangCourantDe(s, k);
  return AllerAuRangDe(s, k, rang > 0 ? rang - 1 : s.NombreArticles);
}

std::uint32_t RangCourant(void* handle, std::uint32_t k) {
  if (!handle) return 0;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return 0;
  return RangCourantDe(s, k);
}

std::uint32_t RangDe(void* handle, std::uint32_t numero, std::uint32_t k) {
  if (!handle) return 0;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return 0;
  // Saved and restored as SauverPosition and RestaurerPosition would, without the stack.
  const std::uint32_t sauve = s.NumeroCourant;
  s.IndexCourant = -1;
  const std::uint32_t rang = Charger(s, numero, true) ? RangCourantDe(s, k) : 0;
  s.IndexCourant = -1;
  Charger(s, sauve, true);
  return rang;
}

std::uint32_t NumeroAuRang(void* handle, std::uint32_t rang, std::uint32_t k) {
  if (!handle) return 0;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return 0;
  const std::uint32_t sauve = s.NumeroCourant;
  const std::uint32_t numero = AllerAuRangDe(s, k, rang) ? s.NumeroCourant : 0;
  s.IndexCourant = -1;
  Charger(s, sauve, true);
  return numero;
}

namespace {

// In the test build's invariants mode, every change leaves the store whole
// (numbers, free list, every index in order, ranks): checked after it.
// A change refused by the tests' injector: status -6, nothing changed.
bool Refusee(char operation, const void* handle) {
  if (AnnulationEnCours || !Injecteur || !Injecteur(operation, handle)) return false;
  Statut = StatutMemoireInsuffisante;
  ++Refus;
  return true;
}

// Notes a change for the open journals (nothing when none is open); false,
// status -6, when it cannot be noted.
bool Noter(TStockXi& s, char operation, std::uint32_t numero, const std::uint8_t* avant) {
  if (JournauxOuverts == 0 || AnnulationEnCours) return true;
  try {
    TChangement c{s.Tampon, operation, numero, s.NumeroCourant, {}};
    if (avant) c.Avant.assign(avant, avant + s.TailleArticle);
    Journal.push_back(std::move(c));
  } catch (const std::bad_alloc&) {
    Statut = StatutMemoireInsuffisante;
    ++Refus;
    return false;
  }
  return true;
}

void OublierDernier() {
  if (JournauxOuverts != 0 && !AnnulationEnCours && !Journal.empty()) Journal.pop_back();
}

#ifdef ZEM_INVARIANTS
const bool InvariantsAChaqueChangement = std::getenv("ZEM_SANS_INVARIANTS") == nullptr;
#endif
// The store whose check waits for the end of a walk (TVerificationEnFin).
thread_local const void* VerificationDifferee = nullptr;

void VerifierSiDemande([[maybe_unused]] const void* handle) {
#ifdef ZEM_INVARIANTS
  if (InvariantsAChaqueChangement) {
    const std::string faute = VerifierInvariants(handle);
    ZEM_ASSERT_MSG(faute.empty(), faute.c_str());
  }
#endif
}

// After every change made: the store's counter raised, and its group's,
// unless the records are as they were (an update that wrote the record's
// own bytes).
void ApresChangement(const void* handle, bool change = true) {
  TStockXi& s = Stock(handle);
  if (change) {
    s.Modification = NouvelleModification();
    if (s.Groupe) *s.Groupe = s.Modification;
  }
#ifdef ZEM_INVARIANTS
  if (handle != VerificationDifferee) VerifierSiDemande(handle);
#endif
}

}  // namespace

TVerificationEnFin::TVerificationEnFin(const void* handle)
    : handle_(handle), precedent_(VerificationDifferee) {
  VerificationDifferee = handle;
}

TVerificationEnFin::~TVerificationEnFin() {
  VerificationDifferee = precedent_;
  if (handle_) VerifierSiDemande(handle_);
}

// Frees the pieces an insert obtained and did not use.
void LibererReserves(TStockXi& s) {
  // Most inserts leave no index a reserve.
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k)
    if (s.Index[k].Reserve) LibererMorceau(s.Index[k].Reserve);
}

namespace {

// The buffer stored as record `numero` and entered in every index (at
// `rang0` in index 0), then made current: the free number at `rangLibre`
// (0: none) taken out of the free list, the numbers from `libresDepuis` (0:
// none) up to it entered in it. The change noted when asked. Refused (status
// -2 or -6) with the store unchanged.
bool Poser(void* handle, TStockXi& s, std::uint32_t numero, std::uint32_t rang0,
           std::uint32_t rangLibre, std::uint32_t libresDepuis, bool noter) {
  if (!VerifierUnicite(s, numero)) {
    Statut = StatutDoublon;
    return false;
  }
  if (noter && !Noter(s, 'I', numero, nullptr)) return false;
  // Every rank first, and every piece the insert needs, before any change.
  // (The indexes walked by place, as the check does.)
  TIndexXi* const fin = s.Index + s.NombreIndex;
  bool reserves = false;  // most inserts need none
  try {
    for (TIndexXi* i = s.Index; i < fin; ++i) {
      TIndexXi& index = *i;
      // A unique index holds no key equal to the new one: the check found its rank.
      if (i == s.Index) {
        index.RangPrevu = rang0;
        index.PrefixePrevu = kPrefixeSansSegment;
      } else if (!index.Unique) {
        index.PrefixePrevu = PrefixeDe(index, Tampon(s));
        index.RangPrevu = RangDInsertion(s, index, numero, index.PrefixePrevu);
      }
      if (FautUnMorceau(index, index.RangPrevu - 1)) {
        ReserverRepertoire(index, static_cast<std::uint64_t>(index.NombreMorceaux) + 1);
        index.Reserve = NouveauMorceau();
        reserves = true;
      }
    }
    while (numero > s.Capacite) AjouterBloc(s);
    if (libresDepuis != 0)
      for (std::uint32_t m = libresDepuis; m < numero; ++m) Traces::InsererTrie(m, s.NumerosLibres);
  } catch (const std::bad_alloc&) {
    LibererReserves(s);
    if (noter) OublierDernier();
    Statut = StatutMemoireInsuffisante;
    return false;
  }
  if (rangLibre != 0) Traces::SupprimerAuRang(rangLibre, s.NumerosLibres);
  // The numbers passed over become free: their slots, above the highest
  // until now, get their zeros.
  if (libresDepuis != 0)
    for (std::uint32_t m = libresDepuis; m < numero; ++m)
      std::memset(Adresse(s, m), 0, s.TailleArticle);

  std::uint8_t* article = Adresse(s, numero);
  std::memcpy(article, s.Tampon, s.TailleArticle);
  ++BlocDe(s, numero).NombreArticles;
  for (TIndexXi* i = s.Index; i < fin; ++i) {
    TIndexXi& index = *i;
    // The record is the buffer's copy: its key's prefix is the one searched for.
    InsererEntree(index, index.RangPrevu - 1, numero, index.PrefixePrevu);
    index.RangCache = index.RangPrevu;
  }
  if (reserves) LibererReserves(s);
  ++s.NombreArticles;
  s.VuesAJour = false;
  s.NumeroCourant = numero;
  s.ArticleCourant = article;
  s.IndexCourant = -1;
  s.RangCourant = 0;
  Statut = StatutInsere;
  ApresChangement(handle);
  return true;
}

// The buffer put back as the record of that number, which is free (or above
// the highest): the numbers between the highest and it become free.
bool Retablir(void* handle, std::uint32_t numero) {
  TStockXi& s = Stock(handle);
  const std::uint64_t plusHaut =
      static_cast<std::uint64_t>(s.NombreArticles) + s.NumerosLibres.Nombre;
  std::uint32_t position = 0;
  const bool libre = numero <= plusHaut && Traces::ChercherTrie(numero, s.NumerosLibres, position);
  if (numero == 0 || (numero <= plusHaut && !libre)) {
    Statut = StatutDoublon;
    return false;
  }
  // The free numbers below it: those of the list, and those it brings.
  std::uint32_t dessous = Traces::PositionTriee(numero, s.NumerosLibres) - 1;
  std::uint32_t libresDepuis = 0;
  if (numero > plusHaut + 1) {
    libresDepuis = static_cast<std::uint32_t>(plusHaut + 1);
    dessous += numero - libresDepuis;
  }
  return Poser(handle, s, numero, numero - dessous, libre ? position : 0, libresDepuis, false);
}

}  // namespace

bool Inserer(void* handle) {
  if (!handle) {
    Statut = StatutPlein;
    return false;
  }
  if (Refusee('I', handle)) return false;
  TStockXi& s = Stock(handle);
  const bool libre = s.NumerosLibres.Nombre != 0;
  const std::uint32_t candidat = NumeroAVenir(handle);
  if (s.MaximumArticles != -1 &&
      s.NombreArticles >= static_cast<std::uint32_t>(s.MaximumArticles)) {
    Statut = StatutPlein;
    return false;
  }
  // No free number lies below the smallest free number: in index 0 the new
  // number's rank is the number itself.
  return Poser(handle, s, candidat, candidat, libre ? 1 : 0, 0, true);
}

bool Supprimer(void* handle) {
  if (!handle) {
    Statut = StatutSuppressionSansCourant;
    return false;
  }
  if (Refusee('S', handle)) return false;
  TStockXi& s = Stock(handle);
  if (!Courant(s)) {
    Statut = StatutSuppressionSansCourant;
    return false;
  }
  const std::uint32_t numero = s.NumeroCourant;
  const std::uint32_t n = s.NombreArticles;
  const std::uint32_t plusHaut = NumeroAuRangDe(s.Index[0], n);
  if (!Noter(s, 'S', numero, s.ArticleCourant)) return false;
  if (numero < plusHaut) {
    try {
      Traces::InsererTrie(numero, s.NumerosLibres);
    } catch (const std::bad_alloc&) {
      OublierDernier();
      Statut = StatutMemoireInsuffisante;
      return false;
    }
  } else {
    // The highest number goes: free numbers above the next highest live one
    // are no longer below any record.
    const std::uint32_t suivant = n >= 2 ? NumeroAuRangDe(s.Index[0], n - 1) : 0;
    while (s.NumerosLibres.Nombre != 0 &&
           s.NumerosLibres.Elements[s.NumerosLibres.Nombre - 1] > suivant)
      Traces::SupprimerAuRang(s.NumerosLibres.Nombre, s.NumerosLibres);
  }
  // The stored record in the buffer lets every search find the exact entry.
  std::memcpy(s.Tampon, s.ArticleCourant, s.TailleArticle);
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
    const std::uint32_t rang = RangExact(s, k, Tampon(s), numero, true);
    if (rang != 0) RetirerEntree(s.Index[k], rang - 1, true);
  }
  s.NombreArticles = n - 1;
  s.VuesAJour = false;
  std::memset(s.ArticleCourant, 0, s.TailleArticle);
  --BlocDe(s, numero).NombreArticles;
  while (s.NombreBlocs != 0 && s.Blocs[s.NombreBlocs - 1].NombreArticles == 0)
    LibererDernierBloc(s);
  // The current index and rank stay: the record that followed now sits at that rank.
  AucunCourant(s);
  Statut = StatutEffectue;
  ApresChangement(handle);
  return true;
}

bool Modifier(void* handle) {
  if (!handle) {
    Statut = StatutModificationSansCourant;
    return false;
  }
  if (Refusee('M', handle)) return false;
  TStockXi& s = Stock(handle);
  if (!Courant(s)) {
    Statut = StatutModificationSansCourant;
    return false;
  }
  const std::uint32_t numero = s.NumeroCourant;
  if (!VerifierUnicite(s, numero, s.ArticleCourant)) {
    Statut = StatutModificationDoublon;
    return false;
  }
  if (!Noter(s, 'M', numero, s.ArticleCourant)) return false;
  for (std::uint32_t k = 1; k < s.NombreIndex; ++k) {
    TIndexXi& index = s.Index[k];
    if (CleInchangee(s, index, s.ArticleCourant)) continue;
    const std::uint32_t ancien = RangExact(s, k, s.ArticleCourant, numero, false);
    TPrefixeXi prefixe;
    const std::uint32_t nouveau = Rechercher(s, k, Tampon(s), numero, false, false, &prefixe);
    if (ancien == 0) continue;
    // The entry leaves its piece, which keeps its place until the entry is
    // back. A full piece at the new place passes an entry to a neighbour
    // with room, or else is split with a new piece when memory allows;
    // without one it makes room by passing entries towards the piece the
    // entry left, through every full piece between them, so that an update
    // never fails for memory.
    std::uint32_t morceau = RetirerEntree(index, ancien - 1, false);
    const TMorceauXi* quitte = index.Morceaux[morceau];
    const std::uint32_t p = ancien < nouveau ? nouveau - 2 : nouveau - 1;
    if (FautUnMorceau(index, p) && !VoisinAvecPlace(index, p)) {
      try {
        ReserverRepertoire(index, static_cast<std::uint64_t>(index.NombreMorceaux) + 1);
        index.Reserve = NouveauMorceau();
      } catch (const std::bad_alloc&) {
        index.Reserve = nullptr;
      }
    }
    InsererEntree(index, p, numero, prefixe);
    LibererMorceau(index.Reserve);
    // A split before it moved the piece the entry left by one place.
    if (index.Morceaux[morceau] != quitte) ++morceau;
    Ranger(index, morceau);
  }
  const bool change = std::memcmp(s.ArticleCourant, s.Tampon, s.TailleArticle) != 0;
  std::memcpy(s.ArticleCourant, s.Tampon, s.TailleArticle);
  s.VuesAJour = false;
  s.IndexCourant = -1;
  s.RangCourant = 0;
  Statut = StatutEffectue;
  ApresChangement(handle, change);
  return true;
}

namespace {

// An entry of an index being sorted again: its record and its key's prefix.
struct TEntreeTri {
  std::uint32_t Numero;
  TPrefixeXi Prefixe;
};

// Whether entry a comes before entry b in index k: the order Rechercher
// places an entry by (key, then record number; a comparator's answer read
// as "above" only when it is exactly 1).
bool Avant(const TStockXi& s, const TIndexXi& index, const TEntreeTri& a, const TEntreeTri& b) {
  int c = ComparerPrefixes(a.Prefixe, b.Prefixe);
  if (c == 2) c = ComparerCles(index, Adresse(s, a.Numero), Adresse(s, b.Numero));
  if (c == 1) return false;
  if (c == 0) return a.Numero < b.Numero;
  return true;
}

bool MemesCles(const TStockXi& s, const TIndexXi& index, const TEntreeTri& a,
               const TEntreeTri& b) {
  const int c = ComparerPrefixes(a.Prefixe, b.Prefixe);
  if (c != 2) return c == 0;
  return ComparerCles(index, Adresse(s, a.Numero), Adresse(s, b.Numero)) == 0;
}

// The buffer after a change of many records: the current record as stored,
// zeros when there is none.
void RechargerTampon(TStockXi& s) {
  if (Courant(s))
    std::memcpy(s.Tampon, s.ArticleCourant, s.TailleArticle);
  else
    std::memset(s.Tampon, 0, s.TailleArticle);
}

// Whether a record's key in index k reads the same bytes before and after:
// those a search reads (CleDeRecherche), so that its comparators, which
// depend on nothing else, would find the keys equal.
bool MemesOctetsDeCle(const TStockXi& s, const TIndexXi& index, const std::uint8_t* a,
                      const std::uint8_t* b) {
  for (std::uint32_t j = 0; j < index.NombreSegments; ++j) {
    const TSegmentXi& segment = index.Segments[j];
    if (!segment.Comparateur || segment.Decalage >= s.TailleArticle) continue;
    const std::uint32_t reste = s.TailleArticle - segment.Decalage;
    const std::uint8_t* x = a + segment.Decalage;
    const std::uint8_t* y = b + segment.Decalage;
    const std::uint32_t lue = std::max({segment.Longueur, 10u, 1u + x[0], 1u + y[0]});
    if (std::memcmp(x, y, std::min(lue, reste)) != 0) return false;
  }
  return true;
}

bool CleInchangee(const TStockXi& s, const TIndexXi& index, const std::uint8_t* ancien) {
  return MemesOctetsDeCle(s, index, ancien, Tampon(s)) ||
         ComparerCles(index, ancien, Tampon(s)) == 0;
}

// The entries sorted: the runs already in order merged two by two, so that
// entries that kept their order cost one comparison each. The three work
// lists have room for as many entries: nothing here asks for memory.
void TrierEntrees(const TStockXi& s, const TIndexXi& index, std::vector<TEntreeTri>& entrees,
                  std::vector<TEntreeTri>& travail, std::vector<std::size_t>& debuts,
                  std::vector<std::size_t>& suivants) {
  const auto avant = [&](const TEntreeTri& a, const TEntreeTri& b) { return Avant(s, index, a, b); };
  debuts.clear();
  for (std::size_t i = 0; i < entrees.size(); ++i)
    if (i == 0 || avant(entrees[i], entrees[i - 1])) debuts.push_back(i);
  while (debuts.size() > 1) {
    travail.clear();
    suivants.clear();
    for (std::size_t r = 0; r < debuts.size(); r += 2) {
      const std::size_t debut = debuts[r];
      const std::size_t milieu = r + 1 < debuts.size() ? debuts[r + 1] : entrees.size();
      const std::size_t fin = r + 2 < debuts.size() ? debuts[r + 2] : entrees.size();
      suivants.push_back(travail.size());
      std::merge(entrees.begin() + static_cast<std::ptrdiff_t>(debut),
                 entrees.begin() + static_cast<std::ptrdiff_t>(milieu),
                 entrees.begin() + static_cast<std::ptrdiff_t>(milieu),
                 entrees.begin() + static_cast<std::ptrdiff_t>(fin), std::back_inserter(travail), avant);
    }
    entrees.swap(travail);
    debuts.swap(suivants);
  }
}

}  // namespace

bool ModifierPlusieurs(void* handle, const std::vector<std::uint32_t>& numeros,
                       const TChangementArticle& changer) {
  if (!handle) {
    Statut = StatutModificationSansCourant;
    return false;
  }
  if (Refusee('M', handle)) return false;
  TStockXi& s = Stock(handle);
  const std::uint32_t t = s.TailleArticle;
  const std::uint32_t nombreIndex = s.NombreIndex;
  // The records' bytes before are kept only where they may have to be put
  // back: a unique index may refuse the new keys, a journal may fail to note
  // a change. Every other room the call needs is obtained before any record
  // changes, so that nothing can fail once one has.
  bool garderAvant = JournauxOuverts != 0 && !AnnulationEnCours;
  for (std::uint32_t k = 1; k < nombreIndex; ++k) garderAvant = garderAvant || s.Index[k].Unique;
  std::vector<std::uint32_t> changes;
  std::vector<std::uint8_t> avant;
  // Per change, the indexes in which its key changed.
  std::vector<std::uint8_t> cles;
  std::vector<std::uint32_t> marque;  // per number: 1 listed, then the index it moves in + 2
  std::vector<TEntreeTri> mobiles, travail;
  std::vector<std::size_t> debuts, suivants;
  std::vector<std::vector<TEntreeTri>> ordres(nombreIndex);
  std::size_t notes = 0;
  auto restaurer = [&] {
    if (garderAvant)
      for (std::size_t i = 0; i < changes.size(); ++i)
        std::memcpy(Adresse(s, changes[i]), avant.data() + i * t, t);
    for (; notes > 0; --notes) OublierDernier();
    RechargerTampon(s);
  };
  const std::uint32_t n = s.NombreArticles;
  try {
    marque.assign(static_cast<std::size_t>(s.Capacite) + 1, 0);
    for (const std::uint32_t numero : numeros) {
      if (EstLibre(s, numero) || numero > s.Capacite || marque[numero] != 0) {
        Statut = StatutModificationSansCourant;
        return false;
      }
      marque[numero] = 1;
    }
    changes.reserve(numeros.size());
    cles.reserve(numeros.size() * nombreIndex);
    mobiles.reserve(numeros.size());
    travail.reserve(numeros.size());
    debuts.reserve(numeros.size());
    suivants.reserve(numeros.size());
    for (std::uint32_t k = 1; k < nombreIndex; ++k) ordres[k].reserve(n);
    if (garderAvant) avant.reserve(numeros.size() * t);
  } catch (const std::bad_alloc&) {
    Statut = StatutMemoireInsuffisante;
    ++Refus;
    return false;
  }
  try {
    for (const std::uint32_t numero : numeros) {
      std::uint8_t* article = Adresse(s, numero);
      std::memcpy(s.Tampon, article, t);
      changer(s.Tampon);
      if (std::memcmp(s.Tampon, article, t) == 0) continue;
      // As an update moves an entry only where the comparators find the
      // keys unequal.
      for (std::uint32_t k = 0; k < nombreIndex; ++k) {
        const TIndexXi& index = s.Index[k];
        cles.push_back(k != 0 && !MemesOctetsDeCle(s, index, article, Tampon(s)) &&
                               ComparerCles(index, article, Tampon(s)) != 0
                           ? 1
                           : 0);
      }
      if (garderAvant) {
        if (!Noter(s, 'M', numero, article)) {
          restaurer();
          return false;
        }
        ++notes;
        avant.insert(avant.end(), article, article + t);
      }
      changes.push_back(numero);
      std::memcpy(article, s.Tampon, t);
    }
  } catch (...) {
    restaurer();
    throw;
  }
  // Each index: the entries of the records whose key changed there taken
  // out, sorted among themselves by their new keys and merged back with the
  // others, which keep their order (and, as an update leaves them, their
  // prefixes).
  bool ordresAChanger = false;
  for (std::uint32_t k = 1; k < nombreIndex && !changes.empty(); ++k) {
    const TIndexXi& index = s.Index[k];
    bool bouge = false;
    for (std::size_t i = 0; i < changes.size(); ++i)
      if (cles[i * nombreIndex + k]) {
        marque[changes[i]] = k + 2;
        bouge = true;
      }
    if (!bouge) continue;
    ordresAChanger = true;
    // The moving entries taken in the index's order: where their keys kept
    // their order among themselves, they are sorted already.
    mobiles.clear();
    for (std::uint32_t c = 0; c < index.NombreMorceaux; ++c) {
      const TMorceauXi& morceau = *index.Morceaux[c];
      for (std::uint32_t i = 0; i < morceau.Nombre; ++i)
        if (marque[morceau.Numeros[i]] == k + 2)
          mobiles.push_back({morceau.Numeros[i], PrefixeDe(index, Adresse(s, morceau.Numeros[i]))});
    }
    TrierEntrees(s, index, mobiles, travail, debuts, suivants);
    std::vector<TEntreeTri>& ordre = ordres[k];
    std::size_t m = 0;
    for (std::uint32_t c = 0; c < index.NombreMorceaux; ++c) {
      const TMorceauXi& morceau = *index.Morceaux[c];
      for (std::uint32_t i = 0; i < morceau.Nombre; ++i) {
        const TEntreeTri reste{morceau.Numeros[i], morceau.Prefixes[i]};
        if (marque[reste.Numero] == k + 2) continue;
        while (m < mobiles.size() && Avant(s, index, mobiles[m], reste)) ordre.push_back(mobiles[m++]);
        ordre.push_back(reste);
      }
    }
    while (m < mobiles.size()) ordre.push_back(mobiles[m++]);
    ZEM_ASSERT(ordre.size() == n);
    if (index.Unique)
      for (std::size_t i = 1; i < ordre.size(); ++i)
        if ((marque[ordre[i].Numero] == k + 2 || marque[ordre[i - 1].Numero] == k + 2) &&
            MemesCles(s, index, ordre[i - 1], ordre[i])) {
          IndexViole = static_cast<std::int32_t>(k);
          restaurer();
          Statut = StatutModificationDoublon;
          return false;
        }
  }
  // The new orders poured into the pieces as they are: the number of
  // entries stays, and so do the pieces' counts and ranks.
  for (std::uint32_t k = 1; k < nombreIndex && ordresAChanger; ++k) {
    const std::vector<TEntreeTri>& ordre = ordres[k];
    if (ordre.empty()) continue;
    TIndexXi& index = s.Index[k];
    std::size_t p = 0;
    for (std::uint32_t c = 0; c < index.NombreMorceaux; ++c) {
      TMorceauXi& morceau = *index.Morceaux[c];
      for (std::uint32_t i = 0; i < morceau.Nombre; ++i, ++p) {
        morceau.Numeros[i] = ordre[p].Numero;
        morceau.Prefixes[i] = ordre[p].Prefixe;
      }
      MajTete(index, c);
    }
    index.RangCache = 0;
  }
  RechargerTampon(s);
  s.VuesAJour = false;
  s.IndexCourant = -1;
  s.RangCourant = 0;
  IndexViole = 0;
  Statut = StatutEffectue;
  ApresChangement(handle, !changes.empty());
  return true;
}

std::uint32_t NumeroCourant(const void* handle) { return handle ? Stock(handle).NumeroCourant : 0; }

std::uint32_t NombreArticles(const void* handle) {
  return handle ? Stock(handle).NombreArticles : 0;
}

void SauverPosition(void* handle) {
  if (!handle) return;
  TStockXi& s = Stock(handle);
  s.Positions->Ajouter(s.NumeroCourant);
}

bool RestaurerPosition(void* handle) {
  if (!handle) return false;
  TStockXi& s = Stock(handle);
  if (!s.Positions->NonVide()) return false;
  const std::uint32_t numero = s.Positions->Retirer();
  s.IndexCourant = -1;
  return Charger(s, numero, true);
}

void RangsDansIndex(TListeNumeros& liste, void* handle, std::uint32_t k) {
  if (!handle || liste.Nombre == 0 || !liste.Elements) return;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return;
  TListeNumeros numeros{};
  Traces::CopierListe(liste, numeros);
  try {
    Traces::ViderListe(liste);
    for (std::uint32_t i = 1; i <= numeros.Nombre; ++i) {
      if (AllerA(handle, numeros.Valeur(i))) Traces::InsererTrie(RangCourantDe(s, k), liste);
    }
  } catch (...) {
    Traces::LibererListe(numeros);
    throw;
  }
  Traces::LibererListe(numeros);
}

bool Parcourir(void* handle, std::uint32_t k, TRoutineBooleenne action, void* argumentAction,
               TRoutineBooleenne filtre, void* argumentFiltre, bool garderPosition) {
  return ParcourirAvec(
      handle, k, [&] { return action ? action(argumentAction) : false; }, filtre != nullptr,
      [&] { return filtre(argumentFiltre); }, garderPosition);
}

bool ParcourirMethode(void* handle, std::uint32_t k, void* argumentAction,
                      const TMethodeBooleenne& action, const TMethodeBooleenne& filtre,
                      void* argumentFiltre, bool garderPosition) {
  return ParcourirAvec(
      handle, k, [&] { return action ? action(argumentAction) : false; }, static_cast<bool>(filtre),
      [&] { return filtre(argumentFiltre); }, garderPosition);
}

const TStockXi* Entete(const void* handle) {
  if (!handle) return nullptr;
  MettreAJourVues(Stock(handle));
  return &Stock(handle);
}

namespace {

// The check's working arrays, kept from one check to the next: a build with
// ZEM_INVARIANTS checks a store after each of its changes, and obtaining and
// clearing arrays of the store's size for every index was most of the cost.
// An index pass marks the numbers it sees with a mark of its own, so that
// nothing is cleared between passes.
struct TBrouillonInvariants {
  std::vector<std::uint32_t> Numeros0;
  std::vector<std::uint8_t> Etat;  // 1 live, 2 free
  std::vector<std::uint32_t> Vus;
  std::uint32_t Marque = 0;

  std::uint32_t NouvelleMarque() {
    if (++Marque == 0) {
      std::fill(Vus.begin(), Vus.end(), 0);
      Marque = 1;
    }
    return Marque;
  }
};
thread_local TBrouillonInvariants Brouillon;

}  // namespace

std::string VerifierInvariants(const void* handle) {
  if (!handle) return "";
  const TStockXi& s = Stock(handle);
  auto nombre = [](std::uint64_t v) { return std::to_string(v); };
  // 1. Sizes and blocks.
  if (s.TailleArticle == 0 || s.TailleArticle % 2 != 0) return "taille d'article impaire";
  if (s.ArticlesParBloc == 0 || s.ArticlesParBloc != s.TailleBloc / s.TailleArticle)
    return "nombre d'articles par bloc faux";
  if (s.InverseParBloc != detail::InverseDe(s.ArticlesParBloc)) return "inverse par bloc faux";
  if (s.TailleBloc > kTailleBlocMaximale && s.ArticlesParBloc != 1)
    return "bloc de plus de 256 Kio";
  if (s.Capacite != static_cast<std::uint64_t>(s.NombreBlocs) * s.ArticlesParBloc)
    return "capacité fausse";
  if (s.BlocsAlloues < s.NombreBlocs) return "table des blocs trop courte";
  if (s.NombreIndex == 0 || !s.Index) return "index 0 absent";
  if (s.Index[0].NombreSegments != 0) return "l'index 0 a des segments";
  const std::uint32_t n = s.NombreArticles;
  if (n > s.Capacite) return "plus d'articles que de places";

  // 2. Live and free numbers.
  const TIndexXi& index0 = s.Index[0];
  std::vector<std::uint32_t>& numeros0 = Brouillon.Numeros0;
  numeros0.clear();
  for (std::uint32_t c = 0; c < index0.NombreMorceaux && numeros0.size() <= n; ++c) {
    const TMorceauXi* m = index0.Morceaux[c];
    if (!m || m->Nombre > kEntreesMorceauXi) return "index 0 : morceau faux " + nombre(c);
    numeros0.insert(numeros0.end(), m->Numeros, m->Numeros + m->Nombre);
  }
  if (numeros0.size() != n) return "index 0 : " + nombre(numeros0.size()) + " entrées";
  const TListeNumeros& libres = s.NumerosLibres;
  const std::uint32_t plusHaut = n != 0 ? numeros0[n - 1] : 0;
  if (static_cast<std::uint64_t>(plusHaut) != static_cast<std::uint64_t>(n) + libres.Nombre)
    return "les numéros vivants et libres ne vont pas de 1 à " + nombre(plusHaut);
  std::vector<std::uint8_t>& etat = Brouillon.Etat;
  etat.assign(static_cast<std::size_t>(s.Capacite) + 1, 0);
  if (Brouillon.Vus.size() < etat.size()) Brouillon.Vus.resize(etat.size(), 0);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t numero = numeros0[i];
    if (numero == 0 || numero > s.Capacite) return "numéro hors des blocs : " + nombre(numero);
    if (i > 0 && numero <= numeros0[i - 1]) return "index 0 hors d'ordre au rang " + nombre(i + 1);
    etat[numero] = 1;
  }
  for (std::uint32_t i = 0; i < libres.Nombre; ++i) {
    const std::uint32_t numero = libres.Elements[i];
    if (i > 0 && numero <= libres.Elements[i - 1]) return "liste des numéros libres hors d'ordre";
    if (numero == 0 || numero >= plusHaut)
      return "numéro libre au-dessus du plus haut : " + nombre(numero);
    if (etat[numero] != 0) return "numéro à la fois vivant et libre : " + nombre(numero);
    etat[numero] = 2;
  }

  // 3. Blocks hold exactly the numbers up to the highest; free slots below it are zeros.
  const std::uint32_t blocsAttendus = (plusHaut + s.ArticlesParBloc - 1) / s.ArticlesParBloc;
  if (s.NombreBlocs != blocsAttendus)
    return nombre(s.NombreBlocs) + " blocs au lieu de " + nombre(blocsAttendus);
  for (std::uint32_t b = 0; b < s.NombreBlocs; ++b) {
    std::uint32_t vivants = 0;
    for (std::uint32_t i = 0; i < s.ArticlesParBloc; ++i) {
      const std::uint32_t numero = b * s.ArticlesParBloc + i + 1;
      if (etat[numero] == 1) {
        ++vivants;
        continue;
      }
      if (numero > plusHaut) continue;
      const std::uint8_t* article = Adresse(s, numero);
      for (std::uint32_t o = 0; o < s.TailleArticle; ++o)
        if (article[o] != 0) return "place libre non nulle : " + nombre(numero);
    }
    if (vivants != s.Blocs[b].NombreArticles) return "compte faux dans le bloc " + nombre(b);
    if (s.Blocs[b].Origine != detail::OrigineDe(s, b, s.Blocs[b].Donnees))
      return "origine fausse du bloc " + nombre(b);
  }

  // 4. Every index holds every live number once, in key order, in pieces
  // of 1 to kEntreesMorceauXi entries whose starts and heads are right.
  for (std::uint32_t k = 0; k < s.NombreIndex; ++k) {
    const TIndexXi& index = s.Index[k];
    const std::string nom = "index " + nombre(k) + " : ";
    if (index.NumerosAlloues < s.Capacite) return nom + "tableau plus court que la capacité";
    if ((n == 0) != (index.NombreMorceaux == 0)) return nom + "morceaux et articles en désaccord";
    if (index.NombreMorceaux > index.MorceauxAlloues) return nom + "répertoire trop court";
    if (index.Reserve) return nom + "morceau en réserve hors d'une insertion";
    std::vector<std::uint32_t>& vus = Brouillon.Vus;
    const std::uint32_t marque = Brouillon.NouvelleMarque();
    std::uint32_t rang = 0;
    std::uint32_t precedent = 0;
    for (std::uint32_t c = 0; c < index.NombreMorceaux; ++c) {
      const TMorceauXi* m = index.Morceaux[c];
      if (!m || m->Nombre == 0 || m->Nombre > kEntreesMorceauXi)
        return nom + "morceau vide ou trop plein : " + nombre(c);
      if (index.Debuts[c] != rang) return nom + "début faux du morceau " + nombre(c);
      if (!MemesPrefixes(index.Tetes[c], m->Prefixes[0]))
        return nom + "tête fausse du morceau " + nombre(c);
      for (std::uint32_t i = 0; i < m->Nombre; ++i, ++rang) {
        const std::uint32_t numero = m->Numeros[i];
        if (numero == 0 || numero > s.Capacite || etat[numero] != 1)
          return nom + "numéro mort " + nombre(numero);
        if (vus[numero] == marque) return nom + "numéro en double " + nombre(numero);
        vus[numero] = marque;
        if (!MemesPrefixes(m->Prefixes[i], PrefixeDe(index, Adresse(s, numero))))
          return nom + "préfixe faux au rang " + nombre(rang + 1);
        if (rang != 0) {
          const int cmp = ComparerCles(index, Adresse(s, precedent), Adresse(s, numero));
          if (cmp == 0 && index.Unique) return nom + "clé en double au rang " + nombre(rang + 1);
          if (!(cmp == -1 || (cmp == 0 && precedent < numero)))
            return nom + "hors d'ordre au rang " + nombre(rang + 1);
        }
        precedent = numero;
      }
    }
    if (rang != n) return nom + nombre(rang) + " entrées pour " + nombre(n) + " articles";
  }

  // 5. The current record.
  if (s.NumeroCourant == 0) {
    if (s.ArticleCourant) return "adresse courante sans numéro courant";
  } else {
    if (s.NumeroCourant > s.Capacite || etat[s.NumeroCourant] != 1)
      return "le numéro courant n'est pas vivant : " + nombre(s.NumeroCourant);
    if (s.ArticleCourant != Adresse(s, s.NumeroCourant)) return "adresse courante fausse";
  }

  // 6. The current rank.
  if (s.IndexCourant < -1 || s.IndexCourant >= static_cast<std::int32_t>(s.NombreIndex))
    return "index courant hors des index";
  if (s.IndexCourant >= 0 && s.NumeroCourant != 0) {
    TIndexXi& index = const_cast<TIndexXi&>(s.Index[s.IndexCourant]);
    if (s.RangCourant < 1 || s.RangCourant > n ||
        NumeroAuRangDe(index, s.RangCourant) != s.NumeroCourant)
      return "rang courant faux";
  }

  // 7. The change counters.
  if (s.Modification == 0) return "compteur de modifications nul";
  if (s.Groupe && *s.Groupe < s.Modification)
    return "compteur du groupe en dessous de celui du stock";
  return "";
}

// ---- Reading without the current record

bool Vivant(const void* handle, std::uint32_t numero) {
  if (!handle) return false;
  const TStockXi& s = Stock(handle);
  return numero <= s.Capacite && !EstLibre(s, numero);
}

const void* ArticleSi(const void* handle, std::uint32_t numero) {
  return Vivant(handle, numero) ? Adresse(Stock(handle), numero) : nullptr;
}

std::uint32_t RangDeCle(const void* handle, std::uint32_t k, const void* cle) {
  if (!handle || !cle || k == 0) return 0;
  TStockXi& s = Stock(handle);
  if (k >= s.NombreIndex) return 0;
  // Without the cache, a search reads the index and the records, and changes nothing.
  return Rechercher(s, k, static_cast<const std::uint8_t*>(cle), 0, false, false);
}

TPlaceXi detail::PlaceAuRang(const void* handle, std::uint32_t k, std::uint32_t rang) {
  const TStockXi& s = Stock(handle);
  const std::uint32_t n = s.NombreArticles;
  TPlaceXi place;
  if (rang == 0 || rang > n) {
    place.Rang = rang == 0 ? 0 : n + 1;
    return place;
  }
  // The last piece that starts at or before the rank (the index's own
  // cache of pieces is left alone).
  const TIndexXi& index = s.Index[k];
  std::uint32_t lo = 0, hi = index.NombreMorceaux;
  while (lo + 1 < hi) {
    const std::uint32_t milieu = lo + (hi - lo) / 2;
    if (index.Debuts[milieu] <= rang - 1)
      lo = milieu;
    else
      hi = milieu;
  }
  place.Morceau = index.Morceaux[lo];
  place.MorceauRang = lo;
  place.Entree = rang - 1 - index.Debuts[lo];
  place.Rang = rang;
  place.Modification = s.Modification;
  return place;
}

// ---- Change counters

std::uint64_t NouvelleModification() { return Horloge.fetch_add(1, std::memory_order_relaxed) + 1; }

void Rattacher(void* handle, std::uint64_t* groupe) {
  if (!handle) return;
  TStockXi& s = Stock(handle);
  if (s.Groupe == groupe) return;
  const std::uint64_t valeur = NouvelleModification();
  if (s.Groupe) *s.Groupe = valeur;
  s.Groupe = groupe;
  if (groupe) *groupe = valeur;
}

const std::uint64_t* Groupe(const void* handle) { return handle ? Stock(handle).Groupe : nullptr; }

// ---- Journal

TJournal::TJournal() : debut_(Journal.size()), refus_(Refus) { ++JournauxOuverts; }

bool TJournal::ChangementRefuse() const { return Refus != refus_; }

TJournal::~TJournal() {
  if (--JournauxOuverts == 0) Journal.clear();
}

void TJournal::Annuler() {
  AnnulationEnCours = true;
  const std::int32_t statut = Statut;
  while (Journal.size() > debut_) {
    const TChangement c = std::move(Journal.back());
    Journal.pop_back();
    void* h = c.Handle;
    if (!h) continue;
    TStockXi& s = Stock(h);
    switch (c.Operation) {
      case 'I':
        if (AllerA(h, c.Numero)) Supprimer(h);
        break;
      case 'M':
        if (AllerA(h, c.Numero)) {
          std::memcpy(s.Tampon, c.Avant.data(), s.TailleArticle);
          Modifier(h);
        }
        break;
      default:
        std::memcpy(s.Tampon, c.Avant.data(), s.TailleArticle);
        Retablir(h, c.Numero);
        break;
    }
    AllerA(h, c.CourantAvant);
  }
  Statut = statut;
  AnnulationEnCours = false;
}

TInjecteur DefinirInjecteur(TInjecteur injecteur) {
  TInjecteur precedent = std::move(Injecteur);
  Injecteur = std::move(injecteur);
  return precedent;
}

}  // namespace zem::Xi
