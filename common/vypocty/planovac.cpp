#include "planovac.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "jadra/Sada.h"
#include "meranie.h"
#include "vlakna/vlakna.h"

namespace vypocty {
namespace planovac {

namespace {

constexpr std::uint32_t SKUSKA_RIADKOV = 12;  // 4, 6 and 12 rows: every candidate's tiles
constexpr std::uint32_t SKUSKA_CLENOV = jadra::VNUTORNY_BLOK;
constexpr std::uint32_t SKUSKA_STLPCOV = 64;
constexpr auto CAKANIE_NA_VSETKY = std::chrono::milliseconds(5);

// Bit lengths of 32-bit sizes: 0 to 32.
constexpr std::uint32_t DLZOK = 33;
std::uint32_t dlzka(std::uint32_t x) {
  std::uint32_t bitov = 0;
  for (; x != 0; x >>= 1) bitov++;
  return bitov;
}

// What was planned, as the variant + 1 (0: not yet), in fixed tables: planning allocates nothing
// beyond the threads of its trials, which the run's own threads then reuse in the estimate.
std::mutex strazca;
std::uint8_t kroky20[21];
std::uint8_t suciny[DLZOK][DLZOK];
static_assert(jadra::POCET_VARIANTOV < 255, "a variant + 1 fits the tables");

std::uint8_t& plan(Praca praca, std::uint32_t riadkov, std::uint32_t stlpcov) {
  if (praca == Praca::kroky20) return kroky20[std::min(riadkov, 20u)];
  return suciny[dlzka(riadkov)][dlzka(stlpcov)];
}

// Every block's thread times every candidate at once, each starting when all have started (or
// after a few milliseconds, where the system ran a block on the calling thread), so that every
// round meets the load of the whole run: times taken while threads were still being started ran
// up to half as long. A candidate counts with the sum of its blocks' times: one block's time under
// that load moves by a fifth from one round to the next, and the slowest of fifteen picked the
// candidate whose round was unluckiest.
jadra::Variant zmeraj(const jadra::Variant* kandidati, std::size_t pocet, std::size_t blokov, Skuska skus) {
  double spolu[jadra::POCET_VARIANTOV] = {};
  std::mutex zlucenie;
  std::atomic<std::size_t> zacate{0};
  vlakna::spusti(blokov, [&](std::size_t b) {
    zacate.fetch_add(1);
    const auto dokedy = std::chrono::steady_clock::now() + CAKANIE_NA_VSETKY;
    while (zacate.load() < blokov && std::chrono::steady_clock::now() < dokedy) std::this_thread::yield();
    double sekund[jadra::POCET_VARIANTOV];
    meranie::casy(
        pocet, [&](std::size_t i, std::uint32_t opakovani) { skus(kandidati[i], b, opakovani); }, sekund);
    const std::lock_guard<std::mutex> zamok(zlucenie);
    for (std::size_t i = 0; i < pocet; i++) spolu[i] += sekund[i];
  });
  return kandidati[meranie::vyber(spolu, pocet)];
}

}  // namespace

jadra::Variant zvol(Praca praca, std::uint32_t riadkov, std::uint32_t stlpcov, std::size_t blokov, Skuska skus) {
  if (const jadra::Volba test = jadra::volba()) return *test;
  jadra::Variant kandidati[jadra::POCET_VARIANTOV];
  std::size_t pocet = 0;
  for (jadra::Variant v = 0; v < jadra::POCET_VARIANTOV; v++)
    if (jadra::podporovany(v)) kandidati[pocet++] = v;
  if (pocet < 2) return jadra::zvoleny();
  const std::lock_guard<std::mutex> zamok(strazca);
  std::uint8_t& zvoleny = plan(praca, riadkov, stlpcov);
  if (zvoleny == 0) zvoleny = static_cast<std::uint8_t>(zmeraj(kandidati, pocet, blokov, skus) + 1);
  return zvoleny - 1;
}

void skusSucin(const jadra::Sada& kernely, const double* const* a, const double* const* b, double* const* c,
               std::uint32_t r, std::uint32_t v, std::uint32_t s) {
  kernely.sucin(a, b, c, std::min(r, SKUSKA_RIADKOV), std::min(v, SKUSKA_CLENOV), std::min(s, SKUSKA_STLPCOV));
}

void zabudni() {
  const std::lock_guard<std::mutex> zamok(strazca);
  std::memset(kroky20, 0, sizeof kroky20);
  std::memset(suciny, 0, sizeof suciny);
}

}  // namespace planovac
}  // namespace vypocty
