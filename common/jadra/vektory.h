// Vector types for the kernels, as GCC and clang provide them on every processor: the kernels only
// multiply and add lane by lane, never fused, so every width gives the same bits. Included only by
// the kernels' own sources, inside the candidate's namespace (kandidat.h comes first). The few
// operations that only one instruction set has are at the end, for the sources built for it.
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

constexpr std::uint32_t najviac(std::uint32_t a, std::uint32_t b) { return a < b ? b : a; }
constexpr std::uint32_t najmenej(std::uint32_t a, std::uint32_t b) { return a < b ? a : b; }

#if defined(__AVX512F__)
// W floats from p in every W lanes of a vector of 16: one broadcast load of the processor (GCC
// builds a narrower vector's shuffle into a wider one through the stack, or as a load and a
// shuffle, which competes with the arithmetic).
template <std::uint32_t W>
MATICE_VNORENE F16 vysliSkupinu(const float* p) {
  static_assert(W == 2 || W == 4 || W == 8 || W == 16, "a broadcast of W floats");
  if constexpr (W == 16) {
    F16 v;
    nahraj(v, p);
    return v;
  } else if constexpr (W == 8) {
    const __m256d u = _mm256_loadu_pd(reinterpret_cast<const double*>(p));
    return reinterpret_cast<F16>(_mm512_maskz_broadcast_f64x4(0xFF, u));
  } else if constexpr (W == 4) {
    return reinterpret_cast<F16>(_mm512_maskz_broadcast_f32x4(0xFFFF, _mm_loadu_ps(p)));
  } else {
    double d;
    __builtin_memcpy(&d, p, sizeof d);
    return reinterpret_cast<F16>(_mm512_set1_pd(d));
  }
}

// The first `platnych` floats from p (none read past them), lane l holding float l / W: each
// element in W lanes side by side, by one permute of the register.
template <std::uint32_t W>
MATICE_VNORENE F16 rozlozPoSkupinach(const float* p, std::uint32_t platnych) {
  typedef int Indexy __attribute__((vector_size(sizeof(__m512i))));
  constexpr Indexy PORADIE = {0 / W, 1 / W, 2 / W, 3 / W, 4 / W, 5 / W, 6 / W, 7 / W,
                              8 / W, 9 / W, 10 / W, 11 / W, 12 / W, 13 / W, 14 / W, 15 / W};
  const __m512 u = _mm512_maskz_loadu_ps(static_cast<__mmask16>((1u << platnych) - 1), p);
  return reinterpret_cast<F16>(_mm512_maskz_permutexvar_ps(0xFFFF, reinterpret_cast<__m512i>(PORADIE), u));
}
#endif

}  // namespace vektory
