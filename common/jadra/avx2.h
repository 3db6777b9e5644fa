// The AVX2 kernel that the AVX-512 candidate takes over: its complex product (avx512.cpp says why).
#pragma once

#include <cstdint>

namespace jadra {
namespace avx2 {

void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n);

}  // namespace avx2
}  // namespace jadra
