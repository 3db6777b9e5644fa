// The AVX-512 kernels with a power's steps in full lanes: a block steps with its rows across the
// lanes (skupiny.h), so that a block of 20 rows takes 25 vectors where rows of 20 columns take 40,
// of 2 rows 3 instead of 4; the products as the avx512 candidate builds them. This file alone is
// compiled with -mavx512f.
#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "Sada.h"
#include "Zbalena.h"
#include "jadra.h"

namespace jadra {
namespace plne512 {
#include "vektory.h"
#include "sablony.h"
#include "kernely512.h"
#include "skupiny.h"

std::uint32_t kroky20(float (*p)[ROZMER20], float (*q)[ROZMER20], const float (*x)[ROZMER20],
                      const float (*kontrolny)[ROZMER20], std::uint32_t riadky, std::uint32_t n, std::uint32_t krokov) {
  return skupiny::kroky20(p, q, x, kontrolny, riadky, n, krokov);
}

extern const Sada SADA;
const Sada SADA = {Kernely::sucin20, kroky20, Panely::sucin, Komplexne::sucin};

}  // namespace plne512

}  // namespace jadra
