// A power's steps with the block's rows across the lanes of a vector, in vectors of 16 floats:
// included by an AVX-512 candidate's source after Kernely.h, inside the candidate's namespace.
//
// In a row of 20 columns, vectors of 16 lanes leave 12 of 32 lanes idle. Here a group of W rows
// (W a power of two, at most the vector's L lanes) holds, for each column j, its W rows' elements
// of j side by side, so that a vector holds L / W columns of W rows and a group of W rows fills
// 20 W / L vectors: a block of 20 rows, a group of 16 and one of 4, takes 25 vectors where rows
// take 40. The term's elements (i, t) of a group's rows are W floats side by side, the group's
// column t, broadcast to every W lanes; x's elements x[t][j] for a vector's columns are a vector
// made once a call (an element broadcast where W = L). Each sum still runs over t in ascending
// order, one rounded product and one rounded sum at a time, so the bits are those of the rows.
#pragma once

namespace skupiny {

using namespace vektory;
using riadky20::S20;

// Lanes [K, K + W) of v in every W lanes: one permute of the register.
template <std::uint32_t W, std::uint32_t K, std::size_t... I>
MATICE_VNORENE F16 rozsireneZRegistra(const F16& v, std::index_sequence<I...>) {
  return __builtin_shufflevector(v, v, (K + I % W)...);
}

// The group of W rows from row OD of the block. Its term is kept as `clen`: element (OD + r, j)
// at j W + r, whole vectors.
template <class V, std::uint32_t W, std::uint32_t OD>
struct Skupina {
  static constexpr std::uint32_t L = sizeof(V) / sizeof(float);
  static_assert(W <= L && L % W == 0, "a group's rows fill whole vectors");
  static constexpr std::uint32_t STLPCOV = L / W;  // columns a vector holds
  static constexpr std::uint32_t VEKTOROV = (S20 + STLPCOV - 1) / STLPCOV;
  static constexpr std::uint32_t PRVKOV = S20 * W;  // the term's elements, the rest of the last vector past them
  static constexpr bool ROZSIRENE = W < L;          // x's elements made into vectors once a call

  V clen[VEKTOROV];
  float kontrolny[PRVKOV];
  V nasobky[ROZSIRENE ? S20 : 1][VEKTOROV];
  // The sums, apart from the memory above: in one object with it, GCC stored every sum at every term.
  struct Sumy {
    V c[VEKTOROV];
  };

  float* prvky() { return reinterpret_cast<float*>(clen); }
  const float* prvky() const { return reinterpret_cast<const float*>(clen); }

  void nacitaj(const float (*p)[S20]) {
    for (V& v : clen) v = V{};
    for (std::uint32_t j = 0; j < S20; j++)
      for (std::uint32_t r = 0; r < W; r++) prvky()[j * W + r] = p[OD + r][j];
  }
  void pripravKontrolny(const float (*k)[S20], std::uint32_t n) {
    for (std::uint32_t j = 0; j < n; j++)
      for (std::uint32_t r = 0; r < W; r++) kontrolny[j * W + r] = k[OD + r][j];
  }
  // Each vector of x's row t: its columns loaded (none past the row), each to W lanes by one permute.
  // Made element by element, the table weighed so much in a planner's short trial that the
  // planner took another candidate.
  void pripravNasobky(const float (*x)[S20], std::uint32_t n) {
    if constexpr (ROZSIRENE) {
      for (std::uint32_t t = 0; t < n; t++)
        for (std::uint32_t m = 0; m < VEKTOROV; m++) {
          const std::uint32_t od = m * STLPCOV;
          nasobky[t][m] = rozlozPoSkupinach<W>(x[t] + od, najmenej(STLPCOV, S20 - od));
        }
    }
  }
  MATICE_VNORENE static void nuluj(Sumy& s) {
#pragma GCC unroll 32
    for (V& v : s.c) v = V{};
  }
  // Term t, b the group's column t in every W lanes.
  MATICE_VNORENE void pripocitajStlpec(Sumy& s, const V& b, const float (*x)[S20], std::uint32_t t) const {
#pragma GCC unroll 32
    for (std::uint32_t m = 0; m < VEKTOROV; m++) {
      if constexpr (ROZSIRENE) {
        s.c[m] += b * nasobky[t][m];
      } else {
        s.c[m] += b * x[t][m];
      }
    }
  }
  // Term t with the group's column from the stored term.
  MATICE_VNORENE void pripocitaj(Sumy& s, const float (*x)[S20], std::uint32_t t) const {
    if constexpr (W == 1) {
      const float b = prvky()[t];
#pragma GCC unroll 32
      for (std::uint32_t m = 0; m < VEKTOROV; m++) s.c[m] += nasobky[t][m] * b;
    } else {
      pripocitajStlpec(s, vysliSkupinu<W>(prvky() + t * W), x, t);
    }
  }
  // Term T with the group's column from the last term's sums in registers.
  template <std::uint32_t T>
  MATICE_VNORENE void pripocitajZRegistra(Sumy& s, const Sumy& posledny, const float (*x)[S20]) const {
    constexpr std::uint32_t PRVOK = T * W;
    pripocitajStlpec(s, rozsireneZRegistra<W, PRVOK % L>(posledny.c[PRVOK / L], std::make_index_sequence<L>{}), x,
                     T);
  }
  MATICE_VNORENE void nahraj(Sumy& s) const {
#pragma GCC unroll 32
    for (std::uint32_t m = 0; m < VEKTOROV; m++) s.c[m] = clen[m];
  }
  MATICE_VNORENE void uloz(const Sumy& s) {
#pragma GCC unroll 32
    for (std::uint32_t m = 0; m < VEKTOROV; m++) clen[m] = s.c[m];
  }
  // Columns [0, n) compared as bytes, as rows of the term are.
  MATICE_VNORENE bool rovnake(std::uint32_t n) {
    return __builtin_memcmp(prvky(), kontrolny, std::size_t{n} * W * sizeof(float)) == 0;
  }
  void vyloz(float (*q)[S20], std::uint32_t n) {
    for (std::uint32_t r = 0; r < W; r++)
      for (std::uint32_t j = 0; j < S20; j++) q[OD + r][j] = j < n ? prvky()[j * W + r] : 0.0f;
  }
};

// The groups of a block of rows, one for each W, rows in the order of the Ws.
template <class V, std::uint32_t OD, std::uint32_t... W>
struct Skupiny {
  struct Sumy {};
  MATICE_VNORENE void nacitaj(const float (*)[S20]) {}
  MATICE_VNORENE void pripravKontrolny(const float (*)[S20], std::uint32_t) {}
  MATICE_VNORENE void pripravNasobky(const float (*)[S20], std::uint32_t) {}
  MATICE_VNORENE static void nuluj(Sumy&) {}
  MATICE_VNORENE void pripocitaj(Sumy&, const float (*)[S20], std::uint32_t) const {}
  template <std::uint32_t T>
  MATICE_VNORENE void pripocitajZRegistra(Sumy&, const Sumy&, const float (*)[S20]) const {}
  MATICE_VNORENE void nahraj(Sumy&) const {}
  MATICE_VNORENE void uloz(const Sumy&) {}
  MATICE_VNORENE bool rovnake(std::uint32_t) { return true; }
  MATICE_VNORENE void vyloz(float (*)[S20], std::uint32_t) {}
};
template <class V, std::uint32_t OD, std::uint32_t... DALSIE>
struct Skupiny<V, OD, 0, DALSIE...> : Skupiny<V, OD, DALSIE...> {};  // no group of 0 rows
template <class V, std::uint32_t OD, std::uint32_t W, std::uint32_t... DALSIE>
struct Skupiny<V, OD, W, DALSIE...> {
  using Prva = Skupina<V, W, OD>;
  using Dalsie = Skupiny<V, OD + W, DALSIE...>;
  Prva prva;
  Dalsie dalsie;
  struct Sumy {
    typename Prva::Sumy prva;
    typename Dalsie::Sumy dalsie;
  };
  MATICE_VNORENE void nacitaj(const float (*p)[S20]) {
    prva.nacitaj(p);
    dalsie.nacitaj(p);
  }
  MATICE_VNORENE void pripravKontrolny(const float (*k)[S20], std::uint32_t n) {
    prva.pripravKontrolny(k, n);
    dalsie.pripravKontrolny(k, n);
  }
  MATICE_VNORENE void pripravNasobky(const float (*x)[S20], std::uint32_t n) {
    prva.pripravNasobky(x, n);
    dalsie.pripravNasobky(x, n);
  }
  MATICE_VNORENE static void nuluj(Sumy& s) {
    Prva::nuluj(s.prva);
    Dalsie::nuluj(s.dalsie);
  }
  MATICE_VNORENE void pripocitaj(Sumy& s, const float (*x)[S20], std::uint32_t t) const {
    prva.pripocitaj(s.prva, x, t);
    dalsie.pripocitaj(s.dalsie, x, t);
  }
  template <std::uint32_t T>
  MATICE_VNORENE void pripocitajZRegistra(Sumy& s, const Sumy& posledny, const float (*x)[S20]) const {
    prva.template pripocitajZRegistra<T>(s.prva, posledny.prva, x);
    dalsie.template pripocitajZRegistra<T>(s.dalsie, posledny.dalsie, x);
  }
  MATICE_VNORENE void nahraj(Sumy& s) const {
    prva.nahraj(s.prva);
    dalsie.nahraj(s.dalsie);
  }
  MATICE_VNORENE void uloz(const Sumy& s) {
    prva.uloz(s.prva);
    dalsie.uloz(s.dalsie);
  }
  MATICE_VNORENE bool rovnake(std::uint32_t n) { return prva.rovnake(n) && dalsie.rovnake(n); }
  // The first element alone settles nearly every step of a power that does not repeat.
  MATICE_VNORENE bool prvyRovnaky() { return __builtin_memcmp(prva.prvky(), prva.kontrolny, sizeof(float)) == 0; }
  MATICE_VNORENE void vyloz(float (*q)[S20], std::uint32_t n) {
    prva.vyloz(q, n);
    dalsie.vyloz(q, n);
  }
};

// Whether columns [n, 20) of the block's checkpoint rows are +0 as the steps write them: where
// one is not, no term equals it.
MATICE_VNORENE bool nulyZa(const float (*k)[S20], std::uint32_t riadky, std::uint32_t n) {
  for (std::uint32_t r = 0; r < riadky; r++)
    for (std::uint32_t j = n; j < S20; j++)
      if (__builtin_memcmp(&k[r][j], "\0\0\0\0", sizeof(float)) != 0) return false;
  return true;
}

// The first terms of a step, T to CLENOV_ZO_SUM - 1 and below n, with each group's column taken
// from the last term's sums, still in registers: a step's chain then starts without the last
// step's sums going through memory, whose later columns have arrived by the time the sums reach
// them.
constexpr std::uint32_t CLENOV_ZO_SUM = 4;
template <std::uint32_t T, class S, class Sumy>
MATICE_VNORENE void prveClenyZRegistrov(const S& s, Sumy& sumy, const Sumy& posledny, const float (*x)[S20],
                                        std::uint32_t n) {
  if constexpr (T < CLENOV_ZO_SUM) {
    if (T >= n) return;
    s.template pripocitajZRegistra<T>(sumy, posledny, x);
    prveClenyZRegistrov<T + 1>(s, sumy, posledny, x, n);
  }
}

// riadky20::kroky20 for a block of rows in groups of the Ws, whose sum is the block's rows.
template <class V, std::uint32_t... W>
[[gnu::noinline]] std::uint32_t krokySkupin(float (*p)[S20], float (*q)[S20], const float (*x)[S20],
                                      const float (*kontrolny)[S20], std::uint32_t n, std::uint32_t krokov) {
  constexpr std::uint32_t RIADKOV = (0 + ... + W);
  Skupiny<V, 0, W...> s;
  s.nacitaj(p);
  s.pripravNasobky(x, n);
  const bool porovnavaj = kontrolny != nullptr && nulyZa(kontrolny, RIADKOV, n);
  if (porovnavaj) s.pripravKontrolny(kontrolny, n);
  using Sumy = typename Skupiny<V, 0, W...>::Sumy;
  Sumy posledny;
  s.nahraj(posledny);
  for (std::uint32_t krok = 1;; krok++) {
    Sumy sumy;
    s.nuluj(sumy);
    prveClenyZRegistrov<0>(s, sumy, posledny, x, n);
    for (std::uint32_t t = CLENOV_ZO_SUM; t < n; t++) s.pripocitaj(sumy, x, t);
    s.uloz(sumy);
    posledny = sumy;
    if (krok == krokov || (porovnavaj && s.prvyRovnaky() && s.rovnake(n))) {
      s.vyloz(krok % 2 == 1 ? q : p, n);
      return krok;
    }
  }
}

// Blocks of R rows in groups of its binary digits: each group fills whole vectors.
template <std::uint32_t R>
std::uint32_t krokyBloku(float (*p)[S20], float (*q)[S20], const float (*x)[S20], const float (*kontrolny)[S20],
                         std::uint32_t n, std::uint32_t krokov) {
  return krokySkupin<F16, R & 16, R & 8, R & 4, R & 2, R & 1>(p, q, x, kontrolny, n, krokov);
}

using Kroky = std::uint32_t (*)(float (*)[S20], float (*)[S20], const float (*)[S20], const float (*)[S20],
                                std::uint32_t, std::uint32_t);

template <std::size_t... I>
MATICE_VNORENE Kroky krokyPre(std::uint32_t riadky, std::index_sequence<I...>) {
  static constexpr Kroky TABULKA[] = {&krokyBloku<1 + I>...};
  return TABULKA[riadky - 1];
}

// The steps of riadky20::kroky20 for a block of 1 to 20 rows (a block of none has nothing to step).
MATICE_VNORENE std::uint32_t kroky20(float (*p)[S20], float (*q)[S20], const float (*x)[S20],
                                     const float (*kontrolny)[S20], std::uint32_t riadky, std::uint32_t n,
                                     std::uint32_t krokov) {
  if (riadky == 0) return krokov;
  return krokyPre(riadky, std::make_index_sequence<S20>{})(p, q, x, kontrolny, n, krokov);
}

}  // namespace skupiny
