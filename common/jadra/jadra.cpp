#include "jadra.h"

#include <cstring>
#include <utility>

#include "Sada.h"

namespace jadra {

// Each candidate's kernels, defined in its own source.
#define MATICE_KANDIDAT(meno, bajtov, instrukcie) \
  namespace meno {                          \
  extern const Sada SADA;                   \
  }
#include "kandidati.inc"
#undef MATICE_KANDIDAT

namespace {

// Whether the processor runs an instruction set the registry names (`dlzka` characters from
// `instrukcia`). The compiler's check includes the system's: AVX state saved and restored on a task
// switch. It may run before the compiler's own constructor has read the processor, so it reads
// it here.
bool ma(const char* instrukcia, std::size_t dlzka) {
#if defined(__x86_64__)
  __builtin_cpu_init();
#define MATICE_INSTRUKCIA(s) \
  if (dlzka == sizeof s - 1 && std::memcmp(instrukcia, s, dlzka) == 0) return __builtin_cpu_supports(s) != 0;
  MATICE_INSTRUKCIA("sse4.1")
  MATICE_INSTRUKCIA("avx")
  MATICE_INSTRUKCIA("avx2")
  MATICE_INSTRUKCIA("fma")
  MATICE_INSTRUKCIA("avx512f")
  MATICE_INSTRUKCIA("avx512bw")
  MATICE_INSTRUKCIA("avx512dq")
  MATICE_INSTRUKCIA("avx512vl")
#undef MATICE_INSTRUKCIA
#else
  (void)instrukcia;
  (void)dlzka;
#endif
  return false;  // a set this build does not know is never taken for granted
}

// Plain data, so that the table is ready before any constructor runs.
struct Riadok {
  const char* nazov;
  const char* instrukcie;  // separated by blanks
  const Sada* kernely;
};

// The registry's rows that this build has, in its order.
#define MATICE_KANDIDAT(meno, bajtov, instrukcie) Riadok{#meno, instrukcie, &meno::SADA},
const Riadok RIADKY[] = {
#include "kandidati.inc"
};
#undef MATICE_KANDIDAT
constexpr std::size_t POCET = sizeof RIADKY / sizeof RIADKY[0];
static_assert(POCET == POCET_KANDIDATOV, "one registry");

bool spusti(const Riadok& k) {
  for (const char* p = k.instrukcie; *p != '\0';) {
    const std::size_t dlzka = std::strcspn(p, " ");
    if (dlzka > 0 && !ma(p, dlzka)) return false;
    p += dlzka;
    p += std::strspn(p, " ");
  }
  return true;
}

Kandidat prvyPodporovany() {
  for (Kandidat v = 0; v < POCET; v++)
    if (podporovany(v)) return v;
  return POCET - 1;  // the baseline, the last row, runs everywhere
}

// The chosen candidate and its kernels, set before main runs: a product reads them without a
// guard of first use.
Kandidat predvolenyKandidat = prvyPodporovany();
const Sada* predvolenaSada = &kernely(predvolenyKandidat);
Volba volbaTestu;

}  // namespace

bool podporovany(Kandidat v) { return v < POCET && spusti(RIADKY[v]); }

const char* nazov(Kandidat v) { return RIADKY[v].nazov; }

Kandidat predvoleny() { return predvolenyKandidat; }

Volba volba() { return volbaTestu; }

const Sada& kernely(Kandidat v) { return *RIADKY[v].kernely; }

Volba zamen(Volba v) {
  predvolenyKandidat = v.value_or(prvyPodporovany());
  predvolenaSada = &kernely(predvolenyKandidat);
  return std::exchange(volbaTestu, v);
}

void sucin20(const float (*a)[ROZMER20], const float (*b)[ROZMER20], float (*c)[ROZMER20], std::uint32_t riadky,
             std::uint32_t vnutorny, std::uint32_t stlpce) {
  predvolenaSada->sucin20(a, b, c, riadky, vnutorny, stlpce);
}

void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n) {
  predvolenaSada->sucinKomplexny(a, b, c, n);
}

}  // namespace jadra
