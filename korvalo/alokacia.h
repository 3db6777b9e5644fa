// Row storage of the korvalo matrices: an array of row pointers, then one array per row, in row order.
#pragma once

#include <cstdint>
#include <new>

namespace alokacia {

// Allocates `riadky` rows of `stlpce` default-constructed elements. If an allocation fails, what was
// allocated is released before std::bad_alloc goes on to the caller.
template <class T>
T** alokujRiadky(std::uint32_t riadky, std::uint32_t stlpce) {
  T** prvky = new T*[riadky];
  std::uint32_t hotove = 0;
  try {
    for (; hotove < riadky; hotove++) prvky[hotove] = new T[stlpce];
  } catch (const std::bad_alloc&) {
    for (std::uint32_t i = 0; i < hotove; i++) delete[] prvky[i];
    delete[] prvky;
    throw;
  }
  return prvky;
}

// Releases rows 0 to riadky - 1, then the row pointers, and leaves `prvky` null; null releases nothing.
template <class T>
void uvolniRiadky(T**& prvky, std::uint32_t riadky) {
  if (prvky == nullptr) return;
  for (std::uint32_t i = 0; i < riadky; i++) delete[] prvky[i];
  delete[] prvky;
  prvky = nullptr;
}

}  // namespace alokacia
