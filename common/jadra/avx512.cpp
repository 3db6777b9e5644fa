// The AVX-512 kernels, in vectors of 64 bytes; this file alone is compiled with -mavx512f.
#include <cstdint>
#include <cstring>

#include "Sada.h"
#include "Zbalena.h"
#include "jadra.h"

namespace jadra {
namespace avx512 {
#include "vektory.h"
#include "sablony.h"

// Two overlapping vectors of sixteen a row (columns 0-15, 4-19); 8 rows take 16 of the 32
// registers, the rest hold the right row and the broadcasts.
using Kernely = sablony::Kernely<sablony::Akumulatory<vektory::F16, 0, 4>, 8, vektory::D8>;

// Panels of 16 doubles pay off only where few columns are wasted in the last one: fewer columns go
// in panels of two vectors of four doubles and tiles of 6 rows, as the AVX2 candidate takes them,
// built here so that this candidate needs no other's code.
void sucin(const double* const* a, const Zbalena& b, double* const* c, std::uint32_t riadky, std::uint32_t vnutorny,
           std::uint32_t od, std::uint32_t po) {
  if (b.stlpce < STLPCOV_PRE_AVX512)
    return sablony::sucinPanelmi<vektory::D4, VNUTORNY_BLOK, 6>(a, b, c, riadky, vnutorny, od, po);
  Kernely::sucin(a, b, c, riadky, vnutorny, od, po);
}

// Complex tiles of 4 rows and 2 vectors of 16 of each plane: 16 sums, 4 vectors of the panel.
using Komplexne = sablony::KomplexneDlazdice<vektory::F16, 4, 1>;

extern const Sada SADA;
const Sada SADA = {Kernely::sucin20, Kernely::kroky20, sucin, Komplexne::sucin};

}  // namespace avx512

}  // namespace jadra
