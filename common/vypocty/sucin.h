// The products of the classes: tesmira's on rows of 20 floats, korvalo's on their row pointers, a
// large one on several threads (vlakna/vlakna.h), which share one packed copy of the right operand
// and take its parts (a block of rows times a group of columns) one after another as each is
// free, so that a slow core does not set the time; every element is still one sum in ascending
// order, so the bits are the same.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "Zbalenie.h"
#include "jadra/jadra.h"

namespace vypocty {

// Rows [0, r) of c = a * b on rows of 20 floats (tesmira's products): every sum runs over v terms
// and columns [0, s); columns [s, 20) of those rows are set to 0. c may not be a or b.
inline void sucin(const float (*a)[jadra::ROZMER20], const float (*b)[jadra::ROZMER20], float (*c)[jadra::ROZMER20],
                  std::uint32_t r, std::uint32_t v, std::uint32_t s) {
  jadra::sucin20(a, b, c, r, v, s);
}

// Rows [0, r) of c = a * b for doubles given by their row pointers: a is r x v, b v x s.
void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t r, std::uint32_t v,
           std::uint32_t s);

// Rows [0, r) of c = a * b on this thread with a candidate's kernels, b packed: a step of a power's
// block. The parts go in the order that reads less from memory, as the threads of a product take
// them, and the groups of b in turn from the one b.zaciatok() names.
void sucinRiadkov(const jadra::Sada& kernely, const double* const* a, Zbalenie& b, double* const* c, std::uint32_t r);

// The most bytes that a product of r x v times v x s takes beside its operands and its result.
std::uint64_t pamatSucinu(std::uint32_t r, std::uint32_t v, std::uint32_t s);

// What a product of v x s on the right, or a power of a v x s matrix, keeps after it for the next
// one (sklad.h): memory beside every later operation.
std::uint64_t pamatPoSucine(std::uint32_t v, std::uint32_t s);

// c = a * b for n x n complex numbers, each a pair of floats (re, im) in rows given by their
// pointers: a large one on threads, each a block of rows, planned as the real products are.
void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n);

// The same for a type that is two floats, re then im (as the kernels read them).
template <class Z>
void sucinKomplexny(const Z* const* a, const Z* const* b, Z* const* c, std::uint32_t n) {
  static_assert(sizeof(Z) == 2 * sizeof(float) && std::is_standard_layout_v<Z>, "a complex number is two floats");
  std::vector<const float*> l(n);
  std::vector<const float*> r(n);
  std::vector<float*> v(n);
  for (std::uint32_t i = 0; i < n; i++) {
    l[i] = reinterpret_cast<const float*>(a[i]);
    r[i] = reinterpret_cast<const float*>(b[i]);
    v[i] = reinterpret_cast<float*>(c[i]);
  }
  sucinKomplexny(l.data(), r.data(), v.data(), n);
}

// The most bytes that a complex product of n x n takes beside its operands and its result, on any
// number of threads.
std::uint64_t pamatSucinuKomplexneho(std::uint32_t n);

}  // namespace vypocty
