// OpenBLAS's dgemm on the products korvalo's bench times, where OpenBLAS is installed: the strong
// reference of what a tuned library reaches on this machine, on one thread and on all. It fuses
// its multiplies and adds and sums in its own order, so its bits differ; only its time counts.
#include <benchmark/benchmark.h>

#include <cblas.h>

#include <vector>

#include "platforma/platforma.h"
#include "vzorky.h"

namespace {

void dgemm(benchmark::State& stav, int vlakien) {
  const auto n = static_cast<int>(stav.range(0));
  openblas_set_num_threads(vlakien);
  const std::vector<double> a = vzorky::ortogonalna(static_cast<std::uint32_t>(n), 4);
  std::vector<double> v(a.size());
  for (auto _ : stav) {
    cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, n, n, n, 1.0, a.data(), n, a.data(), n, 0.0, v.data(), n);
    benchmark::DoNotOptimize(v.data());
  }
}

void jednoVlakno(benchmark::State& stav) { dgemm(stav, 1); }
BENCHMARK(jednoVlakno)->Name("korvalo_sucin/openblas")->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// As many threads as korvalo's product takes: the processors the process may run on.
void vsetkyVlakna(benchmark::State& stav) { dgemm(stav, static_cast<int>(platforma::pocetProcesorov())); }
BENCHMARK(vsetkyVlakna)->Name("korvalo_sucin_vlakna/openblas")->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
