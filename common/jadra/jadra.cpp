#include "jadra.h"

#include <utility>

#include "platforma/platforma.h"

namespace jadra {

// Each candidate's kernels, defined in its own source.
#define MATICE_KANDIDAT(meno, bajtov, podpora) \
  namespace meno {                              \
  extern const Sada SADA;                       \
  }
#include "kandidati.inc"
#undef MATICE_KANDIDAT

namespace {

// Whether the processor runs an instruction set that a row of the registry asks for:
// kandidati.inc spells each row's sets as MATICE_MA calls, so this file names none. On x86-64 the
// compiler's check, which includes the system's (AVX state saved and restored on a task switch);
// it may run before the compiler's own constructor has read the processor, so it reads it here.
// On ARM64 the system's hardware capabilities.
#if defined(__x86_64__)
#define MATICE_MA(instrukcia) (__builtin_cpu_init(), __builtin_cpu_supports(instrukcia) != 0)
#elif defined(__aarch64__)
#define MATICE_MA(instrukcia) platforma::armMa(instrukcia)
#else
#define MATICE_MA(instrukcia) false  // a set this build does not know is never taken for granted
#endif

// Plain data, so that the table is ready before any constructor runs.
struct Riadok {
  const char* nazov;
  bool (*spusti)();  // whether this processor and system run it
  const Sada* kernely;
};

// The registry's rows that this build has, in its order.
#define MATICE_KANDIDAT(meno, bajtov, podpora) Riadok{#meno, [] { return podpora; }, &meno::SADA},
const Riadok RIADKY[] = {
#include "kandidati.inc"
};
#undef MATICE_KANDIDAT
#undef MATICE_MA
constexpr std::size_t POCET = sizeof RIADKY / sizeof RIADKY[0];
static_assert(POCET == POCET_KANDIDATOV, "one registry");

Kandidat prvyPodporovany() {
  for (Kandidat v = 0; v < POCET; v++)
    if (podporovany(v)) return v;
  return POCET - 1;  // the baseline, the last row, runs everywhere
}

// The preferred candidate and its kernels, set before main runs: a product reads them without a
// guard of first use.
Kandidat predvolenyKandidat = prvyPodporovany();
const Sada* predvolenaSada = &kernely(predvolenyKandidat);
Volba volbaTestu;

}  // namespace

bool podporovany(Kandidat v) { return v < POCET && RIADKY[v].spusti(); }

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

}  // namespace jadra
