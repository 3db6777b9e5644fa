#include "mocnina.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "Pracovna.h"
#include "Priebeh.h"
#include "Zbalenie.h"
#include "jadra/jadra.h"
#include "planovac.h"
#include "rozvrh.h"
#include "postupnost.h"
#include "sucin.h"
#include "nasycene/nasycene.h"
#include "vlakna/vlakna.h"

namespace vypocty {
namespace {

// The step a block has reached, written by its thread at every step. Each one has a cache line of
// its own: counters side by side made every thread's write evict the others' line, and the steps
// ran nearly twice as slow on fifteen threads.
struct alignas(64) Pokrok {
  std::atomic<std::int64_t> m{0};
};

std::int64_t najpomalsi(const std::vector<Pokrok>& pokroky) {
  std::int64_t najmenej = INT64_MAX;
  for (const Pokrok& p : pokroky) najmenej = std::min(najmenej, p.m.load(std::memory_order_relaxed));
  return najmenej;
}

// A block's three work matrices and the one that ends up holding its rows of x_k.
template <class Prvok>
struct Pracovne {
  Pracovne(std::uint32_t riadkov, std::uint32_t dlzkaRiadka)
      : bezny(riadkov, dlzkaRiadka), volny(riadkov, dlzkaRiadka), kontrolny(riadkov, dlzkaRiadka) {}
  Pracovna<Prvok> bezny;
  Pracovna<Prvok> volny;
  Pracovna<Prvok> kontrolny;
  const Pracovna<Prvok>* vysledok = nullptr;
};
// The work matrices a block holds, for the estimate of memory below.
constexpr std::uint32_t PRACOVNYCH = 3;
static_assert(sizeof(Pracovne<double>) == PRACOVNYCH * sizeof(Pracovna<double>) + sizeof(void*),
              "the estimate of memory counts every work matrix of a block");

// The k-th power (k >= 1) of the n x n matrix whose rows x points to, `dlzkaRiadka` elements a
// row, into y's rows, in the blocks of `rozdelenie`. `kroky(kernely, P, V, K, riadkov, pocet)`
// takes the term in *P up to `pocet` steps on with a candidate's kernels, for work matrices of
// `riadkov` rows, as postupnost::clen asks, and `skus(kernely, p, riadkov)` runs what a trial of
// a candidate times (planovac.h) on the block's work matrices p, keeping x_1 in p.bezny: long
// work first plans its kernel on the blocks' own rows, then each block looks its kernels up once.
// Every work matrix is made before any thread starts, so the threads only compute.
template <class Prvok, class Kroky, class Skus>
void poBlokoch(const Prvok* const* x, std::uint32_t n, std::uint32_t dlzkaRiadka, std::int64_t k, Prvok* const* y,
               const rozvrh::Rozdelenie& rozdelenie, planovac::Praca praca, Kroky kroky, Skus skus) {
  const std::vector<vlakna::Usek>& bloky = rozdelenie.bloky;
  if (bloky.empty()) return;  // no rows
  std::vector<std::unique_ptr<Pracovne<Prvok>>> pracovne;
  pracovne.reserve(bloky.size());
  for (const vlakna::Usek& blok : bloky) {
    pracovne.push_back(std::make_unique<Pracovne<Prvok>>(blok.pocet, dlzkaRiadka));
    for (std::uint32_t i = 0; i < blok.pocet; i++)
      std::memcpy(pracovne.back()->bezny.smerniky()[i], x[blok.od + i], dlzkaRiadka * sizeof(Prvok));
  }
  planovac::Plan plan(praca, rozdelenie, n);
  const auto clen = [&](std::size_t b, auto hlasenie) {
    Pracovne<Prvok>& p = *pracovne[b];
    const std::uint32_t riadkov = bloky[b].pocet;
    // A trial runs from the block's rows x_1 into work matrices that the sequence writes before
    // it reads them.
    const jadra::Sada& kernely =
        plan.kernely([&](const jadra::Sada& kandidat) { skus(kandidat, p, riadkov); });
    p.vysledok = postupnost::clen(
        &p.bezny, &p.volny, &p.kontrolny, k, Priebeh::naraz(rozvrh::cenaSucinu(riadkov, n, n)),
        [&kroky, &kernely, riadkov](Pracovna<Prvok>*& P, Pracovna<Prvok>*& V, const Pracovna<Prvok>* K,
                                    std::int64_t pocet) { return kroky(kernely, P, V, K, riadkov, pocet); },
        hlasenie);
  };
  if (bloky.size() == 1) {
    Priebeh priebeh(k, rozvrh::cenaSucinu(n, n, n));
    clen(0, [&priebeh](std::int64_t m) { priebeh.krok(m); });
  } else {
    std::vector<Pokrok> pokroky(bloky.size());
    Priebeh priebeh(k, 1);
    vlakna::spusti(
        bloky.size(),
        [&](std::size_t b) {
          clen(b, [&pokroky, b](std::int64_t m) { pokroky[b].m.store(m, std::memory_order_relaxed); });
          // Done, however early (a block whose rows repeat jumps to its term): the progress line
          // then follows the blocks still computing instead of the step where this one jumped.
          pokroky[b].m.store(k, std::memory_order_relaxed);
        },
        [&] { priebeh.ukaz(najpomalsi(pokroky)); });
  }
  for (std::size_t b = 0; b < bloky.size(); b++)
    for (std::uint32_t i = 0; i < bloky[b].pocet; i++)
      std::memcpy(y[bloky[b].od + i], pracovne[b]->vysledok->smerniky()[i], dlzkaRiadka * sizeof(Prvok));
}

// The steps of a trial of tesmira's kernels.
constexpr std::uint32_t SKUSKA_KROKOV = 256;

// How the rows of the k-th power (k >= 1) of an n x n matrix run.
rozvrh::Rozdelenie rozdelenie(std::uint32_t n, std::int64_t k) {
  return rozvrh::pre(nasycene::krat(rozvrh::cenaSucinu(n, n, n), static_cast<std::uint64_t>(k)), n);
}

// y = the n x n identity; y's rows hold zeros.
template <class Riadky>
void jednotkova(Riadky y, std::uint32_t n) {
  for (std::uint32_t i = 0; i < n; i++) y[i][i] = 1;
}

}  // namespace

void umocni(const float (*x)[jadra::ROZMER20], std::uint32_t n, std::int64_t k, float (*y)[jadra::ROZMER20]) {
  if (k == 0) return jednotkova(y, n);
  const float* riadkyX[jadra::ROZMER20];
  float* riadkyY[jadra::ROZMER20];
  for (std::uint32_t i = 0; i < n; i++) {
    riadkyX[i] = x[i];
    riadkyY[i] = y[i];
  }
  // Whole rows of 20: the kernel writes the columns past n as zeros, as x and y hold them. The
  // steps run in the candidate's own loop, and a trial is such a call of SKUSKA_KROKOV steps (a few
  // microseconds), so that what a candidate makes once a call counts as in a long power's calls.
  const auto ako20 = [](float* p) { return reinterpret_cast<float(*)[jadra::ROZMER20]>(p); };
  const auto kroky = [&](const jadra::Sada& kernely, Pracovna<float>*& P, Pracovna<float>*& V,
                         const Pracovna<float>* K, std::uint32_t riadkov, std::int64_t pocet) -> std::int64_t {
    const std::uint32_t urobene = kernely.kroky20(ako20(P->data()), ako20(V->data()), x,
                                                  K != nullptr ? ako20(K->data()) : nullptr, riadkov, n,
                                                  static_cast<std::uint32_t>(pocet));
    if (urobene % 2 == 1) std::swap(P, V);
    return urobene;
  };
  const auto skus = [&](const jadra::Sada& kernely, Pracovne<float>& p, std::uint32_t riadkov) {
    p.volny.kopiruj(p.bezny);
    kernely.kroky20(ako20(p.volny.data()), ako20(p.kontrolny.data()), x, nullptr, riadkov, n, SKUSKA_KROKOV);
  };
  poBlokoch<float>(riadkyX, n, jadra::ROZMER20, k, riadkyY, rozdelenie(n, k), planovac::Praca::kroky20, kroky, skus);
}

void umocni(const double* const* x, std::uint32_t n, std::int64_t k, double* const* y) {
  if (k == 0) return jednotkova(y, n);
  // A step is a large product: the steps go one at a time, every block's by x packed once, in at
  // least as many groups as there are blocks, which begin packing it side by side.
  const rozvrh::Rozdelenie bloky = rozdelenie(n, k);
  Zbalenie zbalene(x, n, n, panelovSkupiny(n, static_cast<std::uint32_t>(bloky.bloky.size())));
  poBlokoch<double>(
      x, n, n, k, y, bloky, planovac::Praca::sucin,
      [&](const jadra::Sada& kernely, Pracovna<double>*& P, Pracovna<double>*& V, const Pracovna<double>* K,
          std::uint32_t riadkov, std::int64_t pocet) -> std::int64_t {
        for (std::int64_t s = 1;; s++) {
          sucinRiadkov(kernely, P->smerniky(), zbalene, V->smerniky(), riadkov);
          std::swap(P, V);
          if (s == pocet || (K != nullptr && P->rovnake(*K))) return s;
        }
      },
      [&](const jadra::Sada& kernely, const Pracovne<double>& p, std::uint32_t riadkov) {
        planovac::skusSucin(kernely, p.bezny.smerniky(), zbalene, riadkov);
      });
}

// Every allocation of poBlokoch and of the threads for blocks of one row each, the most blocks n
// rows can make: the work matrices, their holders and the list of them, the progress counters, and
// x packed.
std::uint64_t pamatMocniny(std::uint32_t n) {
  using nasycene::krat;
  using nasycene::plus;
  // Each further block: its holder and its place in the list, its counter, and the bookkeeping of
  // its three work matrices beyond the first block's.
  constexpr std::uint64_t NA_BLOK =
      sizeof(Pracovne<double>) + nasycene::REZIA + sizeof(void*) + sizeof(Pokrok) + PRACOVNYCH * 2 * nasycene::REZIA;
  constexpr std::uint64_t ZOZNAMY = 2 * nasycene::REZIA + alignof(Pokrok);
  const std::uint64_t matice = krat(PRACOVNYCH, Pracovna<double>::bajty(n, n));
  return plus(plus(plus(matice, krat(n, NA_BLOK)), plus(ZOZNAMY, vlakna::pamat(n))), Zbalenie::bajty(n, n));
}

}  // namespace vypocty
