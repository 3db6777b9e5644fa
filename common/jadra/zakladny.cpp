// The baseline kernels: what every processor of the target runs (SSE2 on x86-64, NEON on ARM64),
// in vectors of 16 bytes.
#include <cstdint>
#include <cstring>

#include "Sada.h"
#include "Zbalena.h"
#include "jadra.h"

namespace jadra {
namespace zakladny {
#include "vektory.h"
#include "sablony.h"

// 2 rows of 5 vectors of four: 10 of the 16 registers of x86-64, four of the right row's vectors in
// the rest and its fifth read from memory (all five held left one sum on the stack in the loop over
// the terms; two-operand code copies the vector it multiplies either way). ARM64's 32 hold all.
#if defined(__x86_64__)
constexpr int PRIPNUTYCH = 4;
#else
constexpr int PRIPNUTYCH = 5;
#endif
using Riadok = sablony::CiastocnePripnute<sablony::Akumulatory<vektory::F4, 0, 4, 8, 12, 16>, PRIPNUTYCH>;
using Kernely = sablony::Kernely<Riadok, 2, vektory::D2>;

// Complex tiles of 4 rows and a vector of 4 of each plane.
using Komplexne = sablony::KomplexneDlazdice<vektory::F4, 4, 1>;

extern const Sada SADA;
const Sada SADA = {Kernely::sucin20, Kernely::kroky20, Kernely::sucin, Komplexne::sucin};

}  // namespace zakladny

}  // namespace jadra
