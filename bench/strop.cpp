#include "strop.h"

#include <cstdint>

#include "jadra/jadra.h"
#include "jadra/vektory.h"

namespace {

using namespace vektory;

constexpr int RETAZI = 7;  // independent chains: at least latency x pipes of each kind, in 14 registers
constexpr int OPAKOVANI = 100;

enum class Druh { nasobenia, scitania, pary };

// RETAZI independent chains of vector multiplies, or of adds, or of adds of products (a pair, as
// a kernel's term: the multiply waits on nothing, the add on its chain): the rate the pipes reach
// when nothing waits. Never fused: the operands differ. A pair of a chain of multiplies beside a
// chain of adds left the multiplies waiting on their own latency, and measured fewer pairs a
// cycle than the kernels reach.
template <class V, Druh D>
MATICE_VNORENE void rychlost(benchmark::State& stav) {
  V jedna = V{} + 1.0f;
  asm("" : "+x"(jedna));  // a value the compiler cannot fold: x * 1 stays a multiply
  V s0{}, s1{}, s2{}, s3{}, s4{}, s5{}, s6{};
  V m0 = jedna, m1 = jedna, m2 = jedna, m3 = jedna, m4 = jedna, m5 = jedna, m6 = jedna;
  for (auto _ : stav)
    for (int r = 0; r < OPAKOVANI; r++) {
      if constexpr (D == Druh::scitania)
        s0 += jedna, s1 += jedna, s2 += jedna, s3 += jedna, s4 += jedna, s5 += jedna, s6 += jedna;
      if constexpr (D == Druh::nasobenia)
        m0 *= jedna, m1 *= jedna, m2 *= jedna, m3 *= jedna, m4 *= jedna, m5 *= jedna, m6 *= jedna;
      if constexpr (D == Druh::pary)
        s0 += m0 * jedna, s1 += m1 * jedna, s2 += m2 * jedna, s3 += m3 * jedna, s4 += m4 * jedna,
            s5 += m5 * jedna, s6 += m6 * jedna;
      // Keeps every vector live and in a register, and the operations in the loop.
      asm volatile("" : "+x"(s0), "+x"(s1), "+x"(s2), "+x"(s3), "+x"(s4), "+x"(s5), "+x"(s6), "+x"(m0),
                   "+x"(m1), "+x"(m2), "+x"(m3), "+x"(m4), "+x"(m5), "+x"(m6));
    }
  // Seconds per operation (per pair for `pary`).
  stav.counters["cas"] = benchmark::Counter(static_cast<double>(stav.iterations()) * OPAKOVANI * RETAZI,
                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One chain of dependent vector adds: the latency that a row of a power waits on at every term.
template <class V>
MATICE_VNORENE void oneskorenie(benchmark::State& stav) {
  V jedna = V{} + 1.0f;
  asm("" : "+x"(jedna));
  V s{};
  for (auto _ : stav)
    for (int r = 0; r < OPAKOVANI; r++) {
      s += jedna;
      asm volatile("" : "+x"(s));
    }
  stav.counters["cas"] = benchmark::Counter(static_cast<double>(stav.iterations()) * OPAKOVANI,
                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

#define MATICE_STROP(meno, ciel, V)                                                           \
  ciel void meno##Nasobenia(benchmark::State& s) { rychlost<V, Druh::nasobenia>(s); }         \
  ciel void meno##Scitania(benchmark::State& s) { rychlost<V, Druh::scitania>(s); }           \
  ciel void meno##Pary(benchmark::State& s) { rychlost<V, Druh::pary>(s); }                   \
  ciel void meno##Oneskorenie(benchmark::State& s) { oneskorenie<V>(s); }                     \
  void registruj##meno() {                                                                    \
    benchmark::RegisterBenchmark("strop/" #meno "/nasobenia", meno##Nasobenia);               \
    benchmark::RegisterBenchmark("strop/" #meno "/scitania", meno##Scitania);                 \
    benchmark::RegisterBenchmark("strop/" #meno "/pary", meno##Pary);                         \
    benchmark::RegisterBenchmark("strop/" #meno "/oneskorenie", meno##Oneskorenie);           \
  }

MATICE_STROP(sse2, , F4)
#if defined(__x86_64__)
MATICE_STROP(avx2, __attribute__((target("avx2"))), F8)
MATICE_STROP(avx512, __attribute__((target("avx2,avx512f"))), F16)
#endif
#undef MATICE_STROP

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
  registrujsse2();
#if defined(__x86_64__)
  if (jadra::podporovany(jadra::Variant::avx2)) registrujavx2();
  if (jadra::podporovany(jadra::Variant::avx512)) registrujavx512();
#endif
  benchmark::RegisterBenchmark("hodiny/nasobenim", hodinyNasobenim);
  benchmark::RegisterBenchmark("hodiny/suctom", hodinySuctom);
}

}  // namespace strop
