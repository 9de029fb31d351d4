#pragma once
// Large pages for the memory the placement engine walks. Its evaluations read
// and write tens of megabytes of rule sets spread over the heap: in pages of
// 4 KB each one first touched costs the kernel a fault, and the processor's
// address cache holds only a few hundred of them. The system gives pages of
// 2 MB on request to a range that asks for them (the setting "madvise" of its
// transparent large pages); these routines ask for them on the heaps the
// engine allocates from. Where the system or the allocator does not allow it
// (another allocator, the sanitizers, no such setting), nothing changes.

#include <cstdint>
#include <string_view>

namespace zem::PagesLarges {

// A range of addresses, end excluded; empty when Debut == Fin.
struct TEtendue {
  std::uintptr_t Debut = 0;
  std::uintptr_t Fin = 0;
  bool operator==(const TEtendue&) const = default;
};

// In the text of a process's map of its memory (the lines of
// "/proc/self/maps"), the range of the mapping that holds `adresse`, when it
// is a heap: the program's main heap ("[heap]") when `principal`, otherwise a
// private mapping of no file, readable and writable, together with the
// reserved mappings of no access that follow it without a gap (the rest of a
// thread's heap, which grows into them). Empty when the mapping holding the
// address is not of that kind, or when no line holds it.
TEtendue EtendueDuTas(std::string_view carte, std::uintptr_t adresse, bool principal);

// Whether the system's setting of its transparent large pages (the text of
// "/sys/kernel/mm/transparent_hugepage/enabled", the setting in force
// between brackets) gives them to a range that asks for them: "always" or
// "madvise". Where it gives none, the heaps are left as they are.
bool AccordeesSelon(std::string_view reglage);

// Once in the program, before its work: reserves room at the top of the main
// heap and asks large pages for the whole of it, and keeps the allocations of
// up to 32 MB in it rather than in mappings of their own, which would have
// none. True when the request was made.
bool PreparerTas();

// From a thread that allocates much of its own (an evaluator): asks large
// pages for the heap its allocations come from. True when the request was
// made.
bool PreparerFil();

}  // namespace zem::PagesLarges
