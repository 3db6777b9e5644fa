/*
 * Weighs a work's multiply-adds against one replaceable threshold, which settles both how many
 * threads share its rows and whether it counts as long.
 */
#include "rozvrh.h"

#include <utility>

#include "nasycene/nasycene.h"

namespace vypocty::rozvrh {
namespace {

std::uint64_t prahDlhej = PRAH;

bool dlha(std::uint64_t cena) { return cena >= prahDlhej; }

unsigned vlakienAk(bool naVlaknach, std::uint32_t riadkov) { return naVlaknach ? vlakna::pocet(riadkov) : 1; }

}  // namespace

std::uint64_t cenaSucinu(std::uint32_t r, std::uint32_t v, std::uint32_t s) {
  return nasycene::krat(nasycene::krat(r, v), s);
}

unsigned vlakien(std::uint64_t cena, std::uint32_t riadkov) { return vlakienAk(dlha(cena), riadkov); }

Rozdelenie pre(std::uint64_t cena, std::uint32_t riadkov) {
  return {vlakna::rozdel(riadkov, vlakien(cena, riadkov)), dlha(cena)};
}

Rozdelenie preSucin(std::uint64_t cena, std::uint32_t riadkov) {
  // With the threshold at PRAH, 120 << 20, threads come in from 15 << 20 multiply-adds: n = 251
  // gives 15813251 and passes, 250 does not.
  return {vlakna::rozdel(riadkov, vlakienAk(cena >= prahDlhej / DIEL_PRE_SUCIN, riadkov)), dlha(cena)};
}

std::uint64_t zamenPrah(std::uint64_t prah) { return std::exchange(prahDlhej, prah); }

}  // namespace vypocty::rozvrh
