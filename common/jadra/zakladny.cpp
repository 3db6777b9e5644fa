// The baseline kernels: what every processor of the target runs (SSE2 on x86-64, NEON on ARM64),
// in vectors of 16 bytes.
#include "kandidat.h"

namespace jadra::zakladny {
#include "Kernely.h"
#include "tvar128.h"

extern const Sada SADA;
const Sada SADA = Kernely<Tvar128>::sada();

}  // namespace jadra::zakladny
