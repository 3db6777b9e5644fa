// tesmira's products and a power's steps on rows of 20 floats, written once over the vector types;
// included by Kernely.h inside a candidate's namespace. Every element is computed as the
// straightforward loop computes it: the sum starts at +0.0 and adds its terms in ascending k, one
// rounded product and one rounded sum at a time.
#pragma once

namespace riadky20 {

using namespace vektory;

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
// 0 .. CLENOV_Z_REGISTROV - 1 broadcast from the registers, the later ones from the stored rows (x_m's rows,
// which the step before stored), which have arrived by the time the sums reach them. A step of one
// or two rows is a chain of its 20 dependent additions; its first term no longer waits for the
// last step's sums to go through memory.
constexpr int CLENOV_Z_REGISTROV = 4;

template <class Riadok, std::uint32_t RIADKOV, int K>
MATICE_VNORENE void prveCleny(const Riadok (&posledny)[RIADKOV], const float (*b)[S20], Riadok (&suma)[RIADKOV],
                              std::uint32_t vnutorny) {
  if constexpr (K < CLENOV_Z_REGISTROV) {
    if (K >= static_cast<int>(vnutorny)) return;
    Riadok riadok;
    riadok.nahrajDoRegistrov(b[K]);
    for (std::uint32_t r = 0; r < RIADKOV; r++) suma[r].pripocitaj(posledny[r].template prvok<K>(), riadok);
    prveCleny<Riadok, RIADKOV, K + 1>(posledny, b, suma, vnutorny);
  }
}

// Steps of a block of RIADKOV (one or two) rows as kroky20 below takes them, the last term's rows
// kept in registers from one step to the next. A function of its own (compiled with its file's
// flags all the same): inlined, it slowed the loop of three rows.
template <class Riadok, std::uint32_t RIADKOV>
[[gnu::noinline]] std::uint32_t krokyVRegistroch(float (*p)[S20], float (*q)[S20], const float (*x)[S20],
                                              const float (*kontrolny)[S20], std::uint32_t n, std::uint32_t krokov) {
  Riadok posledny[RIADKOV];
  for (std::uint32_t r = 0; r < RIADKOV; r++) posledny[r].nahraj(p[r]);
  for (std::uint32_t s = 1;; s++) {
    Riadok suma[RIADKOV];
    for (Riadok& r : suma) r.nuluj();
    prveCleny<Riadok, RIADKOV, 0>(posledny, x, suma, n);
    for (std::uint32_t k = CLENOV_Z_REGISTROV; k < n; k++) {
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

}  // namespace riadky20
