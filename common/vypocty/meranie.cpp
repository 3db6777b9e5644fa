#include "meranie.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vypocty::meranie {

namespace {

constexpr double DOSTATOCNE = 40e-6;
constexpr std::uint32_t NAJVIAC_OPAKOVANI = std::uint32_t{1} << 20;
constexpr int KOL = 3;
// After the first round, a candidate this many times as slow as the fastest is not timed again:
// no round of the others moves by that much, and the slowest candidates took most of a plan's
// time (with AVX-512, the baseline's trial of a 5-row step takes 3.7 times the widest's).
constexpr double VYRADENY = 2.0;

double trvanie(vlakna::Odkaz<void(std::size_t, std::uint32_t)> spusti, std::size_t i, std::uint32_t opakovani,
               Hodiny hodiny) {
  const double zaciatok = hodiny();
  spusti(i, opakovani);
  return hodiny() - zaciatok;
}

}  // namespace

double skutocne() {
  const std::chrono::duration<double> od = std::chrono::steady_clock::now().time_since_epoch();
  return od.count();
}

void casy(std::size_t kandidatov, vlakna::Odkaz<void(std::size_t, std::uint32_t)> spusti, double* sekund, Hodiny hodiny) {
  if (kandidatov == 0) return;
  std::uint32_t opakovani = 1;
  while (opakovani < NAJVIAC_OPAKOVANI && trvanie(spusti, 0, opakovani, hodiny) < DOSTATOCNE) opakovani *= 2;
  for (std::size_t i = 0; i < kandidatov; i++) sekund[i] = HUGE_VAL;
  for (int kolo = 0; kolo < KOL; kolo++) {
    const double hranica = VYRADENY * *std::min_element(sekund, sekund + kandidatov);
    for (std::size_t i = 0; i < kandidatov; i++)
      if (sekund[i] <= hranica) sekund[i] = std::min(sekund[i], trvanie(spusti, i, opakovani, hodiny) / opakovani);
  }
}

std::size_t vyber(const double* sekund, std::size_t kandidatov) {
  if (kandidatov == 0) return 0;
  const double hranica = *std::min_element(sekund, sekund + kandidatov) * (1 + REZERVA);
  std::size_t i = 0;
  while (sekund[i] > hranica) i++;
  return i;
}

}  // namespace vypocty::meranie
