// Zero-filled memory for the engine's big structures: the unique table, the
// operation cache and the chunks of the node arena.
//
// These structures are touched page by page as a manager grows, and a page
// fault costs far more than the work done on the page. Blocks therefore come
// from memory mapped on 2 MiB boundaries and offered to the kernel for
// transparent huge pages, so that one fault brings in 2 MiB instead of
// 4 KiB; small blocks share such pages and are reused once released. The
// memory arrives zero-filled, so tables whose all-zero entry means "free"
// need no filling pass.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

// A zero-filled block of at least `bytes` bytes, aligned on 64 bytes. When
// memory runs out: the new-handler if there is one, else std::bad_alloc.
void* bdd_zeroed_block(size_t bytes);
// Gives back a block of bdd_zeroed_block(bytes).
void bdd_release_block(void* block, size_t bytes);

// An owned array of `size` zero-filled T (all-zero bytes must be a valid T).
template <class T>
class bdd_zeroed_array {
  static_assert(std::is_trivially_copyable<T>::value &&
                    std::is_trivially_destructible<T>::value,
                "entries are placed and dropped as bytes");

public:
  bdd_zeroed_array() = default;
  explicit bdd_zeroed_array(size_t size)
      : data_(static_cast<T*>(bdd_zeroed_block(size * sizeof(T)))),
        size_(size) {}
  bdd_zeroed_array(bdd_zeroed_array&& other) noexcept { swap(other); }
  bdd_zeroed_array& operator=(bdd_zeroed_array&& other) noexcept {
    bdd_zeroed_array(std::move(other)).swap(*this);
    return *this;
  }
  ~bdd_zeroed_array() {
    if (data_ != nullptr) bdd_release_block(data_, size_ * sizeof(T));
  }

  void swap(bdd_zeroed_array& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
  }
  T* data() { return data_; }
  const T* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }

private:
  T* data_ = nullptr;
  size_t size_ = 0;
};
