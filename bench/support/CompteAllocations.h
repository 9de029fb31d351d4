#pragma once
// The heap allocations of the whole program (glibc), so that a benchmark can
// show that its calls allocate nothing: through the program's own allocation
// functions, or in a build with AddressSanitizer (which has its own) through
// the hook it calls at each allocation.

namespace zem::Banc {

// The allocations made since the program started.
long Allocations();

}  // namespace zem::Banc
