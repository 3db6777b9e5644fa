// The AVX-512 kernels, in vectors of 64 bytes, a row of 20 floats along the lanes; this file alone
// is compiled with -mavx512f.
#include <cstdint>
#include <cstring>

#include "Sada.h"
#include "Zbalena.h"
#include "jadra.h"

namespace jadra {
namespace avx512 {
#include "vektory.h"
#include "sablony.h"
#include "kernely512.h"

extern const Sada SADA;
const Sada SADA = {Kernely::sucin20, Kernely::kroky20, Panely::sucin, Komplexne::sucin};

}  // namespace avx512

}  // namespace jadra
