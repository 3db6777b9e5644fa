// Which work is long: the products and powers that run on threads, and those that plan their
// kernel first (planovac.h). Short work keeps the one thread the program has, since starting
// threads or timing kernels would take longer than the work.
#pragma once

#include <cstdint>
#include <vector>

#include "vlakna/vlakna.h"

namespace vypocty::rozvrh {

// Multiply-adds from which a power or a product is long work: about 50 ms of arithmetic.
constexpr std::uint64_t PRAH = std::uint64_t{120} << 20;

// A real product runs on threads from an eighth of that threshold on (about a third of a
// millisecond of its kernel's work; n = 251 for n x n): the threads are kept from one computation
// to the next and take its parts as each is free, so it gains where a power, which starts its
// threads for one long run, would not. Below PRAH it runs the preferred kernel unplanned.
constexpr unsigned DIEL_PRE_SUCIN = 8;

// The multiply-adds of an r x v times v x s product, saturated at UINT64_MAX.
std::uint64_t cenaSucinu(std::uint32_t r, std::uint32_t v, std::uint32_t s);

// How `cena` multiply-adds over `riadkov` rows run: in runs of rows, one a thread, and whether
// they are long work, which also plans its kernel first.
struct Rozdelenie {
  std::vector<vlakna::Usek> bloky;
  bool dlha;
};
Rozdelenie pre(std::uint64_t cena, std::uint32_t riadkov);

// The same for a real product, on threads from PRAH / DIEL_PRE_SUCIN on.
Rozdelenie preSucin(std::uint64_t cena, std::uint32_t riadkov);

// The threads of `cena` multiply-adds' worth of work over `riadkov` rows: one below PRAH.
unsigned vlakien(std::uint64_t cena, std::uint32_t riadkov);

// Tests set the threshold (0: all work is long); returns the one it replaced.
std::uint64_t zamenPrah(std::uint64_t prah);

}  // namespace vypocty::rozvrh
