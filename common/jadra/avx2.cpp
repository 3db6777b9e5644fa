// The AVX2 kernels, in vectors of 32 bytes; this file alone is compiled with -mavx2.
#include <cstdint>
#include <cstring>

#include "Sada.h"
#include "avx2.h"
#include "jadra.h"

namespace jadra {
namespace avx2 {
#include "vektory.h"
#include "sablony.h"

// Three overlapping vectors of eight a row (columns 0-7, 8-15, 12-19); 4 rows take 12 of the 16
// registers.
using Kernely = sablony::Kernely<sablony::Akumulatory<vektory::F8, 0, 8, 12>, 4, vektory::D4>;

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t riadky,
           std::uint32_t vnutorny, std::uint32_t stlpce) {
  Kernely::sucin(a, b, c, riadky, vnutorny, stlpce);
}

void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n) {
  Kernely::sucinKomplexny(a, b, c, n);
}

extern const Sada SADA;
const Sada SADA = {Kernely::sucin20, sucin, sucinKomplexny};

}  // namespace avx2

}  // namespace jadra
