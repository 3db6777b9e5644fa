// Row storage of the korvalo matrices: an array of row pointers, then one array per row, in row order.
#pragma once

#include <cstdint>
#include <new>

#include "nasycene/nasycene.h"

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

// The bytes that alokujRiadky<T>(riadky, stlpce) takes, the allocator's bookkeeping of each array
// included; saturates at UINT64_MAX instead of overflowing.
template <class T>
constexpr std::uint64_t bajty(std::uint64_t riadky, std::uint64_t stlpce) {
  using nasycene::krat;
  using nasycene::plus;
  const std::uint64_t riadok = plus(krat(stlpce, sizeof(T)), nasycene::REZIA);
  return plus(krat(riadky, riadok), plus(krat(riadky, sizeof(T*)), nasycene::REZIA));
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
