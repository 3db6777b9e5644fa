#include "jadra.h"

#include <utility>

#include "Sada.h"

namespace jadra {
namespace {

const Sada& sada(Variant v) {
  switch (v) {
#if MATICE_X86_64
    case Variant::avx2:
      return AVX2;
    case Variant::avx512:
      return AVX512;
#endif
    default:
      return ZAKLADNA;
  }
}

Variant najrychlejsi() {
  for (Variant v : {Variant::avx512, Variant::avx2})
    if (podporovany(v)) return v;
  return Variant::zakladny;
}

// The chosen variant and its kernels, set before main runs: a product reads them without a
// guard of first use.
Variant zvolenyVariant = najrychlejsi();
const Sada* zvolenaSada = &sada(zvolenyVariant);

}  // namespace

bool podporovany(Variant v) {
  switch (v) {
    case Variant::zakladny:
      return true;
#if MATICE_X86_64
    // The compiler's check includes the system's: AVX state saved and restored on a task switch.
    // It may run before the compiler's own constructor has read the processor, so it reads it here.
    case Variant::avx2:
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2");
    case Variant::avx512:
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f");
#else
    case Variant::avx2:
    case Variant::avx512:
      return false;
#endif
  }
  return false;
}

Variant zvoleny() { return zvolenyVariant; }

Variant zamen(Variant v) {
  zvolenaSada = &sada(v);
  return std::exchange(zvolenyVariant, v);
}

const char* nazov(Variant v) {
  switch (v) {
    case Variant::avx2:
      return "avx2";
    case Variant::avx512:
      return "avx512";
    case Variant::zakladny:
      break;
  }
  return "zakladny";
}

Sucin20 sucin20() { return zvolenaSada->sucin20; }

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t riadky,
           std::uint32_t vnutorny, std::uint32_t stlpce) {
  zvolenaSada->sucin(a, b, c, riadky, vnutorny, stlpce);
}

void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n) {
  zvolenaSada->sucinKomplexny(a, b, c, n);
}

}  // namespace jadra
