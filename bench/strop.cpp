#include "strop.h"

#include <cstdint>

#include "jadra/jadra.h"
#include "jadra/vektory.h"

namespace {

using namespace vektory;

constexpr int PAROV = 7;  // pairs in flight: at least latency x pipes of each kind, 15 registers
constexpr int OPAKOVANI = 100;

template <class V>
MATICE_VNORENE void pary(benchmark::State& stav) {
  V jedna = V{} + 1.0f;
  asm("" : "+x"(jedna));  // a value the compiler cannot fold: x * 1 stays a multiply
  V s0{}, s1{}, s2{}, s3{}, s4{}, s5{}, s6{};
  V m0 = jedna, m1 = jedna, m2 = jedna, m3 = jedna, m4 = jedna, m5 = jedna, m6 = jedna;
  for (auto _ : stav)
    for (int r = 0; r < OPAKOVANI; r++) {
      s0 += jedna, s1 += jedna, s2 += jedna, s3 += jedna, s4 += jedna, s5 += jedna, s6 += jedna;
      m0 *= jedna, m1 *= jedna, m2 *= jedna, m3 *= jedna, m4 *= jedna, m5 *= jedna, m6 *= jedna;
      // Keeps every vector live and in a register, and the operations in the loop.
      asm volatile("" : "+x"(s0), "+x"(s1), "+x"(s2), "+x"(s3), "+x"(s4), "+x"(s5), "+x"(s6), "+x"(m0),
                   "+x"(m1), "+x"(m2), "+x"(m3), "+x"(m4), "+x"(m5), "+x"(m6));
    }
  stav.counters["par_ns"] = benchmark::Counter(static_cast<double>(stav.iterations()) * OPAKOVANI * PAROV,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void sse2(benchmark::State& stav) { pary<F4>(stav); }

#if defined(__x86_64__)
__attribute__((target("avx2"))) void avx2(benchmark::State& stav) { pary<F8>(stav); }
#endif

// The clock: a chain of dependent integer adds, one cycle each on every x86-64 processor.
void hodiny(benchmark::State& stav) {
  std::uint64_t x = 0;
  for (auto _ : stav)
#pragma GCC unroll 100  // one iteration of the outer loop per 100 adds, so the loop costs nothing
    for (int r = 0; r < OPAKOVANI; r++) {
      x += 1;
      asm volatile("" : "+r"(x));
    }
  stav.counters["takt_ns"] = benchmark::Counter(static_cast<double>(stav.iterations()) * OPAKOVANI,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

namespace strop {

void registruj() {
  benchmark::RegisterBenchmark("strop/sse2", sse2);
#if defined(__x86_64__)
  if (jadra::podporovany(jadra::Variant::avx2)) benchmark::RegisterBenchmark("strop/avx2", avx2);
#endif
  benchmark::RegisterBenchmark("hodiny", hodiny);
}

}  // namespace strop
