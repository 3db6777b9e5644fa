// Vector types for the kernels, as GCC and clang provide them on every processor: the kernels only
// multiply and add lane by lane, never fused, so every width gives the same bits. Included only by
// the kernels' own sources.
#pragma once

// The loops a kernel calls are inlined into it, or they would keep the baseline code.
#define MATICE_VNORENE [[gnu::always_inline]] inline

namespace vektory {

// Vectors of four, eight and sixteen floats, two, four and eight doubles.
typedef float F4 __attribute__((vector_size(16)));
typedef float F8 __attribute__((vector_size(32)));
typedef float F16 __attribute__((vector_size(64)));
typedef double D2 __attribute__((vector_size(16)));
typedef double D4 __attribute__((vector_size(32)));
typedef double D8 __attribute__((vector_size(64)));

// Reading and writing a vector in place in a row, at any alignment. Plain overloads, because a
// template argument would drop the typedef's attributes. Vectors cross these helpers by reference
// only: a 32-byte vector passed by value from code compiled for the baseline would change the
// calling convention. (A vector of one element is written as a vector times that element: built
// lane by lane it compiled to a shuffle per lane.)
#define MATICE_PRISTUP(V, T)                                                                       \
  typedef T V##Riadok __attribute__((vector_size(sizeof(V)), aligned(alignof(T)), may_alias));   \
  MATICE_VNORENE void nahraj(V& v, const T* p) { v = *reinterpret_cast<const V##Riadok*>(p); } \
  MATICE_VNORENE void uloz(T* p, const V& v) { *reinterpret_cast<V##Riadok*>(p) = v; }
MATICE_PRISTUP(F4, float)
MATICE_PRISTUP(F8, float)
MATICE_PRISTUP(F16, float)
MATICE_PRISTUP(D2, double)
MATICE_PRISTUP(D4, double)
MATICE_PRISTUP(D8, double)
#undef MATICE_PRISTUP

// Lane K of a vector in every lane: a permute of the register (on AVX-512 and AVX2 one instruction,
// of a few cycles), where a broadcast of the element stored waits for the store to reach the load.
// (__builtin_shufflevector, which both GCC and clang know.)
template <int K>
MATICE_VNORENE F4 vysli(const F4& v) {
  return __builtin_shufflevector(v, v, K, K, K, K);
}
template <int K>
MATICE_VNORENE F8 vysli(const F8& v) {
  return __builtin_shufflevector(v, v, K, K, K, K, K, K, K, K);
}
template <int K>
MATICE_VNORENE F16 vysli(const F16& v) {
  return __builtin_shufflevector(v, v, K, K, K, K, K, K, K, K, K, K, K, K, K, K, K, K);
}

}  // namespace vektory
