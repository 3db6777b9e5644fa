// The baseline's layout in three-operand (VEX) code, vectors of 16 bytes; this file alone is
// compiled with -mavx. Where 256-bit operations run as two halves (the first EPYC generation),
// four-lane vectors make the same pairs a cycle with fewer instructions, and the two-operand SSE2
// code of the baseline spends a copy on every pair.
#include "kandidat.h"

namespace jadra::avx128 {
#include "Kernely.h"
#include "tvar128.h"

extern const Sada SADA;
const Sada SADA = Kernely<Tvar128>::sada();

}  // namespace jadra::avx128
