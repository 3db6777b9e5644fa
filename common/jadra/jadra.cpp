#include "jadra.h"

#include <cstring>
#include <utility>

#include "Sada.h"

namespace jadra {

// Each candidate's kernels, defined in its own source.
#define MATICE_KANDIDAT(meno, bajtov, sady) \
  namespace meno {                          \
  extern const Sada SADA;                   \
  }
#include "kandidati.inc"
#undef MATICE_KANDIDAT

namespace {

// Whether the processor runs an instruction set the registry names (`dlzka` characters from
// `sada`). The compiler's check includes the system's: AVX state saved and restored on a task
// switch. It may run before the compiler's own constructor has read the processor, so it reads
// it here.
bool ma(const char* sada, std::size_t dlzka) {
#if defined(__x86_64__)
  __builtin_cpu_init();
#define MATICE_SADA(s) \
  if (dlzka == sizeof s - 1 && std::memcmp(sada, s, dlzka) == 0) return __builtin_cpu_supports(s) != 0;
  MATICE_SADA("sse4.1")
  MATICE_SADA("avx")
  MATICE_SADA("avx2")
  MATICE_SADA("fma")
  MATICE_SADA("avx512f")
  MATICE_SADA("avx512bw")
  MATICE_SADA("avx512dq")
  MATICE_SADA("avx512vl")
#undef MATICE_SADA
#else
  (void)sada;
  (void)dlzka;
#endif
  return false;  // a set this build does not know is never taken for granted
}

// Plain data, so that the table is ready before any constructor runs.
struct Kandidat {
  const char* nazov;
  unsigned sirka;
  const char* sady;  // separated by blanks
  const Sada* kernely;
};

// The registry's rows that this build has, in its order.
#define MATICE_KANDIDAT(meno, bajtov, sady) Kandidat{#meno, bajtov, sady, &meno::SADA},
const Kandidat KANDIDATI[] = {
#include "kandidati.inc"
};
#undef MATICE_KANDIDAT
constexpr std::size_t POCET = sizeof KANDIDATI / sizeof KANDIDATI[0];
static_assert(POCET == POCET_VARIANTOV, "one registry");

bool spusti(const Kandidat& k) {
  for (const char* p = k.sady; *p != '\0';) {
    const std::size_t dlzka = std::strcspn(p, " ");
    if (dlzka > 0 && !ma(p, dlzka)) return false;
    p += dlzka;
    p += std::strspn(p, " ");
  }
  return true;
}

Variant prvyPodporovany() {
  for (Variant v = 0; v < POCET; v++)
    if (podporovany(v)) return v;
  return POCET - 1;  // the baseline, the last row, runs everywhere
}

// The chosen candidate and its kernels, set before main runs: a product reads them without a
// guard of first use.
Variant zvolenyVariant = prvyPodporovany();
const Sada* zvolenaSada = &kernely(zvolenyVariant);
Volba volbaTestu;

}  // namespace

bool podporovany(Variant v) { return v < POCET && spusti(KANDIDATI[v]); }

const char* nazov(Variant v) { return KANDIDATI[v].nazov; }

unsigned sirka(Variant v) { return KANDIDATI[v].sirka; }

Variant zvoleny() { return zvolenyVariant; }

Volba volba() { return volbaTestu; }

const Sada& kernely(Variant v) { return *KANDIDATI[v].kernely; }

Volba zamen(Volba v) {
  zvolenyVariant = v.value_or(prvyPodporovany());
  zvolenaSada = &kernely(zvolenyVariant);
  return std::exchange(volbaTestu, v);
}

void sucin20(const float (*a)[20], const float (*b)[20], float (*c)[20], std::uint32_t riadky, std::uint32_t vnutorny,
             std::uint32_t stlpce) {
  zvolenaSada->sucin20(a, b, c, riadky, vnutorny, stlpce);
}

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t riadky,
           std::uint32_t vnutorny, std::uint32_t stlpce) {
  zvolenaSada->sucin(a, b, c, riadky, vnutorny, stlpce);
}

void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n) {
  zvolenaSada->sucinKomplexny(a, b, c, n);
}

}  // namespace jadra
