// A growable array of trivially copyable elements. Constant-initialised, so
// the runtime's global lists need no constructor at start-up; running out of
// memory ends the run through the fatal path instead of returning null.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "exit_path.h"

namespace sim {

template <class T>
struct Vec {
  static_assert(std::is_trivially_copyable_v<T>);

  T* items = nullptr;
  uint32_t count = 0;
  uint32_t capacity = 0;

  void push(const T& item) {
    if (count == capacity) grow();
    items[count++] = item;
  }
  void append(const T* source, uint32_t n) {
    while (capacity - count < n) grow();
    std::memcpy(items + count, source, n * sizeof(T));
    count += n;
  }
  T& operator[](uint32_t i) { return items[i]; }
  const T& operator[](uint32_t i) const { return items[i]; }
  T* begin() { return items; }
  T* end() { return items + count; }
  const T* begin() const { return items; }
  const T* end() const { return items + count; }
  bool empty() const { return count == 0; }
  void clear() { count = 0; }
  // Frees the items: the array is empty and holds no memory.
  void reset() {
    std::free(items);
    *this = {};
  }
  void pop_back() { --count; }

 private:
  void grow() {
    uint32_t next = capacity ? capacity * 2 : 8;
    void* grown = std::realloc(items, uint64_t{next} * sizeof(T));
    if (!grown) fail_out_of_memory(uint64_t{next} * sizeof(T));
    items = static_cast<T*>(grown);
    capacity = next;
  }
};

}  // namespace sim
