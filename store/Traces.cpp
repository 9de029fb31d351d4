/*
 * Keeps lists of 32-bit numbers in arrays that grow and shrink, and offers searches, set
 * operations and walks over them. Insertions at a rank go through InsererA, and removals through
 * SupprimerAuRang, which alone gives places back. Agrandir and Retrecir change the capacity, while
 * Physique derives from it the real array size, which is stored nowhere. The sorted operations
 * rest on PositionTriee and need lists already in ascending order. The remaining routines adapt
 * plain functions to the form that walks expect.
 */
#include "store/Traces.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "framework/ArrayOfCardinal.h"
#include "store/Memoire.h"

namespace zem {

// The function returned holds the address of this wrapper, not a copy, so the wrapper must outlive
// it.
TMethodeBooleenne TAppelRoutine::CommeMethode() {
  return [this](void* argument) { return Appeler(argument); };
}

bool TAppelRoutine::Appeler(void* argument) { return routine_ ? routine_(argument) : false; }

namespace Traces {

namespace {

constexpr std::uint32_t kPas = 5;

std::size_t Octets(std::uint64_t nombre) {
  return static_cast<std::size_t>(nombre) * sizeof(std::uint32_t);
}

// The items a list of that capacity holds in memory. The capacity moves by
// steps of 5 as the list's users see it, but the array behind it grows by
// doubling, so that filling a list of n values costs n, not n squared. Items
// past the count are always zero.
std::uint64_t Physique(std::uint64_t capacite) {
  // Capacities 5, 10, 15 and 20 hold 5, 16, 16 and 32 items, so going from 10 to 15 touches no
  // memory. Resizing and freeing must both compute the old size here, or it would no longer match
  // the array.
  return capacite <= kPas ? capacite : std::bit_ceil(capacite);
}

// Raises the capacity by steps of 5 until it holds `voulue` items.
void Agrandir(TListeNumeros& liste, std::uint64_t voulue) {
  std::uint64_t capacite = liste.Capacite;
  while (capacite < voulue) capacite += kPas;
  if (capacite == liste.Capacite) return;
  // The sum is kept in 64 bits so that it cannot wrap before this test. Throwing here leaves the
  // list untouched.
  if (capacite > 0xFFFFFFFFu) throw std::bad_alloc();
  if (Physique(capacite) != Physique(liste.Capacite))
    Memoire::RedimensionnerZone(liste.Elements, Octets(Physique(liste.Capacite)),
                                Octets(Physique(capacite)));
  // Written only once the array has been resized, so that after a failure the capacity still
  // describes the old array.
  liste.Capacite = static_cast<std::uint32_t>(capacite);
}

// After a removal: 5 free places give 5 back. Giving memory back is an
// economy; when it cannot be done the list keeps its capacity.
void Retrecir(TListeNumeros& liste) {
  // With capacity 10, the removal that leaves 5 items brings the capacity to 5 and the array from
  // 16 places to 5. The first test keeps the subtraction from wrapping below zero.
  if (liste.Capacite < kPas || liste.Nombre != liste.Capacite - kPas) return;
  const std::uint32_t capacite = liste.Capacite - kPas;
  if (Physique(capacite) != Physique(liste.Capacite)) {
    try {
      Memoire::RedimensionnerZone(liste.Elements, Octets(Physique(liste.Capacite)),
                                  Octets(Physique(capacite)));
    } catch (const std::bad_alloc&) {
      return;
    }
  }
  liste.Capacite = capacite;
}

// Inserts at a position from 1 to count + 1; items from it move up.
void InsererA(std::uint32_t valeur, std::uint32_t position, TListeNumeros& liste) {
  if (liste.Nombre == liste.Capacite)
    Agrandir(liste, static_cast<std::uint64_t>(liste.Capacite) + 1);
  // Read after Agrandir, which may have replaced the array. At position count + 1 the move below
  // covers no bytes, which makes an append.
  std::uint32_t* e = liste.Elements;
  std::memmove(e + position, e + position - 1, Octets(liste.Nombre - (position - 1)));
  e[position - 1] = valeur;
  ++liste.Nombre;
}

}  // namespace

void InitialiserListe(TListeNumeros& liste) {
  // Allocated before any field is written, so a failure leaves the list as it was.
  std::uint32_t* elements = Memoire::AllouerZoneDe<std::uint32_t>(Physique(kPas));
  liste.Elements = elements;
  liste.Capacite = kPas;
  liste.Nombre = 0;
}

void LibererListe(TListeNumeros& liste) {
  // The size comes from the capacity, so this must precede clearing it.
  Memoire::LibererZone(liste.Elements, Octets(Physique(liste.Capacite)));
  liste.Capacite = 0;
  liste.Nombre = 0;
}

void ViderListe(TListeNumeros& liste) {
  LibererListe(liste);
  InitialiserListe(liste);
}

// lo and hi start just outside the list, at 0 and count + 1, and close in on the value. On an
// equal item both become mid, which ends the loop. In 3, 7, 7, 9, searching 7 gives position 2 at
// once, and searching 8 ends with lo 3 and hi 4, so 4 is the insertion place. Among repeats, the
// one found need not be the first.
std::uint32_t PositionTriee(std::uint32_t valeur, const TListeNumeros& liste) {
  std::uint64_t lo = 0;
  std::uint64_t hi = static_cast<std::uint64_t>(liste.Nombre) + 1;
  while (lo + 1 < hi) {
    const std::uint64_t mid = (lo + hi) / 2;
    const std::uint32_t element = liste.Elements[mid - 1];
    if (valeur <= element) hi = mid;
    if (element <= valeur) lo = mid;
  }
  return static_cast<std::uint32_t>(hi);
}

bool ChercherTrie(std::uint32_t valeur, const TListeNumeros& liste, std::uint32_t& position) {
  position = PositionTriee(valeur, liste);
  return position <= liste.Nombre && liste.Elements[position - 1] == valeur;
}

bool ChercherNonTrie(std::uint32_t valeur, const TListeNumeros& liste, std::uint32_t& position) {
  for (std::uint32_t i = 0; i < liste.Nombre; ++i) {
    if (liste.Elements[i] == valeur) {
      position = i + 1;
      return true;
    }
  }
  position = 0;
  return false;
}

// One search serves twice: when the value is absent, the position it gives is the insertion place.
bool InsererTrie(std::uint32_t valeur, TListeNumeros& liste) {
  std::uint32_t position;
  if (ChercherTrie(valeur, liste, position)) return false;
  InsererA(valeur, position, liste);
  return true;
}

bool InsererTrieAvecDoublons(std::uint32_t valeur, TListeNumeros& liste) {
  InsererA(valeur, PositionTriee(valeur, liste), liste);
  return true;
}

bool AjouterEnFin(std::uint32_t valeur, TListeNumeros& liste) {
  InsererA(valeur, liste.Nombre + 1, liste);
  return true;
}

bool PlacerAuRang(std::uint32_t valeur, std::uint32_t position, TListeNumeros& liste) {
  if (position == 0) return false;
  if (position <= liste.Nombre) {
    InsererA(valeur, position, liste);
    return true;
  }
  // Placing at 8 in a list of 3 items raises the capacity from 5 to 10, zeros positions 4 to 7 and
  // makes the count 8.
  Agrandir(liste, position);
  std::memset(liste.Elements + liste.Nombre, 0, Octets(position - 1 - liste.Nombre));
  liste.Elements[position - 1] = valeur;
  liste.Nombre = position;
  return true;
}

void SupprimerAuRang(std::uint32_t position, TListeNumeros& liste) {
  if (position < 1 || position > liste.Nombre) return;
  std::uint32_t* e = liste.Elements;
  std::memmove(e + position - 1, e + position, Octets(liste.Nombre - position));
  // Clears the place left by the shift, so that items past the count stay zero. It must come
  // before Retrecir, which may replace or release the array.
  e[liste.Nombre - 1] = 0;
  --liste.Nombre;
  Retrecir(liste);
}

bool RetirerTrie(std::uint32_t valeur, TListeNumeros& liste) {
  std::uint32_t position;
  if (!ChercherTrie(valeur, liste, position)) return false;
  SupprimerAuRang(position, liste);
  return true;
}

bool RetirerNonTrie(std::uint32_t valeur, TListeNumeros& liste) {
  std::uint32_t position;
  if (!ChercherNonTrie(valeur, liste, position)) return false;
  SupprimerAuRang(position, liste);
  return true;
}

void CopierListe(const TListeNumeros& source, TListeNumeros& destination) {
  if (!source.Elements) {
    destination.Elements = nullptr;
    destination.Capacite = 0;
    destination.Nombre = 0;
    return;
  }
  // The destination is written only after this succeeds. It takes over the source's capacity as
  // well as its count, so Physique gives the right size for the new array.
  std::uint32_t* elements = Memoire::AllouerZoneDe<std::uint32_t>(Physique(source.Capacite));
  std::memcpy(elements, source.Elements, Octets(source.Nombre));
  destination.Capacite = source.Capacite;
  destination.Nombre = source.Nombre;
  destination.Elements = elements;
}

// A merge in place, where i walks b and j walks a. With a = 2, 2, 3 and b = 2, 5, both 2s match
// the same item of b and are skipped, then 3 goes in before 5, giving 2, 3, 5.
void UnionTriee(const TListeNumeros& a, TListeNumeros& b) {
  if (!b.Elements) {
    CopierListe(a, b);
    return;
  }
  // Room for the worst case, no value in common, is taken at once, so the insertions below never
  // reallocate.
  Agrandir(b, static_cast<std::uint64_t>(a.Nombre) + b.Nombre);
  std::uint32_t i = 1;
  std::uint32_t j = 1;
  while (j <= a.Nombre) {
    while (i <= b.Nombre && b.Elements[i - 1] < a.Elements[j - 1]) ++i;
    if (i > b.Nombre) {
      // Everything left in a is greater than the items of b, so it is appended directly, repeats
      // included.
      for (; j <= a.Nombre; ++j) b.Elements[b.Nombre++] = a.Elements[j - 1];
      break;
    }
    if (b.Elements[i - 1] == a.Elements[j - 1]) {
      ++j;
    } else {
      InsererA(a.Elements[j - 1], i, b);
      ++i;
      ++j;
    }
  }
}

void DifferenceTriee(const TListeNumeros& a, TListeNumeros& b) {
  if (!b.Elements) InitialiserListe(b);
  // Each item of a removes at most one from b: taking 4 from 4, 4 leaves one 4.
  for (std::uint32_t j = 1; j <= a.Nombre; ++j) RetirerTrie(a.Elements[j - 1], b);
}

bool IntersectionTriee(TListeNumeros& a, const TListeNumeros& b) {
  std::uint32_t j = b.Nombre;
  // Going from the end, a removal shifts only items already examined, and j never has to move back
  // up. With a = 1, 3, 3, 5 and b = 3, 4, the 5 and the 1 go and both 3s stay, since a match does
  // not use up the item of b.
  for (std::uint32_t i = a.Nombre; i >= 1; --i) {
    const std::uint32_t valeur = a.Elements[i - 1];
    while (j >= 1 && b.Elements[j - 1] > valeur) --j;
    if (j < 1 || b.Elements[j - 1] != valeur) SupprimerAuRang(i, a);
  }
  return a.Nombre != 0;
}

void ConcatenerListe(const TListeNumeros& a, TListeNumeros& b) {
  if (!b.Elements) {
    CopierListe(a, b);
    return;
  }
  const std::uint32_t n = a.Nombre;
  Agrandir(b, static_cast<std::uint64_t>(n) + b.Nombre);
  // The items of a are read after the growth, so a list may be appended to itself even if its
  // array has just been replaced.
  std::memmove(b.Elements + b.Nombre, a.Elements, Octets(n));
  b.Nombre += n;
}

bool ParcourirListe(const TListeNumeros& liste, TTestValeur test, void* argument,
                    std::uint32_t& position) {
  position = 0;
  bool reponse = false;
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) {
    position = i;
    reponse = test(liste.Elements[i - 1], argument);
    if (reponse) break;
  }
  return reponse;
}

int ComparerListes(const TListeNumeros& a, const TListeNumeros& b) {
  if (a.Nombre != b.Nombre) return a.Nombre < b.Nombre ? -1 : 1;
  for (std::uint32_t i = 0; i < a.Nombre; ++i) {
    if (a.Elements[i] != b.Elements[i]) return a.Elements[i] < b.Elements[i] ? -1 : 1;
  }
  return 0;
}

// Needed before the binary searches and set operations when a list was filled by AjouterEnFin or
// PlacerAuRang, which keep no order.
void TrierListe(TListeNumeros& liste) {
  if (liste.Nombre > 1) std::sort(liste.Elements, liste.Elements + liste.Nombre);
}

std::unique_ptr<TArrayOfCardinal> ListeVersTableau(const TListeNumeros& liste) {
  auto tableau = std::make_unique<TArrayOfCardinal>();
  for (std::uint32_t i = 0; i < liste.Nombre; ++i) tableau->Ajouter(liste.Elements[i]);
  return tableau;
}

bool ToujoursVrai(void* /*argument*/) { return true; }

// The counter is only incremented, so the caller must set it to zero before the walk.
bool Compter(void* compteur) {
  ++*static_cast<std::uint32_t*>(compteur);
  return false;
}

// The pointer is cast unchecked: it must be the address of a TAppelDeRoutine whose Routine is set.
bool AppelerRoutine(void* appel) {
  const auto* a = static_cast<const TAppelDeRoutine*>(appel);
  return a->Routine(a->Premier, a->Second);
}

void TracerEntree(const char* /*routine*/, int /*niveau*/) {}
void TracerSortie(const char* /*routine*/, int /*niveau*/) {}
void TracerMessage(const char* /*texte*/, int /*niveau1*/, int /*niveau2*/) {}

}  // namespace Traces

}  // namespace zem
