#pragma once
// The record store: every table of a base lives in memory in one store, a set
// of fixed-size records known by their record numbers, with sorted indexes
// over key fields.
//
// A store is reached through its handle, the address of its record buffer
// (one record wide): every positioning call copies the record it lands on
// into the buffer, so callers read the current record through the handle; to
// insert, a caller fills the buffer and calls Inserer; to update, it changes
// the buffer (which holds the current record) and calls Modifier; to search,
// it writes the key fields into the buffer and calls Chercher.
//
// Nothing here raises an error of its own: every call leaves its outcome in
// the per-thread Xi::Statut (and, for most calls, a boolean result). Only
// SauverPosition, RangsDansIndex and the walks, which have no status of their
// own for it, raise std::bad_alloc when memory cannot be obtained; the calls
// that change a store report it as StatutMemoireInsuffisante with the store
// left as it was.
//
// Records are trivially copyable structs: the store copies raw bytes and an
// index segment addresses its field by offset. Index 0 orders the records by
// number; indexes 1..n by their segments compared in order, equal keys by
// record number. Record numbers start at 1 and the smallest free number is
// taken first. Records live in blocks of at most 256 KiB that never move.
//
//   void* h = nullptr;   (or a TArticle* handle)
//   Xi::Creer(h, 0, sizeof(TArticle), 2);
//   Xi::DefinirIndex(h, 1, 1, true);
//   Xi::DefinirSegment(h, 1, 1, &a->Ident, sizeof a->Ident, Comparai::ComparaisonCardinaux);
//   ...
//   Xi::Premier(h, 2); while (Xi::Statut > 0) { ...; Xi::Suivant(h, 2); }
//
// Readers that need no current record read the stored records in place, by
// number (Article, ArticleSi), and walk an index with a cursor of their own
// (TCurseurXi): the store, its current record and its buffer stay as they
// are. Each store counts its changes (Modification), and a group of stores
// (the tables of a base) counts theirs, so that what is built from the
// records knows when it is out of date.
//
//   for (Xi::TCurseurXi c(h, 2); c.Suivant();)
//     Lire(*static_cast<const TArticle*>(c.Article()));

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Assertion.h"
#include "store/Comparai.h"
#include "store/Stockage.h"
#include "store/Traces.h"

namespace zem {

// One key segment: the comparator, the offset of the field in the record and
// the key length handed to the comparator.
struct TSegmentXi {
  TComparateur Comparateur;
  std::uint32_t Decalage;
  std::uint32_t Longueur;
  // How the segment's key is written into the entries' prefixes (0: it is
  // not, and the comparator alone decides from this segment on).
  std::uint32_t Codage;
};

// The start of an entry's key kept beside its record number, so that most
// comparisons read no record: the key's segments encoded one after the other
// so that their bytes compare as the comparators do, the first 15 bytes
// (zeros after the key's end) read as a big-endian number, then a last byte
// of 1 when those bytes hold the whole key. Unequal prefixes order their
// keys; equal prefixes that both hold their whole key have equal keys; the
// comparators decide the rest.
struct TPrefixeXi {
  std::uint64_t Haut;  // bytes 0 to 7
  std::uint64_t Bas;   // bytes 8 to 14, then the whole-key byte
};

// A piece of an index: entries in key order, never moved once allocated.
inline constexpr std::uint32_t kEntreesMorceauXi = 256;
struct TMorceauXi {
  std::uint32_t Nombre;
  std::uint32_t Numeros[kEntreesMorceauXi];
  TPrefixeXi Prefixes[kEntreesMorceauXi];
};

struct TIndexXi {
  std::uint32_t NombreSegments;
  TSegmentXi* Segments;
  // When every segment is a 4-byte whole number (cardinal or signed) and
  // there are at most three, their number: the key's prefix is then their
  // bytes one after the other, the whole key, made without the general
  // encoding. 0 otherwise.
  std::uint32_t EntiersDeCle;
  // Otherwise, when every segment is a 4-byte whole number or bytes in
  // their own order (as the links' references and genres) and they fit the
  // prefix whole, the length of the encoded key: the key's prefix is then
  // the fields' bytes one after the other, put together without asking
  // each segment's encoding. 0 otherwise.
  std::uint32_t OctetsDeCle;
  // The rank found by the last search in this index (checked before use).
  std::uint32_t RangCache;
  // The record numbers in key order, as a plain array for reading: Entete
  // brings the first NombreArticles entries up to date from the pieces
  // (entries after them are zero). Holds at least the store's capacity.
  std::uint32_t* Numeros;
  bool Unique;
  // Entries the number array holds.
  std::uint32_t NumerosAlloues;
  // The index itself: its pieces in key order (none when the store is
  // empty; each holds 1 to kEntreesMorceauXi entries), the rank before each
  // piece's first entry and the prefix of that entry, in one allocation of
  // MorceauxAlloues places.
  std::uint32_t NombreMorceaux;
  std::uint32_t MorceauxAlloues;
  TMorceauXi** Morceaux;
  std::uint32_t* Debuts;
  TPrefixeXi* Tetes;
  std::uint32_t MorceauCache;  // the piece last reached by rank (checked before use)
  TMorceauXi* Reserve;         // a piece obtained for the insert under way, else nil
  std::uint32_t RangPrevu;     // the insert's rank in this index, between checks and changes
  TPrefixeXi PrefixePrevu;     // the inserted key's prefix, found by the same search
};

struct TBlocXi {
  std::uint32_t NombreArticles;  // live records of the block
  std::uint8_t* Donnees;         // TailleBloc bytes, set only up to the highest number
  // The address of Donnees less the bytes of the records of the blocks
  // before it, as a number: record N of the block is at Origine + (N - 1) x
  // TailleArticle.
  std::uintptr_t Origine;
};

// The header of a store, placed just in front of its record buffer.
struct TStockXi {
  std::uint32_t TailleBloc;
  std::int32_t MaximumArticles;  // -1: no limit
  std::uint32_t NombreArticles;
  std::uint32_t NumeroCourant;  // 0: no current record
  std::uint32_t TailleArticle;  // the size asked, rounded up to even
  std::uint32_t ArticlesParBloc;
  // ceil(2^64 / ArticlesParBloc), by which a number is divided by
  // ArticlesParBloc as a multiplication (exact for every 32-bit number);
  // 0 when ArticlesParBloc is 1.
  std::uint64_t InverseParBloc;
  std::uint32_t NombreIndex;  // index 0 included
  std::uint32_t RangCourant;  // rank of the current record in IndexCourant; 0 unknown
  std::int32_t IndexCourant;  // -1: reached by number, rank to recompute
  void* Tampon;               // the handle
  std::uint8_t* ArticleCourant;
  TIndexXi* Index;
  TListeNumeros NumerosLibres;  // sorted ascending, all below the highest live number
  std::uint32_t NombreBlocs;
  std::uint32_t Capacite;  // NombreBlocs x ArticlesParBloc
  TBlocXi* Blocs;
  std::uint32_t BlocsAlloues;
  TPile* Positions;
  bool VuesAJour;  // the indexes' number arrays are up to date
  // The store's change counter: a value of the process's change clock, taken
  // when the store is made and at each insert, update and delete (those that
  // undo a journal's changes too) that changes its records, so that no two
  // states of any stores have the same value.
  std::uint64_t Modification;
  // The counter of the group of stores this one belongs to (the tables of a
  // base): given the store's value at each of its changes. Nil: no group.
  std::uint64_t* Groupe;
};

namespace Xi {

// The status of the last call, one per thread; callers read it after each
// call and may set it themselves.
extern thread_local constinit std::int32_t Statut;
// The unique index that the last insert or update found violated (0: none).
extern thread_local constinit std::int32_t IndexViole;

// Positioning calls (AllerA, AllerAuRang, Chercher, Premier, Dernier,
// Suivant, Precedent, RestaurerPosition):
inline constexpr std::int32_t StatutAbsent = 0;    // no record reached: none current, buffer zeroed
inline constexpr std::int32_t StatutTrouve = 1;    // reached, same key as the buffer held before
inline constexpr std::int32_t StatutAutreCle = 2;  // reached, another key
// Inserer:
inline constexpr std::int32_t StatutInsere = 1;
inline constexpr std::int32_t StatutPlein = -1;    // the store holds its maximum
inline constexpr std::int32_t StatutDoublon = -2;  // a unique index would hold the key twice
// Supprimer, Modifier, Creer, Copier:
inline constexpr std::int32_t StatutEffectue = 0;
inline constexpr std::int32_t StatutSuppressionSansCourant = -3;
inline constexpr std::int32_t StatutModificationSansCourant = -4;
inline constexpr std::int32_t StatutModificationDoublon = -5;
// Creer, DefinirIndex, Inserer, Supprimer, Copier: memory could not be obtained.
inline constexpr std::int32_t StatutMemoireInsuffisante = -6;

// Creates an empty store with indexes 0 to nombreIndex (index 0 defined).
// maximum 0 or -1: no limit. Status 0, or -6 with a nil handle.
void Creer(void*& handle, std::int32_t maximum, std::uint32_t tailleArticle,
           std::uint32_t nombreIndex);
template <class T>
void Creer(T*& handle, std::int32_t maximum, std::uint32_t tailleArticle,
           std::uint32_t nombreIndex) {
  void* h = nullptr;
  Creer(h, maximum, tailleArticle, nombreIndex);
  handle = static_cast<T*>(h);
}
// Defines key index k (1..n), right after Creer; refused once the store holds records.
void DefinirIndex(void* handle, std::uint32_t index, std::uint32_t nombreSegments, bool unique);
// Defines segment j (1-based) of index k over a field of this store's buffer.
void DefinirSegment(void* handle, std::uint32_t index, std::uint32_t segment, const void* champ,
                    std::uint32_t longueur, TComparateur comparateur);
// Frees the store; nil is ignored. The caller clears its handle. The
// store's group is raised.
void Detruire(void* handle);
// An independent copy of the whole store (status 0; -6 and the out handle
// untouched when memory fails); a nil source leaves the out handle untouched.
// The copy is a new store: a counter of its own, in no group.
void Copier(const void* source, void*& copie);
template <class T>
void Copier(const T* source, T*& copie) {
  void* c = copie;
  Copier(static_cast<const void*>(source), c);
  copie = static_cast<T*>(c);
}

// Positions on the record with that number (through no index).
bool AllerA(void* handle, std::uint32_t numero);
// Positions on the record at that rank (1-based) of index k.
bool AllerAuRang(void* handle, std::uint32_t index, std::uint32_t rang);
// Positions on the first record of index k whose key is not below the
// buffer's; gives its rank (number of records + 1 when every key is below,
// 0 on index 0, which has no key).
std::uint32_t Chercher(void* handle, std::uint32_t index);
bool Premier(void* handle, std::uint32_t index);
bool Dernier(void* handle, std::uint32_t index);
// The rank after the current one in index k (rank 1 when none is current).
bool Suivant(void* handle, std::uint32_t index);
// The rank before the current one in index k (the last rank when none is current).
bool Precedent(void* handle, std::uint32_t index);
// Rank of the current record in index k (0 when none); k becomes the current index.
std::uint32_t RangCourant(void* handle, std::uint32_t index);
// Rank of a record in index k, the current record kept; 0 when k is not an
// index of the store or the number is not a live record.
std::uint32_t RangDe(void* handle, std::uint32_t numero, std::uint32_t index);
// Record number at a rank of index k, the current record kept; 0 when out of range.
std::uint32_t NumeroAuRang(void* handle, std::uint32_t rang, std::uint32_t index);

// Inserts a copy of the buffer as a new record, which becomes current.
bool Inserer(void* handle);
// Deletes the current record; the buffer is zeroed.
bool Supprimer(void* handle);
// Writes the buffer over the current record.
bool Modifier(void* handle);
// Updates many records at once: for each number of the list (live records,
// each once), `changer` gets the record copied into the buffer and changes
// the buffer there; the records that differ are written back, and each index
// in which some of them changed keys is sorted again once, rather than an
// entry moved per record. Every index ends in the order that as many calls
// of Modifier would leave; each record's update is noted for the open
// journals as Modifier notes it. The current record stays (the buffer holds
// it as stored afterwards). Refused with the store unchanged: -4 for a
// number that is no live record, -5 when a unique index would hold a key
// twice (IndexViole says which), -6 when memory cannot be obtained.
using TChangementArticle = std::function<void(void* tampon)>;
bool ModifierPlusieurs(void* handle, const std::vector<std::uint32_t>& numeros,
                       const TChangementArticle& changer);

std::uint32_t NumeroCourant(const void* handle);
std::uint32_t NombreArticles(const void* handle);  // 0 for nil

// ---- Reading without the current record
//
// A stored record never moves while it lives: it is read where it is
// stored, and stays there until it is deleted (an update changes it in
// place). Nothing in this section changes the store, its current record,
// its buffer or the status.

namespace detail {
inline constexpr std::size_t DecalageTampon = (sizeof(TStockXi) + 15) / 16 * 16;
inline const TStockXi& StockDe(const void* handle) {
  return *reinterpret_cast<const TStockXi*>(static_cast<const std::uint8_t*>(handle) -
                                            DecalageTampon);
}
// i div ArticlesParBloc, without a division instruction (the slowest step
// of a read by number otherwise).
inline std::uint32_t BlocDe(const TStockXi& s, std::uint32_t i) {
  if (s.InverseParBloc == 0) return i;
  return static_cast<std::uint32_t>((static_cast<unsigned __int128>(s.InverseParBloc) * i) >> 64);
}
inline std::uint64_t InverseDe(std::uint32_t articlesParBloc) {
  return articlesParBloc <= 1 ? 0 : 0xFFFFFFFFFFFFFFFFu / articlesParBloc + 1;
}
// The origin of block b whose data are at `donnees` (TBlocXi::Origine).
inline std::uintptr_t OrigineDe(const TStockXi& s, std::uint32_t b, const std::uint8_t* donnees) {
  return reinterpret_cast<std::uintptr_t>(donnees) -
         static_cast<std::uintptr_t>(b) * s.ArticlesParBloc * s.TailleArticle;
}
// The place of record `numero`: in block (numero - 1) div ArticlesParBloc,
// at ((numero - 1) mod ArticlesParBloc) x TailleArticle.
inline const std::uint8_t* AdresseDe(const TStockXi& s, std::uint32_t numero) {
  const std::uint32_t i = numero - 1;
  return reinterpret_cast<const std::uint8_t*>(s.Blocs[BlocDe(s, i)].Origine +
                                               static_cast<std::uintptr_t>(i) * s.TailleArticle);
}
}  // namespace detail

// The number Inserer gives the next record: the smallest free number, else
// the one past the records (0 for nil). A caller may write it into the
// record before inserting it.
inline std::uint32_t NumeroAVenir(const void* handle) {
  if (!handle) return 0;
  const TStockXi& s = detail::StockDe(handle);
  return s.NumerosLibres.Nombre != 0 ? s.NumerosLibres.Elements[0] : s.NombreArticles + 1;
}

// Whether the number is a live record of the store (false for nil).
bool Vivant(const void* handle, std::uint32_t numero);
// The stored record of that number; nil when it is no live record (free,
// 0, beyond the highest) or the store is nil.
const void* ArticleSi(const void* handle, std::uint32_t numero);
// The stored record of a number the caller knows to be a live record: a
// free or out-of-range number is a fault of the program (refused by an
// assertion in the test build).
inline const void* Article(const void* handle, std::uint32_t numero) {
  ZEM_ASSERT_MSG(Vivant(handle, numero), "lecture d'un article qui n'existe pas");
  return detail::AdresseDe(detail::StockDe(handle), numero);
}
// The rank in index k of the first record whose key is not below the key
// held by `cle` (a record whose key fields are filled; the other fields are
// not read): the number of records + 1 when every key is below; 0 for index
// 0, which has no key, for an index the store lacks, and for nil.
std::uint32_t RangDeCle(const void* handle, std::uint32_t index, const void* cle);

// Where a rank of an index is: its piece (nil when the rank is out of the
// records: 0, or the number of records + 1), the piece's place in the index
// and the entry in it, for the store's counter at the time.
struct TPlaceXi {
  const TMorceauXi* Morceau = nullptr;
  std::uint32_t MorceauRang = 0;
  std::uint32_t Entree = 0;
  std::uint32_t Rang = 0;
  std::uint64_t Modification = 0;
};
namespace detail {
// The place of a rank of index k of a store (both valid); a rank out of the
// records is kept as 0 or the number of records + 1.
TPlaceXi PlaceAuRang(const void* handle, std::uint32_t index, std::uint32_t rang);
}  // namespace detail

// A reader's own position in an index of a store: a rank (1-based), not the
// store's current record. Out of the records its rank is 0 (before the
// first) or the number of records + 1 (after the last): Suivant from before
// the first gives the first, Precedent from after the last the last. When
// the store changes between two steps, the cursor keeps its rank, as the
// store's current rank does (after a deletion the record that followed sits
// at that rank). It is valid while its store lives. Its steps are inline
// and hand it to no routine, so that a walk keeps it in registers.
class TCurseurXi {
 public:
  TCurseurXi() = default;
  // Before the first record of index k (no index when k is not one of the store's).
  TCurseurXi(const void* handle, std::uint32_t index)
      : handle_(handle),
        index_(index),
        indexValide_(handle && index < detail::StockDe(handle).NombreIndex) {}

  bool Premier() { return AllerAuRang(1); }
  bool Dernier() { return AllerAuRang(indexValide_ ? detail::StockDe(handle_).NombreArticles : 0); }
  bool AllerAuRang(std::uint32_t rang) {
    place_ = indexValide_ ? detail::PlaceAuRang(handle_, index_, rang) : TPlaceXi{};
    return place_.Morceau != nullptr;
  }
  // The first record whose key is not below the key held by `cle` (RangDeCle).
  bool Chercher(const void* cle) {
    if (!indexValide_ || index_ == 0) {
      place_ = TPlaceXi{};
      return false;
    }
    return AllerAuRang(RangDeCle(handle_, index_, cle));
  }
  bool Suivant() {
    if (place_.Morceau && place_.Modification == detail::StockDe(handle_).Modification) {
      ++place_.Rang;
      if (++place_.Entree < place_.Morceau->Nombre) return true;
      const TIndexXi& index = detail::StockDe(handle_).Index[index_];
      if (++place_.MorceauRang < index.NombreMorceaux) {
        place_.Morceau = index.Morceaux[place_.MorceauRang];
        place_.Entree = 0;
        return true;
      }
      place_.Morceau = nullptr;
      return false;
    }
    return AllerAuRang(place_.Rang + 1);
  }
  bool Precedent() { return AllerAuRang(place_.Rang == 0 ? 0 : place_.Rang - 1); }

  // On a record.
  bool Valide() const { return place_.Morceau != nullptr; }
  std::uint32_t Rang() const { return place_.Rang; }
  // The record's number; 0 when not on a record.
  std::uint32_t Numero() const {
    return place_.Morceau ? place_.Morceau->Numeros[place_.Entree] : 0;
  }
  // The stored record; nil when not on a record.
  const void* Article() const {
    return place_.Morceau
               ? detail::AdresseDe(detail::StockDe(handle_), place_.Morceau->Numeros[place_.Entree])
               : nullptr;
  }

 private:
  const void* handle_ = nullptr;
  std::uint32_t index_ = 0;
  bool indexValide_ = false;
  TPlaceXi place_;
};

// ---- Change counters
//
// Every insert, update and delete raises the store's counter to a new value
// of one clock for the whole process, and gives the same value to the
// counter of the store's group: a reader that kept the value it saw knows,
// by comparing, whether the store (or any store of the group) changed since.
// Moving the current record changes nothing; neither does a change refused,
// nor an update that writes the record's own bytes back (as a save does
// when the records' file positions stay).

// The store's counter (0 for nil).
inline std::uint64_t Modification(const void* handle) {
  return handle ? detail::StockDe(handle).Modification : 0;
}
// A new value of the clock, above every value given before.
std::uint64_t NouvelleModification();
// Makes the store one of the group whose counter is given (nil: of none):
// the group it joins and the group it leaves are raised, as their stores
// are no longer the same. Nothing when it is in that group already.
void Rattacher(void* handle, std::uint64_t* groupe);
// The counter of the store's group (nil for none or a nil store).
const std::uint64_t* Groupe(const void* handle);

// Pushes the current record number (0 when none) on the store's position stack.
void SauverPosition(void* handle);
// Pops it and positions on that number as AllerA does; false without any
// change, status untouched, when the stack is empty.
bool RestaurerPosition(void* handle);

// Replaces the list of record numbers by the sorted list of the ranks in
// index k of those that still exist; the current record changes.
void RangsDansIndex(TListeNumeros& liste, void* handle, std::uint32_t index);

// Walks index k: first collects the numbers of the records that pass the
// filter (absent: all), then, for each one still alive that still passes the
// filter, makes it current and calls the action, until an action answers
// true (the result). Actions may insert, delete or update records of the
// store; records inserted meanwhile are not visited. With garderPosition the
// current record is saved before and restored after.
bool Parcourir(void* handle, std::uint32_t index, TRoutineBooleenne action, void* argumentAction,
               TRoutineBooleenne filtre, void* argumentFiltre, bool garderPosition);
bool ParcourirMethode(void* handle, std::uint32_t index, void* argumentAction,
                      const TMethodeBooleenne& action, const TMethodeBooleenne& filtre,
                      void* argumentFiltre, bool garderPosition);

// The header of a store, for reading (nil for nil); the indexes' number
// arrays are brought up to date first (a walk through every index).
const TStockXi* Entete(const void* handle);
// Checks every invariant of the store (numbers and free list, blocks, index
// orders, current record and rank): an empty text when all hold, else the
// first one broken.
std::string VerifierInvariants(const void* handle);
// A build with ZEM_INVARIANTS checks them after every change, unless the
// environment variable ZEM_SANS_INVARIANTS is set (scripts/test.sh sets it
// for the benchmarks it runs in that build: the check walks a whole store at
// every change, which makes a school's generation cost the square of its
// size; the tests keep it).

// ---- Searches kept while a store does not change
//
// A search of a text key works out the key's collation at every call, and
// some keys are searched again and again while the store stays as it is (a
// table's default record, found by its name at every record initialised; a
// class found by name at every line of an import). What a search of an
// index reaches depends only on the key's bytes in the buffer and on the
// stored records: kept by those bytes, it holds until the store's counter
// moves, and is replayed by going to the rank it reached with the status it
// gave, so that the current record, the buffer, the current index and its
// rank, and the status are those the search itself leaves. Only the keys
// that hold a text in the French order are kept: a search of the others
// costs no more than a look into what is kept. A build with ZEM_INVARIANTS
// searches as well and checks that the two agree.
class TRecherchesRetenues {
 public:
  // Chercher(handle, index), from the search kept for the same key when
  // the store has not changed since.
  std::uint32_t Chercher(void* handle, std::uint32_t index);
  // Every search kept forgotten.
  void Oublier();

 private:
  struct TIssue {
    std::uint32_t Rang = 0;
    std::int32_t Statut = StatutAbsent;
  };
  // Beyond this many keys (a walk over distinct keys with no change), the
  // searches kept are dropped and kept again from there.
  static constexpr std::size_t kMaximum = 4096;
  const void* handle_ = nullptr;
  std::uint64_t modification_ = 0;
  // The last search made, kept aside: a search followed by a change (a
  // lookup before each insert) costs no entry made and dropped; it joins the
  // others when another key is searched before the store changes.
  std::string derniere_;
  TIssue issueDerniere_;
  bool derniereValide_ = false;
  std::unordered_map<std::string, TIssue> issues_;
  std::string cle_;  // the key being looked up, its room kept between calls
};

// ---- Undoing a change made over several stores
//
// While a journal is open, every insertion, update and deletion of any store
// notes what undoes it. Annuler undoes the changes noted since that journal
// opened, the last first, and gives each store back its records under their
// own numbers and the record that was current. Journals nest: closing one
// keeps its changes for the journal around it (the outermost forgets them).
// A change the journal cannot note (no memory) is refused with status -6 and
// the store unchanged.
class TJournal {
 public:
  TJournal();
  ~TJournal();
  TJournal(const TJournal&) = delete;
  TJournal& operator=(const TJournal&) = delete;
  void Annuler();
  // A change was refused for lack of memory since the journal opened: a
  // change made of many that went on after it is not whole.
  bool ChangementRefuse() const;

 private:
  std::size_t debut_;
  std::uint64_t refus_;
};

// What the tests use to make a change of a store fail: asked before each
// insertion ('I'), update ('M') or deletion ('S'); true refuses it (status
// -6, the store unchanged). Returns the previous one; an empty one removes it.
using TInjecteur = std::function<bool(char operation, const void* handle)>;
TInjecteur DefinirInjecteur(TInjecteur injecteur);

}  // namespace Xi

}  // namespace zem
