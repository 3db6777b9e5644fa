// The AVX2 kernels that the AVX-512 candidate takes over where its own would not pay.
#pragma once

#include <cstdint>

namespace jadra {
namespace avx2 {

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t riadky,
           std::uint32_t vnutorny, std::uint32_t stlpce);
void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n);

}  // namespace avx2
}  // namespace jadra
