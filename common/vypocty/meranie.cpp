#include "meranie.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace meranie {

namespace {

using Hodiny = std::chrono::steady_clock;

constexpr auto DOSTATOCNE = std::chrono::microseconds(40);
constexpr std::uint32_t NAJVIAC_OPAKOVANI = std::uint32_t{1} << 20;
constexpr int KOL = 3;

Hodiny::duration trvanie(Odkaz<void(std::size_t, std::uint32_t)> spusti, std::size_t i, std::uint32_t opakovani) {
  const Hodiny::time_point zaciatok = Hodiny::now();
  spusti(i, opakovani);
  return Hodiny::now() - zaciatok;
}

}  // namespace

void casy(std::size_t kandidatov, Odkaz<void(std::size_t, std::uint32_t)> spusti, double* sekund) {
  std::uint32_t opakovani = 1;
  while (opakovani < NAJVIAC_OPAKOVANI && trvanie(spusti, 0, opakovani) < DOSTATOCNE) opakovani *= 2;
  for (std::size_t i = 0; i < kandidatov; i++) sekund[i] = HUGE_VAL;
  for (int kolo = 0; kolo < KOL; kolo++)
    for (std::size_t i = 0; i < kandidatov; i++) {
      const std::chrono::duration<double> cas = trvanie(spusti, i, opakovani);
      sekund[i] = std::min(sekund[i], cas.count() / opakovani);
    }
}

std::size_t vyber(const double* sekund, std::size_t kandidatov) {
  if (kandidatov == 0) return 0;
  const double hranica = *std::min_element(sekund, sekund + kandidatov) * (1 + REZERVA);
  std::size_t i = 0;
  while (sekund[i] > hranica) i++;
  return i;
}

}  // namespace meranie
