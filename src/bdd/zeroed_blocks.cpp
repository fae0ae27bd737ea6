// Allocation of zero-filled blocks (see zeroed_blocks.h).
//
// A block of 2 MiB or more is an anonymous mapping trimmed to a 2 MiB
// boundary and advised for huge pages, given back to the system when
// released. Smaller blocks are carved from 2 MiB slabs mapped the same way:
// each size is rounded up to a power of two of at least 64 bytes, and a
// released block waits on the free list of its size for the next request,
// which clears it again. Slabs are kept for the life of the process, so
// managers built one after the other reuse the pages of earlier ones instead
// of faulting fresh ones in. The engine runs on one thread.
#include "bdd/zeroed_blocks.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#define ORVANE_BDD_MAPPED_BLOCKS 1
#endif

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr int kSmallestClass = 6;              // 64 bytes
constexpr int kClasses = 21 - kSmallestClass;  // 64 bytes to 1 MiB

// Memory refused to the engine is met as operator new meets it: the
// program's new-handler, when it has one, is called (it may free memory,
// and the request is tried again, or throw); without one, std::bad_alloc.
void out_of_memory() {
  std::new_handler handler = std::get_new_handler();
  if (handler == nullptr) throw std::bad_alloc();
  handler();
}

size_t rounded(size_t bytes) {
  return (bytes + kHugePage - 1) & ~(kHugePage - 1);
}

// A zero-filled mapping of `bytes` (a multiple of kHugePage) on a huge-page
// boundary.
void* map_huge(size_t bytes) {
#ifdef ORVANE_BDD_MAPPED_BLOCKS
  // Map one huge page more and trim both ends to reach the boundary.
  void* raw;
  while ((raw = mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) == MAP_FAILED)
    out_of_memory();
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const uintptr_t end = start + bytes + kHugePage;
  if (end > aligned + bytes)
    munmap(reinterpret_cast<void*>(aligned + bytes), end - aligned - bytes);
  void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  madvise(block, bytes, MADV_HUGEPAGE);
#endif
  return block;
#else
  void* block;
  while ((block = std::aligned_alloc(kHugePage, bytes)) == nullptr)
    out_of_memory();
  std::memset(block, 0, bytes);
  return block;
#endif
}

void unmap_huge(void* block, size_t bytes) {
#ifdef ORVANE_BDD_MAPPED_BLOCKS
  munmap(block, bytes);
#else
  (void)bytes;
  std::free(block);
#endif
}

int size_class(size_t bytes) {
  int c = 0;
  while ((size_t{1} << (c + kSmallestClass)) < bytes) ++c;
  return c;
}

class small_blocks {
public:
  void* take(size_t bytes) {
    const int c = size_class(bytes);
    const size_t size = size_t{1} << (c + kSmallestClass);
    std::vector<void*>& list = free_[c];
    if (!list.empty()) {
      void* block = list.back();
      list.pop_back();
      std::memset(block, 0, size);
      return block;
    }
    if (left_ < size) {
      // The rest of the slab goes to the free lists, largest pieces first.
      for (int k = kClasses - 1; k >= 0; --k) {
        const size_t piece = size_t{1} << (k + kSmallestClass);
        while (left_ >= piece) {
          free_[k].push_back(next_);
          next_ += piece;
          left_ -= piece;
        }
      }
      next_ = static_cast<unsigned char*>(map_huge(kHugePage));
      left_ = kHugePage;
    }
    void* block = next_;
    next_ += size;
    left_ -= size;
    return block;
  }

  void give_back(void* block, size_t bytes) {
    free_[size_class(bytes)].push_back(block);
  }

private:
  std::vector<void*> free_[kClasses];
  unsigned char* next_ = nullptr;
  size_t left_ = 0;
};

small_blocks& pool() {
  static small_blocks* the_pool = new small_blocks();  // lives to the end
  return *the_pool;
}

bool small(size_t bytes) { return bytes <= (kHugePage >> 1); }

}  // namespace

int64_t bdd_block_bytes_held = 0;

void* bdd_zeroed_block(size_t bytes) {
  if (small(bytes)) {
    bdd_block_bytes_held += int64_t{1} << (size_class(bytes) + kSmallestClass);
    return pool().take(bytes);
  }
  bdd_block_bytes_held += static_cast<int64_t>(rounded(bytes));
  return map_huge(rounded(bytes));
}

void bdd_release_block(void* block, size_t bytes) {
  if (block == nullptr) return;
  if (small(bytes)) {
    bdd_block_bytes_held -= int64_t{1} << (size_class(bytes) + kSmallestClass);
    pool().give_back(block, bytes);
  } else {
    bdd_block_bytes_held -= static_cast<int64_t>(rounded(bytes));
    unmap_huge(block, rounded(bytes));
  }
}
