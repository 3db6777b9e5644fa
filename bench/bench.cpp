// Speed of the optimised products and powers against the straightforward loops, measured in the
// same run. Pairs are named <figure>/referencia and <figure>/rychly; bench/pomery.py turns them
// into ratios. A power too slow to run straight is estimated from its reference product (label).
#include <benchmark/benchmark.h>

#include "Sledovanie.h"
#include "PohladyKorvala.h"
#include "PohladyTesmiry.h"
#include "Husta.h"
#include "referencia.h"
#include "vzorky.h"
#include "jadra/jadra.h"
#include "vlakna/vlakna.h"
#include "vypocty/panelmi.h"
#include "vypocty/planovac.h"
#include "vypocty/sucin.h"
#include "obycajny.h"
#include "strop.h"

namespace {

Husta<float> husta(const std::vector<double>& x, std::uint32_t n) {
  Husta<float> h(n);
  for (std::size_t i = 0; i < x.size(); i++) h.prvky[i] = static_cast<float>(x[i]);
  return h;
}

StatickaMatica staticka(const std::vector<double>& x, std::uint32_t n) {
  return StatickaPohlad(n, n, [&](std::uint32_t i, std::uint32_t j) { return static_cast<float>(x[i * n + j]); });
}

struct Realna : StvorcovaZ {
  Realna(const std::vector<double>& x, std::uint32_t n)
      : StvorcovaZ(n, [&](std::uint32_t i, std::uint32_t j) { return x[i * n + j]; }) {}
};

struct Komplexna : KomplexnaPohlad {
  Komplexna(const std::vector<double>& x, std::uint32_t n)
      : KomplexnaPohlad(n, [&](std::uint32_t i, std::uint32_t j) {
          return Komplex(static_cast<float>(x[i * n + j]), static_cast<float>(x[(j * n + i)]));
        }) {}
};

constexpr std::uint32_t N = MAX_ROZMER;

void tesmiraSucinReferencia(benchmark::State& stav) {
  const Husta<float> a = husta(vzorky::ortogonalna(N, 1), N);
  Husta<float> v(N);
  for (auto _ : stav) {
    referencia::sucin<float>(a.smerniky.data(), a.smerniky.data(), v.smerniky.data(), N, N, N);
    benchmark::DoNotOptimize(v);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(tesmiraSucinReferencia)->Name("tesmira_sucin_20/referencia");

void tesmiraSucinObycajny(benchmark::State& stav) {
  const Husta<float> x = husta(vzorky::ortogonalna(N, 1), N);
  obycajny::Cisla20 a;
  obycajny::Cisla20 v;
  for (std::uint32_t i = 0; i < N; i++)
    for (std::uint32_t j = 0; j < N; j++) a[i][j] = x.at(i, j);
  for (auto _ : stav) {
    obycajny::sucin(a, a, v);
    benchmark::DoNotOptimize(v);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(tesmiraSucinObycajny)->Name("tesmira_sucin_20/obycajny");

void tesmiraSucin(benchmark::State& stav) {
  const StatickaMatica a = staticka(vzorky::ortogonalna(N, 1), N);
  for (auto _ : stav) benchmark::DoNotOptimize(a * a);
}
BENCHMARK(tesmiraSucin)->Name("tesmira_sucin_20/rychly");

// A block of a power's rows as the engine keeps it: the first `riadkov` rows of x, in rows of 20.
struct Riadky20 {
  Riadky20(const StatickaMatica& x, std::uint32_t riadkov) {
    for (std::uint32_t i = 0; i < riadkov; i++)
      for (std::uint32_t j = 0; j < N; j++) prvky[i][j] = StatickaPohlad(x).at(i, j);
  }
  float prvky[N][N] = {};
};

// One step of a power on a block of rows (r <- r * X), what each thread repeats: a block of one or
// two rows is bound by the latency of its 20 dependent additions.
void tesmiraKrokBloku(benchmark::State& stav) {
  const auto riadkov = static_cast<std::uint32_t>(stav.range(0));
  const StatickaPohlad x(staticka(vzorky::ortogonalna(N, 3), N));
  Riadky20 p(x, riadkov);
  Riadky20 v(x, riadkov);
  Riadky20* z = &p;
  Riadky20* na = &v;
  for (auto _ : stav) {
    jadra::sucin20(z->prvky, x.prvkyRiadkov(), na->prvky, riadkov, N, N);
    std::swap(z, na);
    benchmark::ClobberMemory();
  }
}
// Every block size a power on threads runs: 20 rows on 1 to 20 threads make blocks of at most 20,
// 10, 7, 5, 4, 3, 2 and 1 rows.
BENCHMARK(tesmiraKrokBloku)->Name("tesmira_krok_bloku")->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(7)->Arg(10)->Arg(20);

// `beh` with the candidate of the second argument (its place in the registry) as the preferred one.
void naKandidatovi(benchmark::State& stav, void (*beh)(benchmark::State&)) {
  const auto kandidat = static_cast<jadra::Kandidat>(stav.range(1));
  if (!jadra::podporovany(kandidat)) return stav.SkipWithError("not on this processor");
  const jadra::Volba predtym = jadra::zamen(kandidat);
  beh(stav);
  jadra::zamen(predtym);
}
// The same step with each candidate's kernel: the widest is not always the fastest for a few rows.
void tesmiraKrokVariantu(benchmark::State& stav) { naKandidatovi(stav, tesmiraKrokBloku); }
BENCHMARK(tesmiraKrokVariantu)
    ->Name("tesmira_krok_variantu")
    ->ArgsProduct({{1, 2, 3, 10, 20}, benchmark::CreateDenseRange(0, jadra::POCET_KANDIDATOV - 1, 1)});

// The steps as a power runs them: a few thousand to a call of the preferred candidate's own loop,
// every term compared with a checkpoint (one that never matches); the time of one step.
void tesmiraKroky(benchmark::State& stav) {
  constexpr std::uint32_t KROKOV = 4096;
  const auto riadkov = static_cast<std::uint32_t>(stav.range(0));
  const StatickaPohlad x(staticka(vzorky::ortogonalna(N, 3), N));
  Riadky20 p(x, riadkov);
  Riadky20 v(x, riadkov);
  const Riadky20 kontrolny(StatickaMatica(), riadkov);
  const jadra::Sada& kernely = jadra::kernely(jadra::predvoleny());
  for (auto _ : stav) {
    kernely.kroky20(p.prvky, v.prvky, x.prvkyRiadkov(), kontrolny.prvky, riadkov, N, KROKOV);
    benchmark::ClobberMemory();
  }
  stav.counters["krok"] = benchmark::Counter(static_cast<double>(stav.iterations()) * KROKOV,
                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(tesmiraKroky)->Name("tesmira_kroky")->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(7)->Arg(10)->Arg(20);

// The same loop of each candidate (the second argument: its place in the registry), as the planner
// chooses among them for a power's blocks.
void tesmiraKrokyVariantu(benchmark::State& stav) { naKandidatovi(stav, tesmiraKroky); }
BENCHMARK(tesmiraKrokyVariantu)
    ->Name("tesmira_kroky_variantu")
    ->ArgsProduct({{1, 2, 3, 5, 10, 20}, benchmark::CreateDenseRange(0, jadra::POCET_KANDIDATOV - 1, 1)});

void tesmiraKrokNezavisly(benchmark::State& stav) {
  const auto riadkov = static_cast<std::uint32_t>(stav.range(0));
  const StatickaPohlad x(staticka(vzorky::ortogonalna(N, 3), N));
  const Riadky20 p(x, riadkov);
  Riadky20 v(x, riadkov);
  for (auto _ : stav) {
    jadra::sucin20(p.prvky, x.prvkyRiadkov(), v.prvky, riadkov, N, N);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(tesmiraKrokNezavisly)->Name("tesmira_krok_nezavisly")->Arg(1)->Arg(2)->Arg(4)->Arg(20);

void tesmiraMocninaReferencia(benchmark::State& stav) {
  const Husta<float> x = husta(vzorky::ortogonalna(N, 3), N);
  for (auto _ : stav) benchmark::DoNotOptimize(referencia::mocnina(x, stav.range(0)));
}
BENCHMARK(tesmiraMocninaReferencia)->Name("tesmira_mocnina_husta/referencia")->Arg(100000)->Unit(benchmark::kMillisecond);

void tesmiraMocnina(benchmark::State& stav) {
  const StatickaMatica x = staticka(vzorky::ortogonalna(N, 3), N);
  for (auto _ : stav) benchmark::DoNotOptimize(x.umocni(static_cast<std::int32_t>(stav.range(0))));
}
BENCHMARK(tesmiraMocnina)->Name("tesmira_mocnina_husta/rychly")->Arg(100000)->Unit(benchmark::kMillisecond);

void tesmiraObrovska(benchmark::State& stav, vzorky::Druh druh) {
  const StatickaMatica x = staticka(vzorky::opakujucaSa(N, druh), N);
  for (auto _ : stav) benchmark::DoNotOptimize(x.umocni(2147483647));
  stav.SetLabel("odhad:tesmira_sucin_20/referencia*2147483646");
}
BENCHMARK_CAPTURE(tesmiraObrovska, rastie, vzorky::Druh::rastie)->Name("tesmira_k2147483647_pretecie/rychly")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tesmiraObrovska, klesa, vzorky::Druh::klesa)->Name("tesmira_k2147483647_klesne/rychly")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tesmiraObrovska, permutacia, vzorky::Druh::permutacia)->Name("tesmira_k2147483647_permutacia/rychly")->Unit(benchmark::kMillisecond);

void korvaloSucinReferencia(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(vzorky::ortogonalna(n, 4), n);
  Realna v(vzorky::ortogonalna(n, 5), n);
  for (auto _ : stav) {
    referencia::sucin<RealnyPrvok>(a.smerniky(), a.smerniky(), v.smerniky(), n, n, n);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(korvaloSucinReferencia)->Name("korvalo_sucin/referencia")->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// Products on one thread, whatever their size.
class JednoVlakno {
 public:
  JednoVlakno() : povodne(vlakna::zamen({1})) {}
  ~JednoVlakno() { vlakna::zamen(povodne); }
  JednoVlakno(const JednoVlakno&) = delete;
  JednoVlakno& operator=(const JednoVlakno&) = delete;

 private:
  vlakna::Nastavenie povodne;
};

void korvaloSucin(benchmark::State& stav) {
  const JednoVlakno jedno;
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(vzorky::ortogonalna(n, 4), n);
  for (auto _ : stav) benchmark::DoNotOptimize(a * a);
}
BENCHMARK(korvaloSucin)->Name("korvalo_sucin/rychly")->Arg(20)->Arg(100)->Arg(101)->Arg(299)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Products into a matrix that exists, as dgemm writes into one (beside it in the bench's figures):
// the operator above also allocates the result's rows and zeroes them.
template <class Sucin>
void doMatice(benchmark::State& stav, Sucin sucin) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(vzorky::rovnomerna(n, 4), n);
  Realna v(vzorky::rovnomerna(n, 5), n);
  for (auto _ : stav) {
    sucin(a.smerniky(), a.smerniky(), v.smerniky(), n, n, n);
    benchmark::ClobberMemory();
  }
}

// The kernel alone, on one thread, with the packing of its right operand.
void korvaloJadro(benchmark::State& stav) {
  const jadra::Sada& kernely = jadra::kernely(jadra::predvoleny());
  doMatice(stav, [&kernely](const double* const* a, const double* const* b, double* const* c, std::uint32_t r,
                            std::uint32_t v, std::uint32_t s) {
    vypocty::Zbalenie zbalene(b, v, s, vypocty::panelovSkupiny(s, 1));
    vypocty::sucinRiadkov(kernely, a, zbalene, c, r);
  });
}
BENCHMARK(korvaloJadro)->Name("korvalo_jadro")->Arg(20)->Arg(101)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// A large product in panels of rows on every core the process may use, against one thread.
void korvaloSucinVlakna(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(vzorky::ortogonalna(n, 4), n);
  for (auto _ : stav) benchmark::DoNotOptimize(a * a);
  stav.SetLabel("odhad:korvalo_sucin/rychly/" + std::to_string(n) + "*1");
}
BENCHMARK(korvaloSucinVlakna)->Name("korvalo_sucin_vlakna/rychly")->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The engine's product, its rows split over every core the process may use.
void korvaloSucinDoVlakna(benchmark::State& stav) {
  doMatice(stav, [](auto... argumenty) { vypocty::sucin(argumenty...); });
}
BENCHMARK(korvaloSucinDoVlakna)
    ->Name("korvalo_sucin_vlakna/do_matice")
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The same with its plan forgotten before each product: what planning adds to a run's first.
void korvaloSucinPlanovany(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(vzorky::ortogonalna(n, 4), n);
  for (auto _ : stav) {
    vypocty::planovac::zabudni();
    benchmark::DoNotOptimize(a * a);
  }
}
BENCHMARK(korvaloSucinPlanovany)->Name("korvalo_sucin_vlakna/planovany")->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// k - 1 products per power: 2000 at n = 20, 20 at 100, 4 at 300.
std::int32_t exponentPre(std::uint32_t n) { return n == 20 ? 2001 : n == 100 ? 21 : 5; }

void korvaloMocninaReferencia(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(vzorky::ortogonalna(n, 6), n);
  Husta<RealnyPrvok> x(n);
  for (std::uint32_t i = 0; i < n; i++)
    for (std::uint32_t j = 0; j < n; j++) x.at(i, j) = a.prvok(i, j);
  for (auto _ : stav) benchmark::DoNotOptimize(referencia::mocnina(x, exponentPre(n)));
}
BENCHMARK(korvaloMocninaReferencia)->Name("korvalo_mocnina/referencia")->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void korvaloMocnina(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Realna a(vzorky::ortogonalna(n, 6), n);
  for (auto _ : stav) benchmark::DoNotOptimize(a.umocni(exponentPre(n)));
}
BENCHMARK(korvaloMocnina)->Name("korvalo_mocnina/rychly")->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void komplexnySucinReferencia(benchmark::State& stav) {
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Komplexna a(vzorky::ortogonalna(n, 7), n);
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
  const Komplexna a(vzorky::ortogonalna(n, 7), n);
  for (auto _ : stav) benchmark::DoNotOptimize(a * a);
}
BENCHMARK(komplexnySucin)->Name("korvalo_komplexny_sucin/rychly")->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The complex kernel alone, into a matrix that exists: the operator above also allocates its
// result and sets every element to 0 + 0i, one assignment of the class at a time.
void komplexneJadro(benchmark::State& stav) {
  const jadra::Sada& kernely = jadra::kernely(jadra::predvoleny());
  const auto n = static_cast<std::uint32_t>(stav.range(0));
  const Komplexna a(vzorky::ortogonalna(n, 7), n);
  std::vector<float> v(std::size_t{n} * n * 2);
  std::vector<const float*> riadky(n);
  std::vector<float*> vysledok(n);
  for (std::uint32_t i = 0; i < n; i++) {
    riadky[i] = reinterpret_cast<const float*>(&a.at(i, 0));
    vysledok[i] = v.data() + std::size_t{i} * n * 2;
  }
  for (auto _ : stav) {
    vypocty::panelmi::sucinKomplexny(kernely, riadky.data(), riadky.data(), vysledok.data(), n, n, n);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(komplexneJadro)->Name("korvalo_komplexne_jadro")->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// Array allocations made by one step of the power: the difference between 12 and 2 products.
void alokacieNaKrok(benchmark::State& stav) {
  const Realna a(vzorky::ortogonalna(20, 8), 20);
  double naKrok = 0;
  for (auto _ : stav) {
    const Sledovanie dva;
    benchmark::DoNotOptimize(a.umocni(2));
    const long pri2 = dva.alokacie();
    const Sledovanie dvanast;
    benchmark::DoNotOptimize(a.umocni(12));
    naKrok = static_cast<double>(dvanast.alokacie() - pri2) / 10;
  }
  stav.counters["new[] na krok"] = naKrok;
}
BENCHMARK(alokacieNaKrok)->Name("korvalo_alokacie_mocniny");

// The registry's candidates for the report, in its order: name and bytes of the float vectors.
#define MATICE_KANDIDAT(meno, bajtov, podpora) #meno ":" #bajtov ","
void zapisKandidatov() {
  benchmark::AddCustomContext("kandidati",
#include "kandidati.inc"
  );
}
#undef MATICE_KANDIDAT

}  // namespace

int main(int argc, char** argv) {
  zapisKandidatov();
  strop::registruj();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
