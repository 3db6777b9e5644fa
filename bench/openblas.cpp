// OpenBLAS's dgemm on the products korvalo's bench times, where OpenBLAS is installed: the strong
// reference of what a tuned library reaches on this machine, on one thread and on all. It fuses
// its multiplies and adds and sums in its own order, so its bits differ; only its time counts.
#include <benchmark/benchmark.h>

#include <cblas.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <vector>

#include "platforma/platforma.h"
#include "vzorky.h"

namespace {

void dgemm(benchmark::State& stav, int vlakien) {
  const auto n = static_cast<int>(stav.range(0));
  openblas_set_num_threads(vlakien);
  const std::vector<double> a = vzorky::rovnomerna(static_cast<std::uint32_t>(n), 4);
  std::vector<double> v(a.size());
  for (auto _ : stav) {
    cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, n, n, n, 1.0, a.data(), n, a.data(), n, 0.0, v.data(), n);
    benchmark::DoNotOptimize(v.data());
  }
}

void jednoVlakno(benchmark::State& stav) { dgemm(stav, 1); }
BENCHMARK(jednoVlakno)->Name("korvalo_sucin/openblas")->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// As many threads as korvalo's product takes: the processors the process may run on.
void vsetkyVlakna(benchmark::State& stav) { dgemm(stav, static_cast<int>(platforma::pocetProcesorov())); }
BENCHMARK(vsetkyVlakna)
    ->Name("korvalo_sucin_vlakna/openblas")
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

#if defined(__x86_64__)
// The fused limit that dgemm's own mix of instructions meets: independent fused multiply-adds of
// doubles in the widest vectors the processor has (ten chains: latency 4 x two pipes, and more),
// "strop/fma<bits>/pary" in seconds per vector operation, as the bench's rates of the unfused
// pairs. Each loop is compiled for its instruction set alone (a target attribute) and runs only
// where the processor has it.
constexpr int RETAZI = 10;
constexpr int OPAKOVANI = 100;

// Ten variables, not an array: an array's elements went through the stack at every step.
#define MATICE_FMA(meno, ciel, V, nastav, fma)                                                           \
  __attribute__((target(ciel))) void meno(benchmark::State& stav) {                                     \
    V x = nastav(1.0);                                                                                   \
    asm("" : "+x"(x));                                                                                   \
    V s0 = nastav(0.0), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0, s7 = s0, s8 = s0, s9 = s0; \
    for (auto _ : stav)                                                                                  \
      for (int r = 0; r < OPAKOVANI; r++) {                                                              \
        s0 = fma(x, x, s0), s1 = fma(x, x, s1), s2 = fma(x, x, s2), s3 = fma(x, x, s3);                  \
        s4 = fma(x, x, s4), s5 = fma(x, x, s5), s6 = fma(x, x, s6), s7 = fma(x, x, s7);                  \
        s8 = fma(x, x, s8), s9 = fma(x, x, s9);                                                          \
        asm volatile("" : "+x"(s0), "+x"(s1), "+x"(s2), "+x"(s3), "+x"(s4), "+x"(s5), "+x"(s6), "+x"(s7), \
                     "+x"(s8), "+x"(s9));                                                                \
      }                                                                                                  \
    stav.counters["cas"] = benchmark::Counter(static_cast<double>(stav.iterations()) * OPAKOVANI * RETAZI, \
                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);  \
  }
MATICE_FMA(fma256, "avx2,fma", __m256d, _mm256_set1_pd, _mm256_fmadd_pd)
MATICE_FMA(fma512, "avx512f", __m512d, _mm512_set1_pd, _mm512_fmadd_pd)
#undef MATICE_FMA

const bool FMA = [] {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) benchmark::RegisterBenchmark("strop/fma512/pary", fma512);
  if (__builtin_cpu_supports("fma")) benchmark::RegisterBenchmark("strop/fma256/pary", fma256);
  return true;
}();
#endif

}  // namespace
