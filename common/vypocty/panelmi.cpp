#include "panelmi.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace vypocty::panelmi {
namespace {

using jadra::ZbalenaMatica;

// Row k of the packed panel that holds column j, from that column.
const double* riadokPanela(const ZbalenaMatica& p, std::uint32_t j, std::uint32_t k) {
  constexpr std::uint32_t PANEL = ZbalenaMatica::PANEL;
  return p.prvky + (std::size_t{j / PANEL} * p.vnutorny + k) * PANEL + j % PANEL;
}

// The part that the tiles of the panel at column j follow with: the next panel of this part of
// the inner dimension, or the first one of the next part; none after the last.
jadra::Nasledujuci nasledujuci(const jadra::TvarPanelov& t, const ZbalenaMatica& p, std::uint32_t j, std::uint32_t od,
                               std::uint32_t po, std::uint32_t k0, std::uint32_t k1, std::uint32_t vnutorny) {
  const auto zbalenych = [&](std::uint32_t od_) {
    return std::min(ZbalenaMatica::panelov(t.sirka), ZbalenaMatica::panelov(po - od_));
  };
  if (j + t.sirka < po) return {riadokPanela(p, j + t.sirka, k0), k1 - k0, zbalenych(j + t.sirka)};
  if (k1 < vnutorny) return {riadokPanela(p, od, k1), std::min(vnutorny, k1 + t.clenov) - k1, zbalenych(od)};
  return {nullptr, 0, 0};
}

// The candidate's shape for columns [od, po) of b: its wide panels from jadra::STLPCOV_PRE_SIROKE
// columns of b on, where few columns are wasted in the last panel, those of one packed panel for
// a group of one (many threads' groups at n = 300).
const jadra::TvarPanelov& tvar(const jadra::Sada& k, const ZbalenaMatica& b, std::uint32_t od, std::uint32_t po) {
  if (b.stlpce < jadra::STLPCOV_PRE_SIROKE) return k.panely;
  if (po - od <= ZbalenaMatica::PANEL) return k.jedenPanel;
  return k.siroke;
}

// A complex panel's row: `platnych` pairs from `riadok` apart into the planes, zeros past them to
// `sirka`. Four pairs at a time in two vectors of the baseline (a copy pair by pair took a tenth
// of a product of 100 x 100).
void rozdel(const float* riadok, float* re, float* im, std::uint32_t platnych, std::uint32_t sirka) {
  typedef float F4 __attribute__((vector_size(4 * sizeof(float))));
  std::uint32_t q = 0;
  for (; q + 4 <= platnych; q += 4) {
    F4 prve;
    F4 druhe;
    std::memcpy(&prve, riadok + 2 * q, sizeof prve);
    std::memcpy(&druhe, riadok + 2 * q + 4, sizeof druhe);
    const F4 r = __builtin_shufflevector(prve, druhe, 0, 2, 4, 6);
    const F4 m = __builtin_shufflevector(prve, druhe, 1, 3, 5, 7);
    std::memcpy(re + q, &r, sizeof r);
    std::memcpy(im + q, &m, sizeof m);
  }
  // The rest in zeros four at a time (a panel's width is a multiple of four), then its last pairs.
  const F4 nuly = {};
  for (std::uint32_t z = q; z < sirka; z += 4) {
    std::memcpy(re + z, &nuly, sizeof nuly);
    std::memcpy(im + z, &nuly, sizeof nuly);
  }
  for (; q < platnych; q++) {
    re[q] = riadok[2 * q];
    im[q] = riadok[2 * q + 1];
  }
}

}  // namespace

void sucin(const jadra::Sada& k, const double* const* a, const ZbalenaMatica& b, double* const* c,
           std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t od, std::uint32_t po) {
  if (vnutorny == 0) {
    for (std::uint32_t i = 0; i < riadky; i++) std::fill(c[i] + od, c[i] + po, 0.0);
    return;
  }
  const jadra::TvarPanelov& t = tvar(k, b, od, po);
  const std::size_t medzi = std::size_t{b.vnutorny} * ZbalenaMatica::PANEL;
  for (std::uint32_t k0 = 0; k0 < vnutorny; k0 += t.clenov) {
    const std::uint32_t k1 = std::min(vnutorny, k0 + t.clenov);
    for (std::uint32_t j = od; j < po; j += t.sirka) {
      const jadra::Nasledujuci dalsi = nasledujuci(t, b, j, od, po, k0, k1, vnutorny);
      // Past the last packed panel, the narrower panel's tiles.
      const bool cely = po - j > t.sirka - t.uzsia;
      const jadra::CastPanela cast{riadokPanela(b, j, k0), medzi, j, cely ? std::min(t.sirka, po - j) : po - j};
      (cely ? t.siroke : t.uzke)(a, cast, c, riadky, k0, k1, dalsi);
    }
  }
}

void sucinKomplexny(const jadra::Sada& k, const float* const* a, const float* const* b, float* const* c,
                    std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
  if (vnutorny == 0) {
    for (std::uint32_t i = 0; i < riadky; i++) std::fill(c[i], c[i] + 2 * std::size_t{stlpce}, 0.0f);
    return;
  }
  constexpr std::uint32_t CLENOV = jadra::VNUTORNY_BLOK_KOMPLEXNY;
  const std::uint32_t sirka = k.sirkaKomplexna;
  const std::uint32_t vyska = k.vyskaKomplexna;
  const std::uint32_t blokov = std::max(1u, riadky / jadra::RIADKOV_BLOKU);
  const std::uint32_t blok = ((riadky + blokov - 1) / blokov + vyska - 1) / vyska * vyska;
  float re[CLENOV * jadra::NAJVIAC_KOMPLEXNYCH];
  float im[CLENOV * jadra::NAJVIAC_KOMPLEXNYCH];
  jadra::PanelKomplexny panel{re, im, 0, 0};
  for (std::uint32_t k0 = 0; k0 < vnutorny; k0 += CLENOV) {
    const std::uint32_t k1 = std::min(vnutorny, k0 + CLENOV);
    for (std::uint32_t i0 = 0; i0 < riadky; i0 += blok) {
      const std::uint32_t i1 = std::min(riadky, i0 + blok);
      for (panel.j = 0; panel.j < stlpce; panel.j += sirka) {
        panel.platnych = std::min(sirka, stlpce - panel.j);
        // The panel's part apart into its planes, zeros past the result's columns.
        for (std::uint32_t t = k0; t < k1; t++)
          rozdel(b[t] + 2 * std::size_t{panel.j}, re + std::size_t{t - k0} * sirka, im + std::size_t{t - k0} * sirka,
                 panel.platnych, sirka);
        k.komplexne(a, panel, c, i0, i1, k0, k1);
      }
    }
  }
}

}  // namespace vypocty::panelmi
