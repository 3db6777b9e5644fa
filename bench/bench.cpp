// Speed of the optimised products and powers against the straightforward loops, measured in the
// same run. Pairs are named <figure>/referencia and <figure>/rychly; bench/pomery.py turns them
// into ratios. A power too slow to run straight is estimated from its reference product (label).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "KomplexnaMatica.h"
#include "Referencia.h"
#include "StatickaMatica.h"
#include "StvorcovaMatica.h"
#include "Vzorky.h"

namespace {

struct Staticka : StatickaMatica {
  explicit Staticka(const std::vector<double>& x, std::uint32_t n) {
    riadky = n;
    stlpce = n;
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) prvky[i][j] = static_cast<float>(x[i * n + j]);
    for (std::uint32_t i = 0; i < MAX_ROZMER; i++) riadok[i] = prvky[i];
  }
  float* riadok[MAX_ROZMER];
};

struct Realna : StvorcovaMatica {
  Realna(const std::vector<double>& x, std::uint32_t n) : StvorcovaMatica(n) {
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) prvky[i][j] = x[i * n + j];
  }
  Prvok* const* riadky() const { return prvky; }
};

struct Komplexna : KomplexnaMatica {
  Komplexna(const std::vector<double>& x, std::uint32_t n) : KomplexnaMatica(n) {
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++)
        kprvky[i][j] = Komplex(static_cast<float>(x[i * n + j]), static_cast<float>(x[(j * n + i)]));
  }
  const Komplex& at(std::uint32_t i, std::uint32_t j) const { return kprvky[i][j]; }
};

constexpr std::uint32_t N = MAX_ROZMER;

void tesmiraSucinReferencia(benchmark::State& stav) {
  Staticka a(ortogonalna(N, 1), N);
  Staticka v(ortogonalna(N, 2), N);
  for (auto _ : stav) {
    referencnySucin<float>(a.riadok, a.riadok, v.riadok, N, N, N);
    benchmark::DoNotOptimize(v);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(tesmiraSucinReferencia)->Name("tesmira_sucin_20/referencia");

void tesmiraSucin(benchmark::State& stav) {
  const Staticka a(ortogonalna(N, 1), N);
  for (auto _ : stav) benchmark::DoNotOptimize(a * a);
}
BENCHMARK(tesmiraSucin)->Name("tesmira_sucin_20/rychly");

void tesmiraMocninaReferencia(benchmark::State& stav) {
  Husta<float> x(N);
  const std::vector<double> q = ortogonalna(N, 3);
  for (std::size_t i = 0; i < q.size(); i++) x.prvky[i] = static_cast<float>(q[i]);
  for (auto _ : stav) benchmark::DoNotOptimize(referencnaMocnina(x, stav.range(0)));
}
BENCHMARK(tesmiraMocninaReferencia)->Name("tesmira_mocnina_husta/referencia")->Arg(100000)->Unit(benchmark::kMillisecond);

void tesmiraMocnina(benchmark::State& stav) {
  const Staticka x(ortogonalna(N, 3), N);
  for (auto _ : stav) benchmark::DoNotOptimize(x.umocni(static_cast<std::int32_t>(stav.range(0))));
}
BENCHMARK(tesmiraMocnina)->Name("tesmira_mocnina_husta/rychly")->Arg(100000)->Unit(benchmark::kMillisecond);

void tesmiraObrovska(benchmark::State& stav, Druh druh) {
  const Staticka x(opakujucaSa(N, druh), N);
  for (auto _ : stav) benchmark::DoNotOptimize(x.umocni(2147483647));
  stav.SetLabel("odhad:tesmira_sucin_20/referencia*2147483646");
}
BENCHMARK_CAPTURE(tesmiraObrovska, rastie, Druh::rastie)->Name("tesmira_k2147483647_pretecie/rychly")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tesmiraObrovska, klesa, Druh::klesa)->Name("tesmira_k2147483647_klesne/rychly")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tesmiraObrovska, permutacia, Druh::permutacia)->Name("tesmira_k2147483647_permutacia/rychly")->Unit(benchmark::kMillisecond);

void korvaloSucinReferencia(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(ortogonalna(n, 4), n);
  Realna v(ortogonalna(n, 5), n);
  for (auto _ : stav) {
    referencnySucin<Prvok>(a.riadky(), a.riadky(), v.riadky(), n, n, n);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(korvaloSucinReferencia)->Name("korvalo_sucin/referencia")->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void korvaloSucin(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(ortogonalna(n, 4), n);
  for (auto _ : stav) benchmark::DoNotOptimize(a * a);
}
BENCHMARK(korvaloSucin)->Name("korvalo_sucin/rychly")->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// k - 1 products per power: 2000 at n = 20, 20 at 100, 4 at 300.
std::int32_t exponentPre(std::uint32_t n) { return n == 20 ? 2001 : n == 100 ? 21 : 5; }

void korvaloMocninaReferencia(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(ortogonalna(n, 6), n);
  Husta<Prvok> x(n);
  for (std::uint32_t i = 0; i < n; i++)
    for (std::uint32_t j = 0; j < n; j++) x.at(i, j) = a.prvok(i, j);
  for (auto _ : stav) benchmark::DoNotOptimize(referencnaMocnina(x, exponentPre(n)));
}
BENCHMARK(korvaloMocninaReferencia)->Name("korvalo_mocnina/referencia")->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void korvaloMocnina(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(ortogonalna(n, 6), n);
  for (auto _ : stav) benchmark::DoNotOptimize(a.umocni(exponentPre(n)));
}
BENCHMARK(korvaloMocnina)->Name("korvalo_mocnina/rychly")->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void komplexnySucinReferencia(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Komplexna a(ortogonalna(n, 7), n);
  std::vector<Komplex> v(std::size_t{n} * n);
  for (auto _ : stav) {
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) {
        Komplex Suma(0, 0);
        for (std::uint32_t k = 0; k < n; k++) Suma = Suma + a.at(i, k) * a.at(k, j);
        v[i * n + j] = Suma;
      }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(komplexnySucinReferencia)->Name("korvalo_komplexny_sucin/referencia")->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void komplexnySucin(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Komplexna a(ortogonalna(n, 7), n);
  for (auto _ : stav) benchmark::DoNotOptimize(a * a);
}
BENCHMARK(komplexnySucin)->Name("korvalo_komplexny_sucin/rychly")->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

long alokacie = 0;

// Array allocations made by one step of the power: the difference between 12 and 2 products.
void alokacieNaKrok(benchmark::State& stav) {
  const Realna a(ortogonalna(20, 8), 20);
  double naKrok = 0;
  for (auto _ : stav) {
    alokacie = 0;
    benchmark::DoNotOptimize(a.umocni(2));
    const long dva = alokacie;
    alokacie = 0;
    benchmark::DoNotOptimize(a.umocni(12));
    naKrok = static_cast<double>(alokacie - dva) / 10;
  }
  stav.counters["new[] na krok"] = naKrok;
}
BENCHMARK(alokacieNaKrok)->Name("korvalo_alokacie_mocniny");

}  // namespace

void* operator new[](std::size_t velkost) {
  ++alokacie;
  if (void* p = std::malloc(velkost == 0 ? 1 : velkost)) return p;
  throw std::bad_alloc();
}
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
