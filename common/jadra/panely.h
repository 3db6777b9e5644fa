// The tiles of korvalo's products on doubles, a by its row pointers times b packed
// (ZbalenaMatica.h), written once over the vector types; included by Kernely.h inside a
// candidate's namespace. The loops over the parts are the engine's (vypocty/panelmi.cpp). Every
// element is computed as the straightforward loop computes it: the sum starts at +0.0 and adds
// its terms in ascending k, one rounded product and one rounded sum at a time.
#pragma once

namespace panely {

using namespace vektory;

// A panel of VEKTOROV vectors, a part of one or two packed panels that stays in the first-level
// cache while the rows run past it (the engine gives rows few enough for their part of the left
// operand to stay in the second-level cache). A tile of VYSKA rows of a panel keeps its
// VEKTOROV VYSKA sums in registers (the rest in tiles of 4, 2 and 1); between the parts of the
// inner dimension a sum waits in the result, a double stored and loaded unchanged.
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

// Rows [od, po) of that part asked of the memory into the second-level cache while a tile runs,
// a few rows a tile: a panel's part of a large operand (n = 3000) otherwise comes from memory as
// its first tile reads it, and the hardware's prefetch stops at every page.
template <class P>
MATICE_VNORENE void predNacitajPanel(const jadra::Nasledujuci& n, std::size_t medziPanelmi, std::uint32_t od,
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
                                 std::uint32_t k0, std::uint32_t k1, const jadra::Nasledujuci& dalsi) {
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

// One panel of shape T (P: its whole panel, or the narrower one past the last packed panel), as
// the engine's loop over the parts hands it over.
template <class T, class P>
void dlazdice(const double* const* l, const jadra::CastPanela& c, double* const* v, std::uint32_t riadky,
              std::uint32_t k0, std::uint32_t k1, const jadra::Nasledujuci& dalsi) {
  dlazdicePanela<typename T::Vec, T::VYSKA>(l, P{c.prvky, c.medziPanelmi, c.j, c.platnych}, v, riadky, k0, k1, dalsi);
}

// The registry's record of shape T.
template <class T>
constexpr jadra::TvarPanelov tvar() {
  using Siroky = Panel<typename T::Vec, T::VEKTOROV>;
  using Uzky = Panel<typename T::Vec, najmenej(T::VEKTOROV, Siroky::V_ZBALENOM)>;
  return {Siroky::SIRKA, Uzky::SIRKA, T::CLENOV, &dlazdice<T, Siroky>, &dlazdice<T, Uzky>};
}

}  // namespace panely
