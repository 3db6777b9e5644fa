// korvalo's complex products, written once over the vector types; included by Kernely.h inside a
// candidate's namespace.
#pragma once

namespace komplexne {

using namespace vektory;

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

// A complex tile's shape, as a candidate names it: VYSKA rows, VEKTOROV vectors Vec of each plane.
template <class Vec_, std::uint32_t VEKTOROV_, std::uint32_t VYSKA_>
struct Tvar {
  using Vec = Vec_;
  static constexpr std::uint32_t VEKTOROV = VEKTOROV_;
  static constexpr std::uint32_t VYSKA = VYSKA_;
};

// Rows [0, riadky) and columns [0, stlpce) of the complex product over `vnutorny` terms (rows of
// 2 vnutorny and 2 stlpce floats); every element's sum starts at 0 + 0i and adds its terms in
// ascending k, re = re + (ar * br - ai * bi), im = im + (ar * bi + ai * br). T is a tile's shape
// (Tvar); the inner dimension goes in parts of jadra::VNUTORNY_BLOK_KOMPLEXNY, rows in blocks of
// about jadra::RIADKOV_BLOKU.
template <class T>
MATICE_VNORENE void sucin(const float* const* l, const float* const* p, float* const* v, std::uint32_t riadky,
                          std::uint32_t vnutorny, std::uint32_t stlpce) {
  using V = typename T::Vec;
  constexpr std::uint32_t VYSKA = T::VYSKA;
  constexpr std::uint32_t VNUTORNY = jadra::VNUTORNY_BLOK_KOMPLEXNY;
  constexpr std::uint32_t RIADKOV = jadra::RIADKOV_BLOKU;
  using PanelK = PanelKomplexny<V, VNUTORNY, T::VEKTOROV>;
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

}  // namespace komplexne
