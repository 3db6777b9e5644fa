// The kernels, written once over the vector types. Each instruction set's source includes this
// inside a namespace of its own, after <cstdint>, <cstring>, jadra.h, Zbalena.h and vektory.h, so
// that every instantiation is compiled with that file's flags and none is shared with another
// width. For the same reason nothing here calls a function of the standard library that is not a
// builtin.
//
// Every kernel computes each element exactly as the straightforward loop does: the sum starts at
// +0.0 and adds its terms in ascending k, one rounded product and one rounded sum at a time.
#pragma once

namespace sablony {

using namespace vektory;

constexpr std::uint32_t najviac(std::uint32_t a, std::uint32_t b) { return a < b ? b : a; }
constexpr std::uint32_t najmenej(std::uint32_t a, std::uint32_t b) { return a < b ? a : b; }

// ---- 20 x 20 rows of floats ----------------------------------------------------------------------

constexpr std::uint32_t S20 = jadra::ROZMER20;

// A row of 20 accumulators in registers: vectors V that start at the columns ZACIATKY, five of
// four floats in the baseline, three of eight with AVX2 (columns 0-7, 8-15 and 12-19), two of
// sixteen with AVX-512 (0-15 and 4-19). Where two overlap, their common lanes compute the same
// sums, so storing both writes the same bits twice. `pripocitaj` adds x times a row of the right
// matrix: a vector times a scalar read from memory compiles to one broadcast load when every
// vector has the same width; building the vector lane by lane took five shuffles, and a vector of
// four after two of eight made the compiler merge the broadcasts into a load and two shuffles,
// which compete with the arithmetic.
template <class V, int... ZACIATKY>
struct Akumulatory {
  static constexpr int VEKTOROV = sizeof...(ZACIATKY);
  static constexpr int ZACIATOK[VEKTOROV] = {ZACIATKY...};
  V c[VEKTOROV];
  MATICE_VNORENE void nuluj() {
    for (V& v : c) v = V{};
  }
  MATICE_VNORENE void nahraj(const float* r) {
    for (int q = 0; q < VEKTOROV; q++) vektory::nahraj(c[q], r + ZACIATOK[q]);
  }
  // A row of the right matrix is loaded once into registers for all the rows it multiplies: left
  // to itself GCC reloads it as an operand of every product. (clang, which builds only the
  // sanitizer runs, checks the register's width before this is inlined into the wide kernel.)
  MATICE_VNORENE void nahrajDoRegistrov(const float* r) {
    nahraj(r);
#if !defined(__clang__)
    for (V& v : c) asm("" : "+x"(v));
#endif
  }
  MATICE_VNORENE void pripocitaj(const float& x, const Akumulatory& b) {
    for (int q = 0; q < VEKTOROV; q++) c[q] += b.c[q] * x;
  }
  // The same with x as a vector of equal lanes.
  MATICE_VNORENE void pripocitaj(const V& x, const Akumulatory& b) {
    for (int q = 0; q < VEKTOROV; q++) c[q] += b.c[q] * x;
  }
  // Element K of the row (in the first vector) in every lane.
  template <int K>
  MATICE_VNORENE V prvok() const {
    static_assert(ZACIATOK[0] == 0 && K < int(sizeof(V) / sizeof(float)), "the first vector holds it");
    return vysli<K>(c[0]);
  }
  MATICE_VNORENE void uloz(float* r) const {
    for (int q = 0; q < VEKTOROV; q++) vektory::uloz(r + ZACIATOK[q], c[q]);
  }
};

// The same row, but only its first PRIPNUTYCH vectors of the right matrix held in registers: the
// others are read from memory by the multiplies that use them, so that the sums of a tile and
// those vectors fit the sixteen registers of a 128-bit layout without a sum spilled to the stack.
template <class A, int PRIPNUTYCH>
struct CiastocnePripnute : A {
  MATICE_VNORENE void nahrajDoRegistrov(const float* r) {
    this->nahraj(r);
#if !defined(__clang__)
    for (int q = 0; q < PRIPNUTYCH; q++) asm("" : "+x"(this->c[q]));
#endif
  }
};

// RIADKOV rows of the product at once.
template <class Riadok, std::uint32_t RIADKOV>
MATICE_VNORENE void nasobRiadky20(const float (*a)[S20], const float (*b)[S20], float (*v)[S20], std::uint32_t i,
                                  std::uint32_t vnutorny, std::uint32_t stlpce) {
  // Zeroed register by register: an initialiser of the array compiles to a slow string store.
  Riadok suma[RIADKOV];
  for (Riadok& r : suma) r.nuluj();
  for (std::uint32_t k = 0; k < vnutorny; k++) {
    Riadok riadok;
    riadok.nahrajDoRegistrov(b[k]);
    for (std::uint32_t r = 0; r < RIADKOV; r++) suma[r].pripocitaj(a[i + r][k], riadok);
  }
  // Whole rows are stored; the columns past the result's own are set back to zeros. In two loops:
  // in one, the zeroing (a call of memset) made the compiler keep every sum in memory.
  for (std::uint32_t r = 0; r < RIADKOV; r++) suma[r].uloz(v[i + r]);
  for (std::uint32_t r = 0; r < RIADKOV; r++)
    for (std::uint32_t j = stlpce; j < S20; j++) v[i + r][j] = 0.0f;
}

// The last `zostava` rows from row i, fewer than R + 1, in one pass.
template <class Riadok, std::uint32_t R>
MATICE_VNORENE void zvysok20(const float (*a)[S20], const float (*b)[S20], float (*v)[S20], std::uint32_t i,
                             std::uint32_t zostava, std::uint32_t vnutorny, std::uint32_t stlpce) {
  if constexpr (R > 0) {
    if (zostava == R) return nasobRiadky20<Riadok, R>(a, b, v, i, vnutorny, stlpce);
    zvysok20<Riadok, R - 1>(a, b, v, i, zostava, vnutorny, stlpce);
  }
}

// Rows from `od` on, RIADKOV at a time (as many rows as the registers hold), then the rest in one
// pass: a block of three rows run as two and then one took half again as long as one pass. A block
// of one or two rows (the powers on many threads) is bound by the latency of its 20 dependent
// additions, not by the pipes. The rest may keep its right row otherwise (RiadokZvysku): a tile of
// fewer rows leaves registers for all of it.
template <class Riadok, std::uint32_t RIADKOV, class RiadokZvysku = Riadok>
MATICE_VNORENE void sucin20(const float (*a)[S20], const float (*b)[S20], float (*v)[S20], std::uint32_t od,
                            std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
  std::uint32_t i = od;
  for (; i + RIADKOV <= riadky; i += RIADKOV) nasobRiadky20<Riadok, RIADKOV>(a, b, v, i, vnutorny, stlpce);
  zvysok20<RiadokZvysku, RIADKOV - 1>(a, b, v, i, riadky - i, vnutorny, stlpce);
}

// The same bits in every element of `riadky` rows of 20, compared as bytes (== would call a NaN
// different from itself and -0 the same as +0). The first element alone settles nearly every
// step of a power that does not repeat.
MATICE_VNORENE bool rovnake20(const float (*a)[S20], const float (*b)[S20], std::uint32_t riadky) {
  if (__builtin_memcmp(a[0], b[0], sizeof(float)) != 0) return false;
  return __builtin_memcmp(a[0], b[0], std::size_t{riadky} * sizeof a[0]) == 0;
}

// The first terms of a step whose rows of the last term are still in registers: the rows' elements
// 0 .. PRVYCH - 1 broadcast from the registers, the later ones from the stored rows (x_m's rows,
// which the step before stored), which have arrived by the time the sums reach them. A step of one
// or two rows is a chain of its 20 dependent additions; its first term no longer waits for the
// last step's sums to go through memory.
constexpr int PRVYCH = 4;

template <class Riadok, std::uint32_t RIADKOV, int K>
MATICE_VNORENE void prveCleny(const Riadok (&posledny)[RIADKOV], const float (*b)[S20], Riadok (&suma)[RIADKOV],
                              std::uint32_t vnutorny) {
  if constexpr (K < PRVYCH) {
    if (K >= static_cast<int>(vnutorny)) return;
    Riadok riadok;
    riadok.nahrajDoRegistrov(b[K]);
    for (std::uint32_t r = 0; r < RIADKOV; r++) suma[r].pripocitaj(posledny[r].template prvok<K>(), riadok);
    prveCleny<Riadok, RIADKOV, K + 1>(posledny, b, suma, vnutorny);
  }
}

// Steps of a block of RIADKOV (one or two) rows as kroky20 below takes them, the last term's rows
// kept in registers from one step to the next. A function of its own (compiled with its file's
// flags all the same): inlined, it made the loop of three rows 6 % slower.
template <class Riadok, std::uint32_t RIADKOV>
[[gnu::noinline]] std::uint32_t krokyVRegistroch(float (*p)[S20], float (*q)[S20], const float (*x)[S20],
                                              const float (*kontrolny)[S20], std::uint32_t n, std::uint32_t krokov) {
  Riadok posledny[RIADKOV];
  for (std::uint32_t r = 0; r < RIADKOV; r++) posledny[r].nahraj(p[r]);
  for (std::uint32_t s = 1;; s++) {
    Riadok suma[RIADKOV];
    for (Riadok& r : suma) r.nuluj();
    prveCleny<Riadok, RIADKOV, 0>(posledny, x, suma, n);
    for (std::uint32_t k = PRVYCH; k < n; k++) {
      Riadok riadok;
      riadok.nahrajDoRegistrov(x[k]);
      for (std::uint32_t r = 0; r < RIADKOV; r++) suma[r].pripocitaj(p[r][k], riadok);
    }
    for (std::uint32_t r = 0; r < RIADKOV; r++) suma[r].uloz(q[r]);
    for (std::uint32_t r = 0; r < RIADKOV; r++)
      for (std::uint32_t j = n; j < S20; j++) q[r][j] = 0.0f;
    if (s == krokov || (kontrolny != nullptr && rovnake20(q, kontrolny, RIADKOV))) return s;
    for (std::uint32_t r = 0; r < RIADKOV; r++) posledny[r] = suma[r];
    float (*t)[S20] = p;
    p = q;
    q = t;
  }
}

// Up to `krokov` (at least one) steps of a power's block of `riadky` rows: each step multiplies
// the last term by x (n x n) into the other of p and q, the first from p into q, and stops after
// the first whose term equals `kontrolny` bit for bit (none is compared where it is null).
// Returns the steps taken: the last term is in q after an odd number, in p after an even one.
// One call for many steps: a call, a swap and a comparison through the engine at every step cost
// a third of a long power on many threads.
template <class Riadok20, std::uint32_t RIADKOV20, class Zvysok20>
MATICE_VNORENE std::uint32_t kroky20(float (*p)[S20], float (*q)[S20], const float (*x)[S20],
                                     const float (*kontrolny)[S20], std::uint32_t riadky, std::uint32_t n,
                                     std::uint32_t krokov) {
  if (riadky == 1) return krokyVRegistroch<Zvysok20, 1>(p, q, x, kontrolny, n, krokov);
  if (riadky == 2) return krokyVRegistroch<Zvysok20, 2>(p, q, x, kontrolny, n, krokov);
  for (std::uint32_t s = 1;; s++) {
    sucin20<Riadok20, RIADKOV20, Zvysok20>(p, x, q, 0, riadky, n, n);
    if (s == krokov || (kontrolny != nullptr && rovnake20(q, kontrolny, riadky))) return s;
    float (*t)[S20] = p;
    p = q;
    q = t;
  }
}

// ---- rows of doubles, by row pointers, times a packed right operand ----------------------------

// The product in parts: the inner dimension in parts of VNUTORNY taken in ascending order and the
// columns in panels of VEKTOROV vectors, each a part of one or two packed panels (Zbalena.h) that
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
  static constexpr std::uint32_t V_ZBALENOM = jadra::Zbalena::PANEL / PRUHY;
  static constexpr std::uint32_t ZBALENYCH = VEKTOROV < V_ZBALENOM ? 1 : VEKTOROV / V_ZBALENOM;
  static_assert(jadra::Zbalena::PANEL % SIRKA == 0 || SIRKA % jadra::Zbalena::PANEL == 0,
                "a panel of the kernel is a part of a packed panel or whole ones");
  const double* prvky;       // its row k0 of the part, the next ones Zbalena::PANEL doubles apart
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
    for (const double*& r : riadky) r += jadra::Zbalena::PANEL;
    // A vector times an element read from memory: one broadcast load, where a vector built from
    // the element took a shuffle more on the arithmetic's pipes.
    for (std::uint32_t r = 0; r < VYSKA; r++)
      for (std::uint32_t q = 0; q < VEKTOROV; q++) s[r][q] += bk[q] * l[i + r][k];
  }
  for (std::uint32_t r = 0; r < VYSKA; r++) ulozSumy(v[i + r] + b.j, s[r], b.platnych);
}

// Row k of the packed panel that holds column j, from that column.
MATICE_VNORENE const double* riadokPanela(const jadra::Zbalena& p, std::uint32_t j, std::uint32_t k) {
  constexpr std::uint32_t PANEL = jadra::Zbalena::PANEL;
  return p.prvky + (std::size_t{j / PANEL} * p.vnutorny + k) * PANEL + j % PANEL;
}

// Rows [od, po) of a panel's sums in the result, asked of the memory a tile ahead. From the second
// part of the inner dimension on, a tile starts by loading its sums, which the product last
// touched a whole part ago (at n = 1000 no longer in the near caches); asked for ahead, they
// arrive while the tile before runs (n = 1000 on one core 6 % faster, n = 300 the same).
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
MATICE_VNORENE Nasledujuci nasledujuci(const jadra::Zbalena& p, std::uint32_t j, std::uint32_t po, std::uint32_t od,
                                       std::uint32_t k0, std::uint32_t k1, std::uint32_t vnutorny) {
  const auto zbalenych = [po](std::uint32_t od_) {
    return najmenej(jadra::Zbalena::panelov(SIRKA), jadra::Zbalena::panelov(po - od_));
  };
  if (j + SIRKA < po) return {riadokPanela(p, j + SIRKA, k0), k1 - k0, zbalenych(j + SIRKA)};
  if (k1 < vnutorny) return {riadokPanela(p, od, k1), najmenej(vnutorny, k1 + VNUTORNY) - k1, zbalenych(od)};
  return {nullptr, 0, 0};
}

// Rows [od, po) of that part asked of the memory into the second-level cache while a tile runs,
// a few rows a tile: a panel's part of a large operand (n = 3000) otherwise comes from memory as
// its first tile reads it, and the hardware's prefetch stops at every page (one thread 9 %
// faster there).
template <class P>
MATICE_VNORENE void predNacitajPanel(const Nasledujuci& n, std::size_t medziPanelmi, std::uint32_t od,
                                     std::uint32_t po) {
  constexpr std::uint32_t NA_RIADOK = 64 / sizeof(double);
  constexpr std::uint32_t V_RIADKU = najmenej(P::SIRKA, jadra::Zbalena::PANEL);
  for (std::uint32_t k = od; k < po; k++)
    for (std::uint32_t z = 0; z < n.zbalenych; z++) {
      const double* riadok = n.prvky + z * medziPanelmi + std::size_t{k} * jadra::Zbalena::PANEL;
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

// Columns [od, po) of rows [0, riadky) of the product, its sums over the first `vnutorny` rows of
// the packed operand; `od` starts a packed panel.
template <class Vec, std::uint32_t VNUTORNY, std::uint32_t VYSKA, std::uint32_t VEKTOROV = 2>
MATICE_VNORENE void sucinPanelmi(const double* const* l, const jadra::Zbalena& p, double* const* v,
                                 std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t od, std::uint32_t po) {
  using Siroky = Panel<Vec, VEKTOROV>;
  using Uzky = Panel<Vec, najmenej(VEKTOROV, Siroky::V_ZBALENOM)>;
  constexpr std::uint32_t SIRKA = Siroky::SIRKA;
  if (vnutorny == 0) {
    for (std::uint32_t i = 0; i < riadky; i++)
      for (std::uint32_t j = od; j < po; j++) v[i][j] = 0.0;
    return;
  }
  const std::size_t medzi = std::size_t{p.vnutorny} * jadra::Zbalena::PANEL;
  for (std::uint32_t k0 = 0; k0 < vnutorny; k0 += VNUTORNY) {
    const std::uint32_t k1 = najmenej(vnutorny, k0 + VNUTORNY);
    for (std::uint32_t j = od; j < po; j += SIRKA) {
      const Nasledujuci dalsi = nasledujuci<SIRKA, VNUTORNY>(p, j, po, od, k0, k1, vnutorny);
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

// ---- complex rows: pairs of floats (re, im) --------------------------------------------------------

// The complex product in the real one's shape: the inner dimension in parts of VNUTORNY, rows in
// blocks of about RIADKOV, and the columns in panels of VEKTOROV vectors of complex numbers, each
// panel's part of the right operand copied apart into a plane of real parts and a plane of
// imaginary parts. A tile of VYSKA rows keeps the real and the imaginary parts of its sums in
// registers, each plane a vector of its own: a term is then two plain products and a difference
// for the real parts and two products and a sum for the imaginary ones, where the pairs side by
// side would need a lane-wise difference and sum, which AVX-512 lacks (and GCC fused it into an
// fmaddsub where it built one). The difference is a subtraction, never a sum with a negated
// product: a NaN's sign would change. Between parts a sum waits in the result, a float stored and
// loaded unchanged.
template <class V, std::uint32_t VNUTORNY, std::uint32_t VEKTOROV>
struct PanelKomplexny {
  static constexpr std::uint32_t PRUHY = sizeof(V) / sizeof(float);
  static constexpr std::uint32_t SIRKA = VEKTOROV * PRUHY;  // complex columns
  float re[VNUTORNY][SIRKA];
  float im[VNUTORNY][SIRKA];
  std::uint32_t j;         // its first column
  std::uint32_t platnych;  // columns of the result in it: SIRKA, or fewer in the last panel

  MATICE_VNORENE void zbal(const float* const* p, std::uint32_t k0, std::uint32_t k1) {
    for (std::uint32_t k = k0; k < k1; k++) {
      const float* riadok = p[k] + 2 * std::size_t{j};
      for (std::uint32_t q = 0; q < platnych; q++) {
        re[k - k0][q] = riadok[2 * q];
        im[k - k0][q] = riadok[2 * q + 1];
      }
      for (std::uint32_t q = platnych; q < SIRKA; q++) re[k - k0][q] = im[k - k0][q] = 0.0f;
    }
  }
};

// Rows i .. i + VYSKA - 1 of a complex panel over the part k0 .. k1 - 1 of the inner dimension.
template <class V, std::uint32_t VYSKA, class P>
MATICE_VNORENE void dlazdicaKomplexna(const float* const* l, const P& b, float* const* v, std::uint32_t i,
                                      std::uint32_t k0, std::uint32_t k1) {
  constexpr std::uint32_t VEKTOROV = P::SIRKA / P::PRUHY;
  V re[VYSKA][VEKTOROV];
  V im[VYSKA][VEKTOROV];
  for (std::uint32_t r = 0; r < VYSKA; r++) {
    // The sums so far, split into their planes through memory (once a part, not once a term).
    float sr[P::SIRKA] = {};
    float si[P::SIRKA] = {};
    if (k0 > 0) {
      const float* riadok = v[i + r] + 2 * std::size_t{b.j};
      for (std::uint32_t q = 0; q < b.platnych; q++) {
        sr[q] = riadok[2 * q];
        si[q] = riadok[2 * q + 1];
      }
    }
    for (std::uint32_t q = 0; q < VEKTOROV; q++) {
      nahraj(re[r][q], sr + q * P::PRUHY);
      nahraj(im[r][q], si + q * P::PRUHY);
    }
  }
  for (std::uint32_t k = k0; k < k1; k++) {
    V br[VEKTOROV];
    V bi[VEKTOROV];
    for (std::uint32_t q = 0; q < VEKTOROV; q++) {
      nahraj(br[q], b.re[k - k0] + q * P::PRUHY);
      nahraj(bi[q], b.im[k - k0] + q * P::PRUHY);
    }
    for (std::uint32_t r = 0; r < VYSKA; r++) {
      const float& ar = l[i + r][2 * std::size_t{k}];
      const float& ai = l[i + r][2 * std::size_t{k} + 1];
      for (std::uint32_t q = 0; q < VEKTOROV; q++) {
        re[r][q] += br[q] * ar - bi[q] * ai;
        im[r][q] += bi[q] * ar + br[q] * ai;
      }
    }
  }
  for (std::uint32_t r = 0; r < VYSKA; r++) {
    float sr[P::SIRKA];
    float si[P::SIRKA];
    for (std::uint32_t q = 0; q < VEKTOROV; q++) {
      uloz(sr + q * P::PRUHY, re[r][q]);
      uloz(si + q * P::PRUHY, im[r][q]);
    }
    float* riadok = v[i + r] + 2 * std::size_t{b.j};
    for (std::uint32_t q = 0; q < b.platnych; q++) {
      riadok[2 * q] = sr[q];
      riadok[2 * q + 1] = si[q];
    }
  }
}

// Rows [0, riadky) and columns [0, stlpce) of the complex product over `vnutorny` terms (rows of
// 2 vnutorny and 2 stlpce floats); every element's sum starts at 0 + 0i and adds its terms in
// ascending k, re = re + (ar * br - ai * bi), im = im + (ar * bi + ai * br).
template <class V, std::uint32_t VNUTORNY, std::uint32_t RIADKOV, std::uint32_t VYSKA, std::uint32_t VEKTOROV>
MATICE_VNORENE void sucinKomplexnyPanelmi(const float* const* l, const float* const* p, float* const* v,
                                         std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
  using PanelK = PanelKomplexny<V, VNUTORNY, VEKTOROV>;
  if (vnutorny == 0) {
    for (std::uint32_t i = 0; i < riadky; i++)
      for (std::uint32_t j = 0; j < 2 * stlpce; j++) v[i][j] = 0.0f;
    return;
  }
  const std::uint32_t blokov = najviac(1u, riadky / RIADKOV);
  const std::uint32_t blok = ((riadky + blokov - 1) / blokov + VYSKA - 1) / VYSKA * VYSKA;
  PanelK b;
  for (std::uint32_t k0 = 0; k0 < vnutorny; k0 += VNUTORNY) {
    const std::uint32_t k1 = najmenej(vnutorny, k0 + VNUTORNY);
    for (std::uint32_t i0 = 0; i0 < riadky; i0 += blok) {
      const std::uint32_t i1 = najmenej(riadky, i0 + blok);
      for (b.j = 0; b.j < stlpce; b.j += PanelK::SIRKA) {
        b.platnych = najmenej(PanelK::SIRKA, stlpce - b.j);
        b.zbal(p, k0, k1);
        std::uint32_t i = i0;
        for (; i + VYSKA <= i1; i += VYSKA) dlazdicaKomplexna<V, VYSKA>(l, b, v, i, k0, k1);
        for (; i + 2 <= i1; i += 2) dlazdicaKomplexna<V, 2>(l, b, v, i, k0, k1);
        if (i < i1) dlazdicaKomplexna<V, 1>(l, b, v, i, k0, k1);
      }
    }
  }
}

// Complex products in tiles of VYSKA rows and VEKTOROV vectors V of each plane.
template <class V, std::uint32_t VYSKA, std::uint32_t VEKTOROV>
struct KomplexneDlazdice {
  static void sucin(const float* const* a, const float* const* b, float* const* c, std::uint32_t riadky,
                    std::uint32_t vnutorny, std::uint32_t stlpce) {
    sucinKomplexnyPanelmi<V, jadra::VNUTORNY_BLOK_KOMPLEXNY, jadra::RIADKOV_BLOKU, VYSKA, VEKTOROV>(a, b, c, riadky,
                                                                                                vnutorny, stlpce);
  }
};

// ---- one candidate's kernels ----------------------------------------------------------------------

// Rows of 20 floats in Riadok20 accumulators, RIADKOV20 rows at a time (as many as the registers
// hold), the rest in Zvysok20 ones; rows of doubles in panels of two Vec.
template <class Riadok20, std::uint32_t RIADKOV20, class Vec, class Zvysok20 = Riadok20, std::uint32_t VYSKA = 4>
struct Kernely {
  static void sucin20(const float (*a)[S20], const float (*b)[S20], float (*c)[S20], std::uint32_t riadky,
                      std::uint32_t vnutorny, std::uint32_t stlpce) {
    sablony::sucin20<Riadok20, RIADKOV20, Zvysok20>(a, b, c, 0, riadky, vnutorny, stlpce);
  }
  static std::uint32_t kroky20(float (*p)[S20], float (*q)[S20], const float (*x)[S20], const float (*kontrolny)[S20],
                               std::uint32_t riadky, std::uint32_t n, std::uint32_t krokov) {
    return sablony::kroky20<Riadok20, RIADKOV20, Zvysok20>(p, q, x, kontrolny, riadky, n, krokov);
  }
  static void sucin(const double* const* a, const jadra::Zbalena& b, double* const* c, std::uint32_t riadky,
                    std::uint32_t vnutorny, std::uint32_t od, std::uint32_t po) {
    sucinPanelmi<Vec, VNUTORNY_BLOK, VYSKA>(a, b, c, riadky, vnutorny, od, po);
  }
};

// korvalo's products in panels of VEKTOROV vectors Siroky and parts of VNUTORNY_SIROKYCH terms
// from jadra::STLPCOV_PRE_AVX512 columns of the packed operand on, where few columns are wasted in
// the last panel, and in panels of two Uzky and tiles of VYSKA_UZKYCH rows below.
template <class Siroky, std::uint32_t VYSKA, class Uzky, std::uint32_t VYSKA_UZKYCH, std::uint32_t VEKTOROV = 2,
          std::uint32_t VNUTORNY_SIROKYCH = VNUTORNY_BLOK>
struct PanelyPodlaSirky {
  static void sucin(const double* const* a, const jadra::Zbalena& b, double* const* c, std::uint32_t riadky,
                    std::uint32_t vnutorny, std::uint32_t od, std::uint32_t po) {
    if (b.stlpce < jadra::STLPCOV_PRE_AVX512)
      return sucinPanelmi<Uzky, VNUTORNY_BLOK, VYSKA_UZKYCH>(a, b, c, riadky, vnutorny, od, po);
    // Columns of one packed panel (many threads' groups at n = 300): its own tiles in parts of
    // VNUTORNY_BLOK, where parts of 128 terms took 7 % longer on 8 cores.
    if (po - od <= jadra::Zbalena::PANEL)
      return sucinPanelmi<Siroky, VNUTORNY_BLOK, VYSKA>(a, b, c, riadky, vnutorny, od, po);
    sucinPanelmi<Siroky, VNUTORNY_SIROKYCH, VYSKA, VEKTOROV>(a, b, c, riadky, vnutorny, od, po);
  }
};

}  // namespace sablony
