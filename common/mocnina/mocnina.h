// The k-th power as both programs define it: the identity for k = 0, otherwise k - 1 products with
// the running product on the left, or fewer where the terms repeat (postupnost.h). A long power
// runs by blocks of rows on threads (vlakna.h); one that takes more than a second shows a
// progress line (Priebeh.h). Every bit is what the straightforward products give.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Priebeh.h"
#include "postupnost.h"
#include "vlakna.h"

namespace mocnina {

// The multiply-adds of one product of n x n matrices, n^3, saturated at UINT64_MAX.
std::uint64_t cenaSucinu(std::uint32_t n);

// The threads a power of k of an n x n matrix runs on: its cost n^3 k, saturated, against
// vlakna::pocetPre.
unsigned vlakienPre(std::uint32_t n, std::int64_t k);

// Whether a power of k of an n x n matrix is long enough to time its step kernels first: at least
// the threads' threshold of work, about 50 ms.
bool dlha(std::uint32_t n, std::int64_t k);

// The rows of the largest block that a power of k of an n x n matrix gives one thread.
std::uint32_t najvacsiBlok(std::uint32_t n, std::int64_t k);

// The k-th power (k >= 0) of an n x n matrix X into its result Y. `Matice` says how a class
// stores a power's work:
//   using Praca = ...;                               a matrix of some of X's rows
//   Praca praca(std::uint32_t riadkov);              a work matrix of that many rows
//   void nacitaj(Praca& B, const vlakna::Blok& b);   B = rows [b.od, b.od + b.pocet) of X
//   void nasob(const Praca& P, Praca& V);            V = P * X
//   void uloz(const Praca& B, const vlakna::Blok& b);  those rows of Y = B
//   void jednotkova();                               Y = the identity
// and rovnakeBity(const Praca&, const Praca&) by argument-dependent lookup. Every work matrix is
// made before any thread starts, so the threads only compute.
template <class Matice>
void umocni(Matice& matice, std::uint32_t n, std::int64_t k) {
  if (k == 0) return matice.jednotkova();
  using Praca = typename Matice::Praca;
  struct Trojica {
    Praca bezny;
    Praca volny;
    Praca kontrolny;
    Praca* vysledok;
  };
  const std::vector<vlakna::Blok> bloky = vlakna::rozdel(n, vlakienPre(n, k));
  std::vector<std::unique_ptr<Trojica>> trojice;
  for (const vlakna::Blok& blok : bloky) {
    trojice.push_back(std::unique_ptr<Trojica>(
        new Trojica{matice.praca(blok.pocet), matice.praca(blok.pocet), matice.praca(blok.pocet), nullptr}));
    matice.nacitaj(trojice.back()->bezny, blok);
  }
  const auto clen = [&matice, k](Trojica& t, auto hlasenie) {
    t.vysledok = postupnost::clen(&t.bezny, &t.volny, &t.kontrolny, k,
                                  [&matice](const Praca& P, Praca& V) { matice.nasob(P, V); }, hlasenie);
  };
  if (bloky.size() == 1) {
    Priebeh priebeh(k, cenaSucinu(n));
    clen(*trojice[0], [&priebeh](std::int64_t m) { priebeh.krok(m); });
  } else if (bloky.size() > 1) {
    std::vector<vlakna::Pokrok> pokroky(bloky.size());
    vlakna::spusti(bloky.size(), k, pokroky, [&](std::size_t i) {
      clen(*trojice[i], [&pokroky, i](std::int64_t m) { pokroky[i].m.store(m, std::memory_order_relaxed); });
      // Done, however early (a block whose rows repeat jumps to its term): the progress line then
      // follows the blocks still computing instead of the step where this one jumped.
      pokroky[i].m.store(k, std::memory_order_relaxed);
    });
  }
  for (std::size_t i = 0; i < bloky.size(); i++) matice.uloz(*trojice[i]->vysledok, bloky[i]);
}

}  // namespace mocnina
