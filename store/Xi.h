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

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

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
};

struct TBlocXi {
  std::uint32_t NombreArticles;  // live records of the block
  std::uint8_t* Donnees;         // TailleBloc bytes, zero-filled when allocated
};

// The header of a store, placed just in front of its record buffer.
struct TStockXi {
  std::uint32_t TailleBloc;
  std::int32_t MaximumArticles;  // -1: no limit
  std::uint32_t NombreArticles;
  std::uint32_t NumeroCourant;  // 0: no current record
  std::uint32_t TailleArticle;  // the size asked, rounded up to even
  std::uint32_t ArticlesParBloc;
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
// Frees the store; nil is ignored. The caller clears its handle.
void Detruire(void* handle);
// An independent copy of the whole store (status 0; -6 and the out handle
// untouched when memory fails); a nil source leaves the out handle untouched.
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

std::uint32_t NumeroCourant(const void* handle);
std::uint32_t NombreArticles(const void* handle);  // 0 for nil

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

 private:
  std::size_t debut_;
};

// What the tests use to make a change of a store fail: asked before each
// insertion ('I'), update ('M') or deletion ('S'); true refuses it (status
// -6, the store unchanged). Returns the previous one; an empty one removes it.
using TInjecteur = std::function<bool(char operation, const void* handle)>;
TInjecteur DefinirInjecteur(TInjecteur injecteur);

}  // namespace Xi

}  // namespace zem
