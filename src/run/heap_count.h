// The bytes the process holds in blocks of operator new, counted as the
// allocator hands them out (each block's usable size), so that a bound on
// memory counts what every part of a run holds, what reading left as much
// as what a search builds, and not only what one part declares. The count
// is exact for the allocator of the machine and the same in every run of
// one input; blocks taken by malloc directly (the SAT solver's clauses, the
// scanner's buffers) and the diagram engine's own blocks
// (bdd_block_bytes_held) are not in it.
#pragma once

#include <cstdint>

// Bytes of the blocks of operator new (and new[]) not yet deleted.
extern int64_t heap_bytes_held;
