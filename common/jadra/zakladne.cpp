// The baseline kernels: what every processor of the target runs (SSE2 on x86-64, NEON on ARM64),
// in vectors of 16 bytes.
#include <cstdint>
#include <cstring>

#include "jadra.h"
#include "Sada.h"

namespace jadra {
namespace zakladne {
#include "vektory.h"
#include "sablony.h"

using Riadok = sablony::Akumulatory<vektory::F4, 0, 4, 8, 12, 16>;

// 2 rows of 5 vectors: 10 of the 16 registers.
void sucin20(const float (*a)[20], const float (*b)[20], float (*c)[20], std::uint32_t riadky, std::uint32_t vnutorny,
             std::uint32_t stlpce) {
  sablony::sucin20<Riadok, 2>(a, b, c, 0, riadky, vnutorny, stlpce);
}

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t riadky,
           std::uint32_t vnutorny, std::uint32_t stlpce) {
  sablony::sucinPanelmi<vektory::D2, VNUTORNY_BLOK, RIADKOV_BLOKU>(a, b, c, riadky, vnutorny, stlpce);
}

void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n) {
  sablony::sucinKomplexny(a, b, c, n);
}

}  // namespace zakladne

const Sada ZAKLADNA = {zakladne::sucin20, zakladne::sucin, zakladne::sucinKomplexny};

}  // namespace jadra
