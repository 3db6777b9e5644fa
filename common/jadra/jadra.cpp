#include "jadra.h"

#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "meranie.h"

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

Variant najsirsi() {
  for (Variant v : {Variant::avx512, Variant::avx2})
    if (podporovany(v)) return v;
  return Variant::zakladny;
}

// The chosen variant and its kernels, set before main runs: a product reads them without a
// guard of first use.
Variant zvolenyVariant = najsirsi();
const Sada* zvolenaSada = &sada(zvolenyVariant);
Volba volbaTestu;

// The kernel each block size of a long power timed fastest, once for the run.
std::mutex meranieStrazene;
Sucin20 zmeraneStrazene[21];

// Steps of `riadkov` rows of x with each candidate: the rows that a power's block starts from,
// each candidate from the same start.
Sucin20 zmeraj(const std::vector<Variant>& kandidati, const float (*x)[20], std::uint32_t n, std::uint32_t riadkov) {
  float prva[20][20];
  float druha[20][20];
  const std::size_t vitaz = meranie::najrychlejsi(kandidati.size(), [&](std::size_t i, std::uint32_t krokov) {
    const Sucin20 krok = sada(kandidati[i]).sucin20;
    std::memcpy(prva, x, sizeof(prva[0]) * riadkov);
    float(*z)[20] = prva;
    float(*na)[20] = druha;
    for (std::uint32_t m = 0; m < krokov; m++) {
      krok(z, x, na, riadkov, n, n);
      std::swap(z, na);
    }
  });
  return sada(kandidati[vitaz]).sucin20;
}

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

Volba zamen(Volba v) {
  zvolenyVariant = v.value_or(najsirsi());
  zvolenaSada = &sada(zvolenyVariant);
  return std::exchange(volbaTestu, v);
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

Sucin20 zvolenySucin20() { return zvolenaSada->sucin20; }

void sucin20(const float (*a)[20], const float (*b)[20], float (*c)[20], std::uint32_t riadky, std::uint32_t vnutorny,
             std::uint32_t stlpce) {
  zvolenaSada->sucin20(a, b, c, riadky, vnutorny, stlpce);
}

Sucin20 sucin20PreMocninu(const float (*x)[20], std::uint32_t n, std::uint32_t riadkov) {
  if (volbaTestu || riadkov == 0 || riadkov > 20) return zvolenySucin20();
  const std::lock_guard<std::mutex> zamok(meranieStrazene);
  Sucin20& zmerane = zmeraneStrazene[riadkov];
  if (zmerane == nullptr) {
    std::vector<Variant> kandidati;
    for (Variant v : {Variant::avx512, Variant::avx2, Variant::zakladny})
      if (podporovany(v)) kandidati.push_back(v);
    zmerane = zmeraj(kandidati, x, n, riadkov);
  }
  return zmerane;
}

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t riadky,
           std::uint32_t vnutorny, std::uint32_t stlpce) {
  zvolenaSada->sucin(a, b, c, riadky, vnutorny, stlpce);
}

void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n) {
  zvolenaSada->sucinKomplexny(a, b, c, n);
}

}  // namespace jadra
