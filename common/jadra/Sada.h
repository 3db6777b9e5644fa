// One candidate's kernels, as the registry holds them (see jadra.h for what each computes). Each
// candidate's source defines jadra::<name>::SADA; kandidati.txt lists them.
#pragma once

#include <cstdint>

#include "ZbalenaMatica.h"
#include "jadra.h"

namespace jadra {

struct Sada {
  void (*sucin20)(const float (*a)[ROZMER20], const float (*b)[ROZMER20], float (*c)[ROZMER20], std::uint32_t riadky,
                  std::uint32_t vnutorny, std::uint32_t stlpce);
  std::uint32_t (*kroky20)(float (*p)[ROZMER20], float (*q)[ROZMER20], const float (*x)[ROZMER20],
                           const float (*kontrolny)[ROZMER20], std::uint32_t riadky, std::uint32_t n,
                           std::uint32_t krokov);
  void (*sucin)(const double* const* a, const ZbalenaMatica& b, double* const* c, std::uint32_t riadky,
                std::uint32_t vnutorny, std::uint32_t od, std::uint32_t po);
  void (*sucinKomplexny)(const float* const* a, const float* const* b, float* const* c, std::uint32_t riadky,
                         std::uint32_t vnutorny, std::uint32_t stlpce);
};

}  // namespace jadra
