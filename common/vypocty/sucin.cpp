#include "sucin.h"

#include <algorithm>
#include <atomic>

#include "panelmi.h"
#include "planovac.h"
#include "rozvrh.h"
#include "nasycene/nasycene.h"
#include "vlakna/vlakna.h"

namespace vypocty {
namespace {

// Rows in blocks of nearly equal height, about jadra::RIADKOV_BLOKU, a multiple of every
// candidate's tile (jadra::RIADKOV_DLAZDIC): a short last block would read the right operand again
// for a few rows.
struct Bloky {
  std::uint32_t vyska;
  std::uint32_t pocet;
};

Bloky blokyRiadkov(std::uint32_t r) {
  constexpr std::uint32_t DLAZDICE = jadra::RIADKOV_DLAZDIC;
  const std::uint32_t blokov = std::max(1u, r / jadra::RIADKOV_BLOKU);
  const std::uint32_t vyska = ((r + blokov - 1) / blokov + DLAZDICE - 1) / DLAZDICE * DLAZDICE;
  return {vyska, (r + vyska - 1) / vyska};
}

// Parts of a product for every thread to take about this many: a part left to a slow core is
// then an eighth of a thread's share.
constexpr std::uint32_t CASTI_NA_VLAKNO = 8;

// The order in which the threads take the parts: by the rows' blocks, each block's groups side by
// side, or by groups, each group's blocks side by side, whichever reads less from memory. By
// blocks, the threads share a block of the left operand and read all of the packed one for every
// block; by groups, they share a group of the packed one and read all of the left operand for
// every group.
struct Poradie {
  std::uint32_t blokov;
  std::uint32_t skupin;
  bool poSkupinach;

  Poradie(const Bloky& riadky, std::uint32_t skupin_, std::uint32_t r, std::uint32_t v, std::uint32_t s)
      : blokov(riadky.pocet), skupin(skupin_) {
    const double lavy = static_cast<double>(r) * v;
    const double pravy = static_cast<double>(v) * s;
    poSkupinach = skupin * lavy + pravy < blokov * pravy + lavy;
  }
  std::size_t casti() const { return std::size_t{blokov} * skupin; }
  std::uint32_t blok(std::size_t u) const { return static_cast<std::uint32_t>(poSkupinach ? u % blokov : u / skupin); }
  std::uint32_t skupina(std::size_t u) const {
    return static_cast<std::uint32_t>(poSkupinach ? u / blokov : u % skupin);
  }
};

}  // namespace

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t r, std::uint32_t v,
           std::uint32_t s) {
  const rozvrh::Rozdelenie rozdelenie = rozvrh::preSucin(rozvrh::cenaSucinu(r, v, s), r);
  const std::vector<vlakna::Usek>& bloky = rozdelenie.bloky;
  if (bloky.empty()) return;  // no rows
  const Bloky riadky = blokyRiadkov(r);
  const auto vlakien = static_cast<std::uint32_t>(bloky.size());
  Zbalenie zbalenie(b, v, s, panelovSkupiny(s, (CASTI_NA_VLAKNO * vlakien + riadky.pocet - 1) / riadky.pocet));
  const Poradie poradie(riadky, zbalenie.skupin(), r, v, s);
  std::atomic<std::size_t> dalsia{0};
  planovac::Plan plan(planovac::Praca::sucin, rozdelenie, s);
  vlakna::spusti(bloky.size(), [&](std::size_t t) {
    const vlakna::Usek& blok = bloky[t];
    planovac::zbalPreSkusku(zbalenie);
    const jadra::Sada& kernely =
        plan.kernely([&](const jadra::Sada& sada) { planovac::skusSucin(sada, a + blok.od, zbalenie, blok.pocet); });
    for (std::size_t u; (u = dalsia.fetch_add(1, std::memory_order_relaxed)) < poradie.casti();) {
      const std::uint32_t i = poradie.blok(u) * riadky.vyska;
      const Zbalenie::Stlpce stlpce = zbalenie.skupina(poradie.skupina(u));
      panelmi::sucin(kernely, a + i, zbalenie.zbalena(), c + i, std::min(riadky.vyska, r - i), v, stlpce.od, stlpce.po);
    }
  });
}

void sucinRiadkov(const jadra::Sada& kernely, const double* const* a, Zbalenie& b, double* const* c,
                  std::uint32_t r) {
  const Bloky riadky = blokyRiadkov(r);
  const jadra::ZbalenaMatica& z = b.zbalena();
  const Poradie poradie(riadky, b.skupin(), r, z.vnutorny, z.stlpce);
  const std::uint32_t prva = b.zaciatok();
  for (std::size_t u = 0; u < poradie.casti(); u++) {
    const std::uint32_t i = poradie.blok(u) * riadky.vyska;
    const Zbalenie::Stlpce stlpce = b.skupina((prva + poradie.skupina(u)) % b.skupin());
    panelmi::sucin(kernely, a + i, z, c + i, std::min(riadky.vyska, r - i), z.vnutorny, stlpce.od, stlpce.po);
  }
}

std::uint64_t pamatSucinu(std::uint32_t r, std::uint32_t v, std::uint32_t s) {
  return nasycene::plus(vlakna::pamat(r), Zbalenie::bajty(v, s));
}

std::uint64_t pamatPoSucine(std::uint32_t v, std::uint32_t s) { return Zbalenie::bajtySkladu(v, s); }

// A complex term is four multiply-adds' work for the threads' threshold.
void sucinKomplexny(const float* const* a, const float* const* b, float* const* c, std::uint32_t n) {
  const rozvrh::Rozdelenie rozdelenie = rozvrh::pre(nasycene::krat(4, rozvrh::cenaSucinu(n, n, n)), n);
  const std::vector<vlakna::Usek>& bloky = rozdelenie.bloky;
  if (bloky.empty()) return;  // no rows
  planovac::Plan plan(planovac::Praca::sucinKomplexny, rozdelenie, n);
  vlakna::spusti(bloky.size(), [&](std::size_t t) {
    const vlakna::Usek& blok = bloky[t];
    const jadra::Sada& kernely = plan.kernely(
        [&](const jadra::Sada& sada) { planovac::skusSucinKomplexny(sada, a + blok.od, b, blok.pocet, n); });
    panelmi::sucinKomplexny(kernely, a + blok.od, b, c + blok.od, blok.pocet, n, n);
  });
}

// The three lists of row pointers and the threads.
std::uint64_t pamatSucinuKomplexneho(std::uint32_t n) {
  return nasycene::plus(nasycene::krat(3, nasycene::plus(nasycene::krat(n, sizeof(float*)), nasycene::REZIA)),
                        vlakna::pamat(n));
}

}  // namespace vypocty
