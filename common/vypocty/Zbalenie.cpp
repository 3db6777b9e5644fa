#include "Zbalenie.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "nasycene/nasycene.h"

namespace vypocty {
namespace {

using jadra::ZbalenaMatica;

// A panel's rows start on a cache line: a vector of a row never straddles two.
constexpr std::size_t ZAROVNANIE = 64;
constexpr std::size_t NAVYSE = ZAROVNANIE / sizeof(double);

std::size_t prvkov(std::uint32_t vnutorny, std::uint32_t stlpce) {
  return std::size_t{ZbalenaMatica::panelov(stlpce)} * vnutorny * ZbalenaMatica::PANEL;
}

}  // namespace

Zbalenie::Zbalenie(const double* const* b_, std::uint32_t vnutorny, std::uint32_t stlpce, std::uint32_t panelov)
    : b(b_),
      panelovSkupiny(panelov),
      pocetSkupin((ZbalenaMatica::panelov(stlpce) + panelov - 1) / panelov),
      pamat(sklad::vezmi(prvkov(vnutorny, stlpce) + NAVYSE)),
      prvky(pamat.get() + (ZAROVNANIE - reinterpret_cast<std::uintptr_t>(pamat.get()) % ZAROVNANIE) % ZAROVNANIE /
                              sizeof(double)),
      z{prvky, vnutorny, stlpce},
      skupiny(new StavSkupiny[pocetSkupin]) {}

Zbalenie::Stlpce Zbalenie::skupina(std::uint32_t g) {
  StavSkupiny& skupina = skupiny[g];
  if (skupina.zbalenych.load(std::memory_order_acquire) < pruhov()) {
    for (std::uint32_t u; (u = skupina.dalsia.fetch_add(1, std::memory_order_relaxed)) < pruhov();) {
      const std::uint32_t od = u * RIADKOV_PRUHU;
      zbal(g, od, od + std::min(RIADKOV_PRUHU, z.vnutorny - od));
      skupina.zbalenych.fetch_add(1, std::memory_order_release);
    }
    // Another thread's part takes about as long as this thread's: a short wait.
    while (skupina.zbalenych.load(std::memory_order_acquire) < pruhov()) std::this_thread::yield();
  }
  const std::uint32_t od = g * panelovSkupiny * ZbalenaMatica::PANEL;
  return {od, std::min(z.stlpce, od + panelovSkupiny * ZbalenaMatica::PANEL)};
}

std::uint32_t Zbalenie::zaciatok() {
  return pocetSkupin == 0 ? 0 : dalsi.fetch_add(1, std::memory_order_relaxed) % pocetSkupin;
}

// Rows [od, po) of group g, row by row of b, each row's part of the group a contiguous read: whole
// panels in copies of a constant size, and the last one zeroed whole and then copied, one call a
// row (a copy and a fill of variable sizes, two calls, took as long as the product of 20 x 20
// itself).
void Zbalenie::zbal(std::uint32_t g, std::uint32_t od, std::uint32_t po) {
  constexpr std::uint32_t PANEL = ZbalenaMatica::PANEL;
  const std::uint32_t prvy = g * panelovSkupiny;
  const std::uint32_t posledny = std::min(ZbalenaMatica::panelov(z.stlpce), prvy + panelovSkupiny);
  const std::uint32_t celych = std::min(posledny, z.stlpce / PANEL);
  const std::size_t medziPanelmi = std::size_t{z.vnutorny} * PANEL;
  for (std::uint32_t k = od; k < po; k++) {
    double* riadok = prvky + (std::size_t{prvy} * z.vnutorny + k) * PANEL;
    for (std::uint32_t p = prvy; p < celych; p++, riadok += medziPanelmi)
      std::memcpy(riadok, b[k] + p * PANEL, PANEL * sizeof(double));
    if (celych < posledny) {
      const std::uint32_t platnych = z.stlpce - celych * PANEL;
      std::memset(riadok, 0, PANEL * sizeof(double));
      std::memcpy(riadok, b[k] + celych * PANEL, platnych * sizeof(double));
    }
  }
}

// The elements with room to align them.
std::uint64_t Zbalenie::bajtySkladu(std::uint32_t vnutorny, std::uint32_t stlpce) {
  using nasycene::krat;
  using nasycene::plus;
  return plus(krat(plus(krat(krat(ZbalenaMatica::panelov(stlpce), vnutorny), ZbalenaMatica::PANEL), NAVYSE), sizeof(double)),
              nasycene::REZIA);
}

// Those, and a group's state for every panel (groups of one panel).
std::uint64_t Zbalenie::bajty(std::uint32_t vnutorny, std::uint32_t stlpce) {
  using nasycene::krat;
  using nasycene::plus;
  return plus(plus(bajtySkladu(vnutorny, stlpce), krat(ZbalenaMatica::panelov(stlpce), sizeof(StavSkupiny))), nasycene::REZIA);
}

std::uint32_t panelovSkupiny(std::uint32_t stlpce, std::uint32_t skupin) {
  const std::uint32_t panelov = ZbalenaMatica::panelov(stlpce);
  return std::clamp((panelov + skupin - 1) / std::max(skupin, 1u), 1u, NAJVIAC_PANELOV);
}

}  // namespace vypocty
