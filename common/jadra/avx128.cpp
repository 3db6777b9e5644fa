// The baseline's layout in three-operand (VEX) code, vectors of 16 bytes; this file alone is
// compiled with -mavx. Where 256-bit operations run as two halves (the first EPYC generation),
// four-lane vectors make the same pairs a cycle with fewer instructions, and the two-operand SSE2
// code of the baseline spends a copy on every pair.
#include <cstdint>
#include <cstring>

#include "Sada.h"
#include "Zbalena.h"
#include "jadra.h"

namespace jadra {
namespace avx128 {
#include "vektory.h"
#include "sablony.h"

// 2 rows of 5 vectors of four: 10 of the 16 registers, four of the right row's five in the rest
// and its fifth read from memory (all five in registers left one sum on the stack).
using Riadok = sablony::CiastocnePripnute<sablony::Akumulatory<vektory::F4, 0, 4, 8, 12, 16>, 4>;
using Kernely = sablony::Kernely<Riadok, 2, vektory::D2>;

// Complex tiles of 4 rows and a vector of 4 of each plane.
using Komplexne = sablony::KomplexneDlazdice<vektory::F4, 4, 1>;

extern const Sada SADA;
const Sada SADA = {Kernely::sucin20, Kernely::kroky20, Kernely::sucin, Komplexne::sucin};

}  // namespace avx128
}  // namespace jadra
