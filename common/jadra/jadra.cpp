#include "jadra.h"

#include <utility>

#include "sada.h"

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

// The chosen variant and its kernels, set once before first use.
struct Volba {
  Variant variant;
  const Sada* sada;
};
Volba& volba() {
  static Volba v{najrychlejsi(), &sada(najrychlejsi())};
  return v;
}

}  // namespace

bool podporovany(Variant v) {
  switch (v) {
    case Variant::zakladny:
      return true;
#if MATICE_X86_64
    // The compiler's check includes the system's: AVX state saved and restored on a task switch.
    case Variant::avx2:
      return __builtin_cpu_supports("avx2");
    case Variant::avx512:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f");
#else
    case Variant::avx2:
    case Variant::avx512:
      return false;
#endif
  }
  return false;
}

Variant zvoleny() { return volba().variant; }

Variant zamen(Variant v) {
  const Variant stary = std::exchange(volba().variant, v);
  volba().sada = &sada(v);
  return stary;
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

Sucin20 sucin20() { return volba().sada->sucin20; }

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t riadky,
           std::uint32_t vnutorny, std::uint32_t stlpce) {
  volba().sada->sucin(a, b, c, riadky, vnutorny, stlpce);
}

void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n) {
  volba().sada->sucinKomplexny(a, b, c, n);
}

}  // namespace jadra
