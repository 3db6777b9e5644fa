// The AVX-512 kernels with a power's steps in full lanes: a block steps with its rows across the
// lanes (skupiny.h), so that a block of 20 rows takes 25 vectors where rows of 20 columns take 40,
// of 2 rows 3 instead of 4; the products as the avx512 candidate builds them. This file alone is
// compiled with -mavx512f.
#include "kandidat.h"

namespace jadra::plne512 {
#include "Kernely.h"
#include "tvar512.h"
#include "skupiny.h"

extern const Sada SADA;
const Sada SADA = Kernely<Tvar512>::sada(skupiny::kroky20);

}  // namespace jadra::plne512
