#include "planovac.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "panelmi.h"
#include "vlakna/vlakna.h"

namespace vypocty {
namespace planovac {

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

namespace {

constexpr std::uint32_t SKUSKA_RIADKOV = jadra::RIADKOV_DLAZDIC;  // whole tiles of every candidate
constexpr std::uint32_t SKUSKA_CLENOV = jadra::VNUTORNY_BLOK;
constexpr std::uint32_t SKUSKA_STLPCOV = 64;

// Bit lengths of 32-bit sizes: 0 to 32.
constexpr std::uint32_t DLZOK = 33;
std::uint32_t dlzka(std::uint32_t x) {
  std::uint32_t bitov = 0;
  for (; x != 0; x >>= 1) bitov++;
  return bitov;
}

// What the run has planned, as the candidate + 1 (0: not yet), in fixed tables: planning allocates
// nothing, so the estimate of a run's memory holds with it.
std::mutex plany;
std::uint8_t kroky20[jadra::ROZMER20 + 1];
std::uint8_t suciny[DLZOK][DLZOK];
std::uint8_t komplexne[DLZOK][DLZOK];
static_assert(jadra::POCET_KANDIDATOV < 255, "a candidate + 1 fits the tables");

std::uint8_t& plan(Praca praca, std::uint32_t riadkov, std::uint32_t stlpcov) {
  if (praca == Praca::kroky20) return kroky20[std::min(riadkov, jadra::ROZMER20)];
  if (praca == Praca::sucinKomplexny) return komplexne[dlzka(riadkov)][dlzka(stlpcov)];
  return suciny[dlzka(riadkov)][dlzka(stlpcov)];
}

}  // namespace

Plan::Plan(Praca praca, const rozvrh::Rozdelenie& rozdelenie, std::uint32_t stlpcov, Casovanie casovanie_)
    : blokov(rozdelenie.bloky.size()), casovanie(casovanie_), vysledok(jadra::predvoleny()) {
  if (jadra::volba() || !rozdelenie.dlha) return;  // predvoleny() is the test's choice, or the preferred
  for (jadra::Kandidat v = 0; v < jadra::POCET_KANDIDATOV; v++)
    if (jadra::podporovany(v)) kandidati[pocet++] = v;
  if (pocet < 2) return;
  const std::lock_guard<std::mutex> zamok(plany);
  std::uint8_t& naplanovany = plan(praca, rozdelenie.bloky.front().pocet, stlpcov);
  if (naplanovany != 0) {
    vysledok = naplanovany - 1;
  } else {
    zapis = &naplanovany;
  }
}

// Each block starts timing when all have started, so that every round meets the load of the
// whole run (times taken while threads were still being started ran up to half as long). A
// candidate counts with the sum of its blocks' times: one block's time under that load moves by a
// fifth from one round to the next, and the slowest of fifteen picked the candidate whose round
// was unluckiest.
jadra::Kandidat Plan::kandidat(Skuska skus) {
  if (zapis == nullptr) return vysledok;
  const auto dokedy = std::chrono::steady_clock::now() + casovanie.cakanie;
  std::unique_lock<std::mutex> zamok(strazca);
  zacate++;
  zmena.notify_all();
  zmena.wait_until(zamok, dokedy, [&] { return zacate == blokov; });
  zamok.unlock();
  double sekund[jadra::POCET_KANDIDATOV];
  casy(
      pocet, [&](std::size_t i, std::uint32_t opakovani) { skus(kandidati[i], opakovani); }, sekund,
      casovanie.hodiny);
  zamok.lock();
  zluc(sekund);
  zmena.notify_all();
  const bool vsetky = zmena.wait_for(zamok, casovanie.cakanie, [&] { return zmerane == blokov; });
  return vsetky ? vysledok : jadra::predvoleny();
}

// One block's times, under the plan's lock; the last block's decide, for the rest of the run.
void Plan::zluc(const double* sekund) {
  for (std::size_t i = 0; i < pocet; i++) spolu[i] += sekund[i];
  if (++zmerane < blokov) return;
  vysledok = kandidati[vyber(spolu, pocet)];
  const std::lock_guard<std::mutex> zamok(plany);
  *zapis = static_cast<std::uint8_t>(vysledok + 1);
}

void skusSucin(const jadra::Sada& kernely, const double* const* a, Zbalenie& b, std::uint32_t r) {
  double vysledok[SKUSKA_RIADKOV][SKUSKA_STLPCOV];
  double* riadky[SKUSKA_RIADKOV];
  for (std::uint32_t i = 0; i < SKUSKA_RIADKOV; i++) riadky[i] = vysledok[i];
  const std::uint32_t stlpcov = std::min(b.zbalena().stlpce, SKUSKA_STLPCOV);
  zbalPreSkusku(b);
  panelmi::sucin(kernely, a, b.zbalena(), riadky, std::min(r, SKUSKA_RIADKOV), std::min(b.zbalena().vnutorny, SKUSKA_CLENOV), 0,
                stlpcov);
}

void zbalPreSkusku(Zbalenie& b) {
  const std::uint32_t stlpcov = std::min(b.zbalena().stlpce, SKUSKA_STLPCOV);
  for (std::uint32_t g = 0, po = 0; po < stlpcov; g++) po = b.skupina(g).po;
}

void skusSucinKomplexny(const jadra::Sada& kernely, const float* const* a, const float* const* b, std::uint32_t r,
                        std::uint32_t n) {
  float vysledok[SKUSKA_RIADKOV][2 * SKUSKA_STLPCOV];
  float* riadky[SKUSKA_RIADKOV];
  for (std::uint32_t i = 0; i < SKUSKA_RIADKOV; i++) riadky[i] = vysledok[i];
  panelmi::sucinKomplexny(kernely, a, b, riadky, std::min(r, SKUSKA_RIADKOV), std::min(n, jadra::VNUTORNY_BLOK_KOMPLEXNY),
                         std::min(n, SKUSKA_STLPCOV));
}

void zabudni() {
  const std::lock_guard<std::mutex> zamok(plany);
  std::memset(kroky20, 0, sizeof kroky20);
  std::memset(suciny, 0, sizeof suciny);
  std::memset(komplexne, 0, sizeof komplexne);
}

}  // namespace planovac
}  // namespace vypocty
