// The AVX2 kernels, in vectors of 32 bytes; this file alone is compiled with -mavx2.
#include <cstdint>
#include <cstring>

#include "avx2.h"
#include "jadra.h"
#include "Sada.h"

namespace jadra {
namespace avx2 {
#include "vektory.h"
#include "sablony.h"

// Three overlapping vectors of eight a row; 4 rows take 12 of the 16 registers.
using Riadok = sablony::Akumulatory<vektory::F8, 0, 8, 12>;

void sucin20(const float (*a)[20], const float (*b)[20], float (*c)[20], std::uint32_t riadky, std::uint32_t vnutorny,
             std::uint32_t stlpce) {
  sablony::sucin20<Riadok, 4>(a, b, c, 0, riadky, vnutorny, stlpce);
}

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t riadky,
           std::uint32_t vnutorny, std::uint32_t stlpce) {
  sablony::sucinPanelmi<vektory::D4, VNUTORNY_BLOK, RIADKOV_BLOKU>(a, b, c, riadky, vnutorny, stlpce);
}

void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n) {
  sablony::sucinKomplexny(a, b, c, n);
}

}  // namespace avx2

const Sada AVX2 = {avx2::sucin20, avx2::sucin, avx2::sucinKomplexny};

}  // namespace jadra
