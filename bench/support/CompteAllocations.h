#pragma once
// The heap allocations of the whole program (glibc), so that a benchmark can
// show that its calls allocate nothing. Counting needs the program's own
// allocation functions, which a sanitised build cannot have: there the count
// stays 0.

namespace zem::Banc {

// The allocations made since the program started.
long Allocations();

}  // namespace zem::Banc
