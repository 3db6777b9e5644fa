// The k-th power of a matrix as the programs define it: x_1 = X and x_(m+1) = x_m * X, each product
// rounded as written. The sequence is deterministic, so once a term equals an earlier one bit for
// bit, every later term repeats with that period; Brent's cycle search finds that with one extra
// matrix and lets the power jump to its k-th term instead of multiplying k - 1 times.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Priebeh.h"
#include "vlakna.h"

namespace postupnost {

// `bezny` holds x_1; `volny` and `kontrolny` are work matrices of the same size. Returns the one of
// the three that holds x_k. `nasob(x, y)` sets y to x * X; the matrix type provides assignment and
// `rovnakeBity`, the bit-for-bit comparison. `hlasenie(m)` is told each step m reached.
template <class M, class Nasob, class Hlasenie>
M* clenPostupnosti(M* bezny, M* volny, M* kontrolny, std::int64_t k, Nasob nasob, Hlasenie hlasenie) {
  *kontrolny = *bezny;
  std::int64_t mocnina = 1;
  std::int64_t dlzka = 0;  // steps since the checkpoint `kontrolny` was taken
  for (std::int64_t m = 2; m <= k; m++) {
    nasob(*bezny, *volny);
    std::swap(bezny, volny);
    hlasenie(m);
    dlzka++;
    if (rovnakeBity(*bezny, *kontrolny)) {
      // x_m repeats every `dlzka` steps from here on: x_k is the same as x_(m + (k - m) mod dlzka).
      for (std::int64_t zvysok = (k - m) % dlzka; zvysok > 0; zvysok--) {
        nasob(*bezny, *volny);
        std::swap(bezny, volny);
      }
      return bezny;
    }
    if (dlzka == mocnina) {
      *kontrolny = *bezny;
      mocnina *= 2;
      dlzka = 0;
    }
  }
  return bezny;
}

// The same on one thread, with the progress line; a product costs about `cenaSucinu` multiply-adds.
template <class M, class Nasob>
M* clenPostupnosti(M* bezny, M* volny, M* kontrolny, std::int64_t k, std::uint64_t cenaSucinu, Nasob nasob) {
  Priebeh priebeh(k, cenaSucinu);
  return clenPostupnosti(bezny, volny, kontrolny, k, nasob, [&priebeh](std::int64_t m) { priebeh.krok(m); });
}

// x_k by blocks of rows on `vlakien` threads (see vlakna.h); each block runs its own cycle search.
// `vytvor(blok, zRiadkovX)` makes a matrix of the block's size, holding the block's rows of X when
// asked to; `nasob(p, v)` sets v = p * X; `uloz(blok, m)` puts a block's rows of x_k in the result.
// Every matrix is made before any thread starts, so the threads only compute.
template <class M, class Vytvor, class Nasob, class Uloz>
void poBlokoch(std::uint32_t riadky, unsigned vlakien, std::int64_t k, Vytvor vytvor, Nasob nasob, Uloz uloz) {
  struct Trojica {
    M bezny;
    M volny;
    M kontrolny;
    M* vysledok;
  };
  const std::vector<vlakna::Blok> bloky = vlakna::rozdel(riadky, vlakien);
  std::vector<std::unique_ptr<Trojica>> trojice;
  for (const vlakna::Blok& blok : bloky)
    trojice.push_back(std::unique_ptr<Trojica>(new Trojica{vytvor(blok, true), vytvor(blok, false), vytvor(blok, false), nullptr}));
  std::vector<vlakna::Krok> hotove(bloky.size());
  vlakna::spusti(bloky.size(), k, hotove, [&](std::size_t i) {
    Trojica& t = *trojice[i];
    t.vysledok = clenPostupnosti(&t.bezny, &t.volny, &t.kontrolny, k, nasob,
                                 [&hotove, i](std::int64_t m) { hotove[i].m.store(m, std::memory_order_relaxed); });
    // Done, however early (a block whose rows repeat jumps to its term): the progress line then
    // follows the blocks still computing instead of the step where this one jumped.
    hotove[i].m.store(k, std::memory_order_relaxed);
  });
  for (std::size_t i = 0; i < bloky.size(); i++) uloz(bloky[i], *trojice[i]->vysledok);
}

}  // namespace postupnost
