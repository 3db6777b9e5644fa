/*
 * Doubles a repeat count on candidate 0 until one run is long enough to time, times every
 * candidate with that same count, and leaves the choice to `vyber`, which sees only the durations.
 */
#include "meranie.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace meranie {

namespace {

using Hodiny = std::chrono::steady_clock;

constexpr auto DOSTATOCNE = std::chrono::microseconds(100);
// Ends the doubling even when the work is too short to reach DOSTATOCNE.
constexpr std::uint32_t NAJVIAC_OPAKOVANI = std::uint32_t{1} << 20;
constexpr int KOL = 3;

Hodiny::duration trvanie(const std::function<void(std::size_t, std::uint32_t)>& spusti, std::size_t i,
                         std::uint32_t opakovani) {
  const Hodiny::time_point zaciatok = Hodiny::now();
  spusti(i, opakovani);
  return Hodiny::now() - zaciatok;
}

}  // namespace

std::size_t najrychlejsi(std::size_t kandidatov, const std::function<void(std::size_t, std::uint32_t)>& spusti) {
  // Nothing to compare, so `spusti` is not called; 0 also comes back for no candidates.
  if (kandidatov < 2) return 0;
  std::uint32_t opakovani = 1;
  while (opakovani < NAJVIAC_OPAKOVANI && trvanie(spusti, 0, opakovani) < DOSTATOCNE) opakovani *= 2;
  std::vector<Hodiny::duration> najlepsie(kandidatov, Hodiny::duration::max());
  // Rounds are the outer loop so that a slow spell is spread over the candidates.
  for (int kolo = 0; kolo < KOL; kolo++)
    for (std::size_t i = 0; i < kandidatov; i++) najlepsie[i] = std::min(najlepsie[i], trvanie(spusti, i, opakovani));
  return vyber(najlepsie);
}

std::size_t vyber(const std::vector<Hodiny::duration>& casy) {
  if (casy.empty()) return 0;
  const Hodiny::duration najlepsi = *std::min_element(casy.begin(), casy.end());
  // Fractional ticks: a fastest time of 30 gives 31.5, so 31 passes and 32 does not.
  const auto hranica = std::chrono::duration<double, Hodiny::period>(najlepsi) * (1 + REZERVA);
  // No bounds check is needed: times are not negative, so the fastest one is within the limit and
  // stops the loop.
  std::size_t i = 0;
  while (casy[i] > hranica) i++;
  return i;
}

}  // namespace meranie
