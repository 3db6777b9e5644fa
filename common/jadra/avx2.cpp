// The AVX2 kernels, in vectors of 32 bytes; this file alone is compiled with -mavx2.
#include <cstdint>
#include <cstring>

#include "Sada.h"
#include "Zbalena.h"
#include "jadra.h"

namespace jadra {
namespace avx2 {
#include "vektory.h"
#include "sablony.h"

// Three overlapping vectors of eight a row (columns 0-7, 8-15, 12-19); 4 rows take 12 of the 16
// registers, two of the right row's vectors the next two and its third is read from memory: with
// all three held one sum was spilled to the stack in the inner loop (the 20-row product 421 ->
// 302 ns, a 4-row step 86 -> 52 ns here). Tiles of fewer rows hold the whole right row. korvalo's
// panels go in tiles of 6 rows, 12 sums beside the panel's two vectors, a broadcast and a product:
// a row of the panel loaded and the broadcasts serve 12 pairs instead of 8 (n = 300 10 % faster).
using Riadok = sablony::Akumulatory<vektory::F8, 0, 8, 12>;
using Kernely = sablony::Kernely<sablony::CiastocnePripnute<Riadok, 2>, 4, vektory::D4, Riadok, 6>;

// Complex tiles of 4 rows and a vector of 8 of each plane: 8 sums, 2 vectors of the panel, the
// broadcasts and the products.
using Komplexne = sablony::KomplexneDlazdice<vektory::F8, 4, 1>;

extern const Sada SADA;
const Sada SADA = {Kernely::sucin20, Kernely::kroky20, Kernely::sucin, Komplexne::sucin};

}  // namespace avx2

}  // namespace jadra
