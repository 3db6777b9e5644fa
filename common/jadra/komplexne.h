// The tiles of korvalo's complex products, written once over the vector types; included by
// Kernely.h inside a candidate's namespace. The loops over the parts, and the panels' planes, are
// the engine's (vypocty/panelmi.cpp).
#pragma once

namespace komplexne {

using namespace vektory;

// The complex product in the real one's shape, each panel's part of the right operand copied
// apart by the engine into a plane of real parts and a plane of imaginary parts. A tile of VYSKA
// rows keeps the real and the imaginary parts of its sums in registers, each plane a vector of its
// own: a term is then two plain products and a difference for the real parts and two products and
// a sum for the imaginary ones, where the pairs side by side would need a lane-wise difference and
// sum, which AVX-512 lacks (and GCC fused it into an fmaddsub where it built one). The difference
// is a subtraction, never a sum with a negated product: a NaN's sign would change. Between parts a
// sum waits in the result, a float stored and loaded unchanged.

// Rows i .. i + VYSKA - 1 of a complex panel of SIRKA columns over the part k0 .. k1 - 1 of the
// inner dimension.
template <class V, std::uint32_t VYSKA, std::uint32_t SIRKA>
MATICE_VNORENE void dlazdicaKomplexna(const float* const* l, const jadra::PanelKomplexny& b, float* const* v,
                                      std::uint32_t i, std::uint32_t k0, std::uint32_t k1) {
  constexpr std::uint32_t PRUHY = sizeof(V) / sizeof(float);
  constexpr std::uint32_t VEKTOROV = SIRKA / PRUHY;
  V re[VYSKA][VEKTOROV];
  V im[VYSKA][VEKTOROV];
  for (std::uint32_t r = 0; r < VYSKA; r++) {
    // The sums so far, split into their planes through memory (once a part, not once a term).
    float sr[SIRKA] = {};
    float si[SIRKA] = {};
    if (k0 > 0) {
      const float* riadok = v[i + r] + 2 * std::size_t{b.j};
      for (std::uint32_t q = 0; q < b.platnych; q++) {
        sr[q] = riadok[2 * q];
        si[q] = riadok[2 * q + 1];
      }
    }
    for (std::uint32_t q = 0; q < VEKTOROV; q++) {
      nahraj(re[r][q], sr + q * PRUHY);
      nahraj(im[r][q], si + q * PRUHY);
    }
  }
  for (std::uint32_t k = k0; k < k1; k++) {
    V br[VEKTOROV];
    V bi[VEKTOROV];
    for (std::uint32_t q = 0; q < VEKTOROV; q++) {
      nahraj(br[q], b.re + (k - k0) * SIRKA + q * PRUHY);
      nahraj(bi[q], b.im + (k - k0) * SIRKA + q * PRUHY);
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
    float sr[SIRKA];
    float si[SIRKA];
    for (std::uint32_t q = 0; q < VEKTOROV; q++) {
      uloz(sr + q * PRUHY, re[r][q]);
      uloz(si + q * PRUHY, im[r][q]);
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
  static constexpr std::uint32_t SIRKA = VEKTOROV * (sizeof(Vec) / sizeof(float));  // complex columns
  static_assert(SIRKA <= jadra::NAJVIAC_KOMPLEXNYCH && SIRKA % 4 == 0, "the engine's planes hold a panel, in fours");
};

// Rows [od, po) of a complex panel of tiles of shape T, as the engine's loop over the parts hands
// it over.
template <class T>
void dlazdice(const float* const* l, const jadra::PanelKomplexny& b, float* const* v, std::uint32_t od,
              std::uint32_t po, std::uint32_t k0, std::uint32_t k1) {
  using V = typename T::Vec;
  constexpr std::uint32_t VYSKA = T::VYSKA;
  std::uint32_t i = od;
  for (; i + VYSKA <= po; i += VYSKA) dlazdicaKomplexna<V, VYSKA, T::SIRKA>(l, b, v, i, k0, k1);
  for (; i + 2 <= po; i += 2) dlazdicaKomplexna<V, 2, T::SIRKA>(l, b, v, i, k0, k1);
  if (i < po) dlazdicaKomplexna<V, 1, T::SIRKA>(l, b, v, i, k0, k1);
}

}  // namespace komplexne
