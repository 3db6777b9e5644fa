// korvalo's products on doubles, a by its row pointers times b packed (ZbalenaMatica.h), written once
// over the vector types; included by Kernely.h inside a candidate's namespace. Every element is
// computed as the straightforward loop computes it: the sum starts at +0.0 and adds its terms in
// ascending k, one rounded product and one rounded sum at a time.
#pragma once

namespace panely {

using namespace vektory;

// The product in parts: the inner dimension in parts of VNUTORNY taken in ascending order and the
// columns in panels of VEKTOROV vectors, each a part of one or two packed panels (ZbalenaMatica.h) that
// stays in the first-level cache while the rows run past it; the caller gives rows few enough for
// their part of the left operand to stay in the second-level cache. A tile of VYSKA rows of a
// panel keeps its VEKTOROV VYSKA sums in registers (the rest in tiles of 4, 2 and 1); between the
// parts of the inner dimension a sum waits in the result, a double stored and loaded unchanged.
template <class Vec, std::uint32_t VEKTOROV_ = 2>
struct Panel {
  static constexpr std::uint32_t VEKTOROV = VEKTOROV_;
  static constexpr std::uint32_t PRUHY = sizeof(Vec) / sizeof(double);
  static constexpr std::uint32_t SIRKA = VEKTOROV * PRUHY;
  // Vectors of a packed panel's row, and packed panels under one panel of the kernel.
  static constexpr std::uint32_t V_ZBALENOM = jadra::ZbalenaMatica::PANEL / PRUHY;
  static constexpr std::uint32_t ZBALENYCH = VEKTOROV < V_ZBALENOM ? 1 : VEKTOROV / V_ZBALENOM;
  static_assert(jadra::ZbalenaMatica::PANEL % SIRKA == 0 || SIRKA % jadra::ZbalenaMatica::PANEL == 0,
                "a panel of the kernel is a part of a packed panel or whole ones");
  const double* prvky;       // its row k0 of the part, the next ones ZbalenaMatica::PANEL doubles apart
  std::size_t medziPanelmi;  // doubles from one packed panel to the next
  std::uint32_t j;           // its first column
  std::uint32_t platnych;    // columns of the result in it: SIRKA, or fewer in the last panel
};

// The sums of one row of a tile, from the result or into it; the last panel goes through a
// buffer as wide as the panel, since the result has fewer columns there.
template <class Vec, std::uint32_t VEKTOROV>
MATICE_VNORENE void nahrajSumy(Vec (&s)[VEKTOROV], const double* riadok, std::uint32_t platnych) {
  constexpr std::uint32_t PRUHY = sizeof(Vec) / sizeof(double);
  double sirsi[VEKTOROV * PRUHY] = {};
  const double* z = riadok;
  if (platnych < VEKTOROV * PRUHY) {
    std::memcpy(sirsi, riadok, platnych * sizeof(double));
    z = sirsi;
  }
  for (std::uint32_t q = 0; q < VEKTOROV; q++) nahraj(s[q], z + q * PRUHY);
}

template <class Vec, std::uint32_t VEKTOROV>
MATICE_VNORENE void ulozSumy(double* riadok, const Vec (&s)[VEKTOROV], std::uint32_t platnych) {
  constexpr std::uint32_t PRUHY = sizeof(Vec) / sizeof(double);
  if (platnych == VEKTOROV * PRUHY) {
    for (std::uint32_t q = 0; q < VEKTOROV; q++) uloz(riadok + q * PRUHY, s[q]);
    return;
  }
  double sirsi[VEKTOROV * PRUHY];
  for (std::uint32_t q = 0; q < VEKTOROV; q++) uloz(sirsi + q * PRUHY, s[q]);
  std::memcpy(riadok, sirsi, platnych * sizeof(double));
}

// Rows i .. i + VYSKA - 1 of a panel over the part k0 .. k1 - 1 of the inner dimension.
template <class Vec, std::uint32_t VYSKA, class P>
MATICE_VNORENE void dlazdica(const double* const* l, const P& b, double* const* v, std::uint32_t i, std::uint32_t k0,
                             std::uint32_t k1) {
  constexpr std::uint32_t VEKTOROV = P::VEKTOROV;
  constexpr std::uint32_t V_ZBALENOM = P::V_ZBALENOM;
  Vec s[VYSKA][VEKTOROV];
  for (std::uint32_t r = 0; r < VYSKA; r++) {
    if (k0 == 0) {
      for (Vec& x : s[r]) x = Vec{};
    } else {
      nahrajSumy(s[r], v[i + r] + b.j, b.platnych);
    }
  }
  const double* riadky[P::ZBALENYCH];
  for (std::uint32_t z = 0; z < P::ZBALENYCH; z++) riadky[z] = b.prvky + z * b.medziPanelmi;
#pragma GCC unroll 4
  for (std::uint32_t k = k0; k < k1; k++) {
    Vec bk[VEKTOROV];
    for (std::uint32_t q = 0; q < VEKTOROV; q++) nahraj(bk[q], riadky[q / V_ZBALENOM] + q % V_ZBALENOM * P::PRUHY);
    for (const double*& r : riadky) r += jadra::ZbalenaMatica::PANEL;
    // A vector times an element read from memory: one broadcast load, where a vector built from
    // the element took a shuffle more on the arithmetic's pipes.
    for (std::uint32_t r = 0; r < VYSKA; r++)
      for (std::uint32_t q = 0; q < VEKTOROV; q++) s[r][q] += bk[q] * l[i + r][k];
  }
  for (std::uint32_t r = 0; r < VYSKA; r++) ulozSumy(v[i + r] + b.j, s[r], b.platnych);
}

// Row k of the packed panel that holds column j, from that column.
MATICE_VNORENE const double* riadokPanela(const jadra::ZbalenaMatica& p, std::uint32_t j, std::uint32_t k) {
  constexpr std::uint32_t PANEL = jadra::ZbalenaMatica::PANEL;
  return p.prvky + (std::size_t{j / PANEL} * p.vnutorny + k) * PANEL + j % PANEL;
}

// Rows [od, po) of a panel's sums in the result, asked of the memory a tile ahead. From the second
// part of the inner dimension on, a tile starts by loading its sums, which the product last
// touched a whole part ago (at n = 1000 no longer in the near caches); asked for ahead, they
// arrive while the tile before runs.
template <class P>
MATICE_VNORENE void predNacitaj(double* const* v, const P& b, std::uint32_t od, std::uint32_t po) {
  constexpr std::uint32_t NA_RIADOK = 64 / sizeof(double);
  for (std::uint32_t r = od; r < po; r++) {
    for (std::uint32_t q = 0; q + NA_RIADOK < b.platnych; q += NA_RIADOK) __builtin_prefetch(v[r] + b.j + q, 1);
    __builtin_prefetch(v[r] + b.j + b.platnych - 1, 1);
  }
}

// The part of the packed operand that a panel's tiles are followed by: the next panel of this
// part of the inner dimension, or the first one of the next part; none after the last.
struct Nasledujuci {
  const double* prvky;
  std::uint32_t riadkov;
  std::uint32_t zbalenych;  // its packed panels: a last panel of the kernel may lie in fewer
};

template <std::uint32_t SIRKA, std::uint32_t VNUTORNY>
MATICE_VNORENE Nasledujuci nasledujuci(const jadra::ZbalenaMatica& p, std::uint32_t j, std::uint32_t po, std::uint32_t od,
                                       std::uint32_t k0, std::uint32_t k1, std::uint32_t vnutorny) {
  const auto zbalenych = [po](std::uint32_t od_) {
    return najmenej(jadra::ZbalenaMatica::panelov(SIRKA), jadra::ZbalenaMatica::panelov(po - od_));
  };
  if (j + SIRKA < po) return {riadokPanela(p, j + SIRKA, k0), k1 - k0, zbalenych(j + SIRKA)};
  if (k1 < vnutorny) return {riadokPanela(p, od, k1), najmenej(vnutorny, k1 + VNUTORNY) - k1, zbalenych(od)};
  return {nullptr, 0, 0};
}

// Rows [od, po) of that part asked of the memory into the second-level cache while a tile runs,
// a few rows a tile: a panel's part of a large operand (n = 3000) otherwise comes from memory as
// its first tile reads it, and the hardware's prefetch stops at every page.
template <class P>
MATICE_VNORENE void predNacitajPanel(const Nasledujuci& n, std::size_t medziPanelmi, std::uint32_t od,
                                     std::uint32_t po) {
  constexpr std::uint32_t NA_RIADOK = 64 / sizeof(double);
  constexpr std::uint32_t V_RIADKU = najmenej(P::SIRKA, jadra::ZbalenaMatica::PANEL);
  for (std::uint32_t k = od; k < po; k++)
    for (std::uint32_t z = 0; z < n.zbalenych; z++) {
      const double* riadok = n.prvky + z * medziPanelmi + std::size_t{k} * jadra::ZbalenaMatica::PANEL;
      for (std::uint32_t q = 0; q < V_RIADKU; q += NA_RIADOK) __builtin_prefetch(riadok + q, 0, 2);
    }
}

// The tiles of the panel b over the part k0 .. k1 - 1, its rows [0, riadky).
template <class Vec, std::uint32_t VYSKA, class P>
MATICE_VNORENE void dlazdicePanela(const double* const* l, const P& b, double* const* v, std::uint32_t riadky,
                                 std::uint32_t k0, std::uint32_t k1, const Nasledujuci& dalsi) {
  if (k0 > 0) predNacitaj(v, b, 0, najmenej(riadky, VYSKA));
  const std::uint32_t dlazdic = riadky < VYSKA ? 1 : riadky / VYSKA;
  const std::uint32_t naDlazdicu = (dalsi.riadkov + dlazdic - 1) / dlazdic;
  std::uint32_t i = 0;
  for (std::uint32_t q = 0; i + VYSKA <= riadky; i += VYSKA, q += naDlazdicu) {
    if (k0 > 0) predNacitaj(v, b, i + VYSKA, najmenej(riadky, i + 2 * VYSKA));
    predNacitajPanel<P>(dalsi, b.medziPanelmi, q, najmenej(dalsi.riadkov, q + naDlazdicu));
    dlazdica<Vec, VYSKA>(l, b, v, i, k0, k1);
  }
  if constexpr (VYSKA > 4) {
    if (i + 4 <= riadky) {
      dlazdica<Vec, 4>(l, b, v, i, k0, k1);
      i += 4;
    }
  }
  if (i + 2 <= riadky) {
    dlazdica<Vec, 2>(l, b, v, i, k0, k1);
    i += 2;
  }
  if (i < riadky) dlazdica<Vec, 1>(l, b, v, i, k0, k1);
}

// A panel's shape, as a candidate names it: VEKTOROV vectors Vec a panel, tiles of VYSKA rows, the
// inner dimension in parts of CLENOV terms.
template <class Vec_, std::uint32_t VEKTOROV_, std::uint32_t VYSKA_, std::uint32_t CLENOV_ = jadra::VNUTORNY_BLOK>
struct Tvar {
  using Vec = Vec_;
  static constexpr std::uint32_t VEKTOROV = VEKTOROV_;
  static constexpr std::uint32_t VYSKA = VYSKA_;
  static constexpr std::uint32_t CLENOV = CLENOV_;
};

// Columns [od, po) of rows [0, riadky) of the product, its sums over the first `vnutorny` rows of
// the packed operand; `od` starts a packed panel; T a panel's shape (Tvar).
template <class T>
MATICE_VNORENE void sucinPanelmi(const double* const* l, const jadra::ZbalenaMatica& p, double* const* v,
                                 std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t od, std::uint32_t po) {
  using Vec = typename T::Vec;
  constexpr std::uint32_t VYSKA = T::VYSKA;
  constexpr std::uint32_t CLENOV = T::CLENOV;
  using Siroky = Panel<Vec, T::VEKTOROV>;
  using Uzky = Panel<Vec, najmenej(T::VEKTOROV, Siroky::V_ZBALENOM)>;
  constexpr std::uint32_t SIRKA = Siroky::SIRKA;
  if (vnutorny == 0) {
    for (std::uint32_t i = 0; i < riadky; i++)
      for (std::uint32_t j = od; j < po; j++) v[i][j] = 0.0;
    return;
  }
  const std::size_t medzi = std::size_t{p.vnutorny} * jadra::ZbalenaMatica::PANEL;
  for (std::uint32_t k0 = 0; k0 < vnutorny; k0 += CLENOV) {
    const std::uint32_t k1 = najmenej(vnutorny, k0 + CLENOV);
    for (std::uint32_t j = od; j < po; j += SIRKA) {
      const Nasledujuci dalsi = nasledujuci<SIRKA, CLENOV>(p, j, po, od, k0, k1, vnutorny);
      if (po - j > SIRKA - Uzky::SIRKA) {
        const Siroky b{riadokPanela(p, j, k0), medzi, j, najmenej(SIRKA, po - j)};
        dlazdicePanela<Vec, VYSKA>(l, b, v, riadky, k0, k1, dalsi);
      } else {
        // Past the last packed panel: the narrower panel's tiles.
        const Uzky b{riadokPanela(p, j, k0), medzi, j, po - j};
        dlazdicePanela<Vec, VYSKA>(l, b, v, riadky, k0, k1, dalsi);
      }
    }
  }
}

// korvalo's product in a candidate's shapes (T): its Panel, and where it names other shapes, its
// SirokyPanel from jadra::STLPCOV_PRE_SIROKE columns of the packed operand on, where few columns
// are wasted in the last panel, and its JedenPanel for the columns of one packed panel (many
// threads' groups at n = 300).
template <class T>
MATICE_VNORENE void sucin(const double* const* a, const jadra::ZbalenaMatica& b, double* const* c, std::uint32_t riadky,
                          std::uint32_t vnutorny, std::uint32_t od, std::uint32_t po) {
  if constexpr (std::is_same<typename T::Panel, typename T::SirokyPanel>::value) {
    sucinPanelmi<typename T::Panel>(a, b, c, riadky, vnutorny, od, po);
  } else {
    if (b.stlpce < jadra::STLPCOV_PRE_SIROKE) return sucinPanelmi<typename T::Panel>(a, b, c, riadky, vnutorny, od, po);
    if (po - od <= jadra::ZbalenaMatica::PANEL) return sucinPanelmi<typename T::JedenPanel>(a, b, c, riadky, vnutorny, od, po);
    sucinPanelmi<typename T::SirokyPanel>(a, b, c, riadky, vnutorny, od, po);
  }
}

}  // namespace panely
