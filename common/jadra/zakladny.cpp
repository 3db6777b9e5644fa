// The baseline kernels: what every processor of the target runs (SSE2 on x86-64, NEON on ARM64),
// in vectors of 16 bytes.
#include <cstdint>
#include <cstring>

#include "Sada.h"
#include "jadra.h"

namespace jadra {
namespace zakladny {
#include "vektory.h"
#include "sablony.h"

// 2 rows of 5 vectors of four: 10 of the 16 registers.
using Kernely = sablony::Kernely<sablony::Akumulatory<vektory::F4, 0, 4, 8, 12, 16>, 2, vektory::D2>;

extern const Sada SADA;
const Sada SADA = {Kernely::sucin20, Kernely::sucin, Kernely::sucinKomplexny};

}  // namespace zakladny

}  // namespace jadra
