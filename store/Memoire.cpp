#include "store/Memoire.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace zem::Memoire {

namespace {

void* AllocationSysteme(std::size_t taille) { return std::calloc(1, taille); }

TAllocateur& Allocateur() {
  static TAllocateur allocateur = &AllocationSysteme;
  return allocateur;
}

}  // namespace

TAllocateur DefinirAllocateur(TAllocateur allocateur) {
  TAllocateur precedent = Allocateur();
  Allocateur() = allocateur ? allocateur : &AllocationSysteme;
  return precedent;
}

void* AllouerZone(std::size_t taille) {
  if (taille == 0) return nullptr;
  void* zone = Allocateur()(taille);
  if (!zone) throw std::bad_alloc();
  return zone;
}

void* AllouerZoneBrute(std::size_t taille) {
  if (taille == 0) return nullptr;
  // The system's blocks without their zeros; another allocator's as it gives them.
  void* zone = Allocateur() == &AllocationSysteme ? std::malloc(taille) : Allocateur()(taille);
  if (!zone) throw std::bad_alloc();
#ifdef ZEM_INVARIANTS
  // Bytes that are not zeros, the same at every run: whatever reads one
  // before writing it shows in the tests.
  std::memset(zone, 0xA5, taille);
#endif
  return zone;
}

void RedimensionnerZone(void*& zone, std::size_t ancienneTaille, std::size_t nouvelleTaille) {
  if (ancienneTaille == nouvelleTaille) return;
  // The bytes kept are copied and only the others zeroed, rather than the
  // whole block zeroed first.
  void* nouvelle = AllouerZoneBrute(nouvelleTaille);
  std::size_t commun = ancienneTaille < nouvelleTaille ? ancienneTaille : nouvelleTaille;
  if (!zone) commun = 0;
  if (commun != 0) std::memcpy(nouvelle, zone, commun);
  if (nouvelleTaille > commun)
    std::memset(static_cast<char*>(nouvelle) + commun, 0, nouvelleTaille - commun);
  std::free(zone);
  zone = nouvelle;
}

void LibererZone(void*& zone, std::size_t /*taille*/) {
  std::free(zone);
  zone = nullptr;
}

}  // namespace zem::Memoire
