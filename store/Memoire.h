#pragma once
// Zero-filled memory blocks with explicit sizes, under the record store and the
// number lists. A block that cannot be obtained raises std::bad_alloc before
// anything changes, so that the callers can report it and stay as they were.

#include <cstddef>

namespace zem::Memoire {

// A new zero-filled block of that size; nil for size 0.
void* AllouerZone(std::size_t taille);
// A new block of that size whose bytes are left as they come (zeros or
// not), for what writes every byte before it reads it; nil for size 0. The
// same allocator gives it, so that a test's refusal covers it too.
void* AllouerZoneBrute(std::size_t taille);
// When the sizes differ, a new zero-filled block of the new size receives the
// first min(ancienne, nouvelle) bytes of the old one, which is freed; equal
// sizes change nothing. On failure the old block is left as it was.
void RedimensionnerZone(void*& zone, std::size_t ancienneTaille, std::size_t nouvelleTaille);
// Frees the block (nil is accepted) and sets the variable to nil.
void LibererZone(void*& zone, std::size_t taille);

template <class T>
T* AllouerZoneDe(std::size_t nombre) {
  return static_cast<T*>(AllouerZone(nombre * sizeof(T)));
}
template <class T>
T* AllouerZoneBruteDe(std::size_t nombre) {
  return static_cast<T*>(AllouerZoneBrute(nombre * sizeof(T)));
}
template <class T>
void RedimensionnerZone(T*& zone, std::size_t ancienneTaille, std::size_t nouvelleTaille) {
  void* z = zone;
  RedimensionnerZone(z, ancienneTaille, nouvelleTaille);
  zone = static_cast<T*>(z);
}
template <class T>
void LibererZone(T*& zone, std::size_t taille) {
  void* z = zone;
  LibererZone(z, taille);
  zone = nullptr;
}

// Where blocks come from: a function giving a zero-filled block of the size
// asked, to be freed by std::free, or nil when there is no memory. Tests put
// one in place to make an allocation fail; nil restores the system's.
// Returns the previous one.
using TAllocateur = void* (*)(std::size_t taille);
TAllocateur DefinirAllocateur(TAllocateur allocateur);

}  // namespace zem::Memoire
