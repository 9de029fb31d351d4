#pragma once
// The program's list of 32-bit numbers (record numbers, ranks, file
// positions), kept sorted or unsorted by its user, with its set operations;
// the adapters given as actions and filters to the walks of the record store;
// and trace entry points that do nothing.
//
// A list is a plain record: whoever holds one initialises it and frees it.
// Positions are 1-based and values compare as unsigned 32-bit numbers. The
// capacity grows by 5 when an addition finds the list full and shrinks by 5
// when a removal leaves 5 free places; an emptied list of capacity 5 ends with
// no memory at all. A list whose items are nil counts as not initialised.
// Memory that cannot be obtained raises std::bad_alloc, the list unchanged.

#include <cstdint>
#include <functional>
#include <memory>

namespace zem {

class TArrayOfCardinal;  // framework/ArrayOfCardinal.h

struct TListeNumeros {
  std::uint32_t Capacite = 0;
  std::uint32_t Nombre = 0;
  std::uint32_t* Elements = nullptr;

  // The value at a 1-based position.
  std::uint32_t Valeur(std::uint32_t position) const { return Elements[position - 1]; }
};

// A routine of one pointer argument giving a boolean: the actions and
// filters of walks.
using TRoutineBooleenne = bool (*)(void* argument);
// The same bound to an object (a method); an empty one has no code.
using TMethodeBooleenne = std::function<bool(void* argument)>;

// Wraps a plain routine so that it can be given where a bound method is expected.
class TAppelRoutine {
 public:
  explicit TAppelRoutine(TRoutineBooleenne routine) : routine_(routine) {}
  // The bound method whose object is this wrapper and whose code is Appeler.
  TMethodeBooleenne CommeMethode();
  // Calls the routine with the argument and gives its answer.
  bool Appeler(void* argument);

 private:
  TRoutineBooleenne routine_;
};

// A routine of two arguments packed behind one pointer, for Traces::AppelerRoutine.
struct TAppelDeRoutine {
  bool (*Routine)(void* premier, void* second);
  void* Premier;
  void* Second;
};

namespace Traces {

// Capacity 5, count 0, five zeroed items (what the list held is not freed).
void InitialiserListe(TListeNumeros& liste);
// Frees the items; capacity, count and items set to 0.
void LibererListe(TListeNumeros& liste);
// LibererListe then InitialiserListe.
void ViderListe(TListeNumeros& liste);

// Binary search in a sorted list: the position of an item equal to the value,
// else the position where it would be inserted (count + 1 after the end).
std::uint32_t PositionTriee(std::uint32_t valeur, const TListeNumeros& liste);
// True when the value is in the sorted list; the position as PositionTriee.
bool ChercherTrie(std::uint32_t valeur, const TListeNumeros& liste, std::uint32_t& position);
// Linear search: true and the position of the first equal item (0 when absent).
bool ChercherNonTrie(std::uint32_t valeur, const TListeNumeros& liste, std::uint32_t& position);
// Inserts the value at its place when absent: true when added.
bool InsererTrie(std::uint32_t valeur, TListeNumeros& liste);
// Inserts the value at its place even when present (before the equal item found); true.
bool InsererTrieAvecDoublons(std::uint32_t valeur, TListeNumeros& liste);
// Appends; true.
bool AjouterEnFin(std::uint32_t valeur, TListeNumeros& liste);
// Position 0: false. Up to the count: inserts there. Beyond it: stores the
// value there, zeros between the old end and it, count = position. True.
bool PlacerAuRang(std::uint32_t valeur, std::uint32_t position, TListeNumeros& liste);
// Removes the item at a position from 1 to the count (other positions are ignored).
void SupprimerAuRang(std::uint32_t position, TListeNumeros& liste);
// Removes one equal item found by binary search: true when one was removed.
bool RetirerTrie(std::uint32_t valeur, TListeNumeros& liste);
// Removes the first equal item: true when one was removed.
bool RetirerNonTrie(std::uint32_t valeur, TListeNumeros& liste);
// The destination becomes an independent copy of the source (nil items when
// the source has none). What the destination held is overwritten, not freed:
// give a destination that holds no items.
void CopierListe(const TListeNumeros& source, TListeNumeros& destination);
// b := b merged with the values of a not already in b, in order (both sorted);
// when b has no items, b := a copy of a. Values repeated in a stay repeated.
void UnionTriee(const TListeNumeros& a, TListeNumeros& b);
// Removes from the sorted b one occurrence of each value of a; when b has no
// items it is initialised empty.
void DifferenceTriee(const TListeNumeros& a, TListeNumeros& b);
// Keeps in a only the values present in b (both sorted): true when a is not empty afterwards.
bool IntersectionTriee(TListeNumeros& a, const TListeNumeros& b);
// Appends the values of a to b; when b has no items, b := a copy of a.
void ConcatenerListe(const TListeNumeros& a, TListeNumeros& b);

using TTestValeur = bool (*)(std::uint32_t valeur, void* argument);
// Calls the test on the values in order until one answers true: gives that
// answer and the position reached (the count when none did, 0 for an empty list).
bool ParcourirListe(const TListeNumeros& liste, TTestValeur test, void* argument,
                    std::uint32_t& position);
// -1, 0 or 1: a shorter list is smaller; lists of the same length compare
// value by value.
int ComparerListes(const TListeNumeros& a, const TListeNumeros& b);
// Sorts ascending in place.
void TrierListe(TListeNumeros& liste);
// A new array holding the values in order (repeats kept); the caller owns it
// (and includes framework/ArrayOfCardinal.h to use it).
std::unique_ptr<TArrayOfCardinal> ListeVersTableau(const TListeNumeros& liste);

// The filter that accepts every record.
bool ToujoursVrai(void* argument);
// The action that counts the records of a walk (the argument is the address
// of a 32-bit counter) and never stops it.
bool Compter(void* compteur);
// Calls the routine of a TAppelDeRoutine with its two arguments.
bool AppelerRoutine(void* appel);

// Trace entry points: no effect.
void TracerEntree(const char* routine, int niveau);
void TracerSortie(const char* routine, int niveau);
void TracerMessage(const char* texte, int niveau1, int niveau2);

}  // namespace Traces

}  // namespace zem
