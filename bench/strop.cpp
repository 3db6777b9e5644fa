#include "strop.h"

#include <cstdint>
#include <string>

#include "jadra/jadra.h"

namespace {

constexpr int OPAKOVANI = 100;
constexpr int RETAZI = 7;  // the independent chains of strop_sirky.cpp
constexpr int NACITANI = 8;  // and its independent loads a loop
// The chain of dependent adds starts afresh at every call: in a chain of 100 the processor ran the
// next call's adds beside the last of this one's, and Zen 3's add read 2.0 cycles for its 3. Over
// 10^5 adds that overlap is lost.
constexpr long OPAKOVANI_RETAZE = 100000;

// Each candidate's rate loops, compiled with its flags in an object of its own (strop_sirky.cpp).
using Slucka = void (*)(long opakovani);
struct Sirka {
  const char* kandidat;
  Slucka nasobenia;
  Slucka scitania;
  Slucka pary;
  Slucka oneskorenie;
  Slucka zaciatokZRegistra;
  Slucka zaciatokZPamate;
  Slucka nacitania;
};

}  // namespace

#define MATICE_KANDIDAT(meno, bajtov, podpora)                           \
  namespace strop::meno {                                               \
  void nasobenia(long), scitania(long), pary(long), oneskorenie(long), zaciatokZRegistra(long),  \
      zaciatokZPamate(long), nacitania(long);                                                  \
  }
#include "kandidati.inc"
#undef MATICE_KANDIDAT

namespace {

#define MATICE_KANDIDAT(meno, bajtov, podpora) \
  Sirka{#meno,                                                 \
        strop::meno::nasobenia,                                \
        strop::meno::scitania,                                 \
        strop::meno::pary,                                     \
        strop::meno::oneskorenie,                              \
        strop::meno::zaciatokZRegistra,                        \
        strop::meno::zaciatokZPamate,                          \
        strop::meno::nacitania},
const Sirka SIRKY[] = {
#include "kandidati.inc"
};
#undef MATICE_KANDIDAT

// Seconds per operation: `retazi` independent ones at each of the loop's `opakovani` steps.
void rychlost(benchmark::State& stav, Slucka slucka, int retazi, long opakovani) {
  for (auto _ : stav) slucka(opakovani);
  const double operacii = static_cast<double>(stav.iterations()) * static_cast<double>(opakovani) * retazi;
  stav.counters["cas"] = benchmark::Counter(operacii, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The clock, two ways: a chain of dependent 64-bit integer multiplies (3 cycles each on every
// x86-64 processor of the last fifteen years), and a chain of adds of a register (1 cycle each).
// No processor folds either: recent ones fold a chain of adds of a constant, which is why the
// constant is hidden in a register.
void hodinyNasobenim(benchmark::State& stav) {
  std::uint64_t x = 3;
  std::uint64_t y = 1;
  asm("" : "+r"(y));
  for (auto _ : stav)
#pragma GCC unroll 100  // one iteration of the outer loop per 100 multiplies, so the loop costs nothing
    for (int r = 0; r < OPAKOVANI; r++) {
      x *= y;
      asm volatile("" : "+r"(x));
    }
  stav.counters["takt"] = benchmark::Counter(static_cast<double>(stav.iterations()) * OPAKOVANI * 3,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void hodinySuctom(benchmark::State& stav) {
  std::uint64_t x = 0;
  std::uint64_t y = 1;
  asm("" : "+r"(y));
  for (auto _ : stav)
#pragma GCC unroll 100
    for (int r = 0; r < OPAKOVANI; r++) {
      x += y;
      asm volatile("" : "+r"(x));
    }
  stav.counters["takt"] = benchmark::Counter(static_cast<double>(stav.iterations()) * OPAKOVANI,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

namespace strop {

void registruj() {
  for (jadra::Kandidat v = 0; v < jadra::POCET_KANDIDATOV; v++) {
    if (!jadra::podporovany(v)) continue;
    const Sirka& s = SIRKY[v];
    const std::string meno = std::string("strop/") + s.kandidat;
    benchmark::RegisterBenchmark((meno + "/nasobenia").c_str(), rychlost, s.nasobenia, RETAZI, OPAKOVANI);
    benchmark::RegisterBenchmark((meno + "/scitania").c_str(), rychlost, s.scitania, RETAZI, OPAKOVANI);
    benchmark::RegisterBenchmark((meno + "/pary").c_str(), rychlost, s.pary, RETAZI, OPAKOVANI);
    benchmark::RegisterBenchmark((meno + "/nacitania").c_str(), rychlost, s.nacitania, NACITANI, OPAKOVANI);
    benchmark::RegisterBenchmark((meno + "/oneskorenie").c_str(), rychlost, s.oneskorenie, 1, OPAKOVANI_RETAZE);
    benchmark::RegisterBenchmark((meno + "/zaciatok_z_registra").c_str(), rychlost, s.zaciatokZRegistra, 1,
                                 OPAKOVANI_RETAZE);
    benchmark::RegisterBenchmark((meno + "/zaciatok_z_pamate").c_str(), rychlost, s.zaciatokZPamate, 1,
                                 OPAKOVANI_RETAZE);
  }
  benchmark::RegisterBenchmark("hodiny/nasobenim", hodinyNasobenim);
  benchmark::RegisterBenchmark("hodiny/suctom", hodinySuctom);
}

}  // namespace strop
