#include "bench/support/CompteAllocations.h"

#include <atomic>
#include <cstddef>

namespace {
std::atomic<long> gAllocations{0};
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer takes the allocation functions over: it calls this hook
// at each allocation it makes for the program (malloc, new and the others).
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
}
#else
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
}
extern "C" void* malloc(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t a, std::size_t b) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(a, b);
}
extern "C" void* realloc(void* p, std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, n);
}
#endif

namespace zem::Banc {

long Allocations() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace zem::Banc
