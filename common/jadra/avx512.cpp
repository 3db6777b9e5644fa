// The AVX-512 kernels, in vectors of 64 bytes, a row of 20 floats along the lanes; this file alone
// is compiled with -mavx512f.
#include "kandidat.h"

namespace jadra::avx512 {
#include "Kernely.h"
#include "tvar512.h"

extern const Sada SADA;
const Sada SADA = Kernely<Tvar512>::sada();

}  // namespace jadra::avx512
