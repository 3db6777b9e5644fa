// The loops over the parts of korvalo's products, written once for every candidate: the inner
// dimension in parts taken in ascending order, the columns in the candidate's panels, each
// panel's rows in its tiles (jadra.h: TvarPanelov, DlazdiceKomplexne). A candidate's tiles keep
// their sums in registers while a part runs; between parts a sum waits in the result, stored and
// loaded unchanged, so every element is still one sum in ascending order.
#pragma once

#include <cstdint>

#include "jadra/jadra.h"

namespace vypocty::panelmi {

// Rows [0, riadky) and columns [od, po) of c = a * b for doubles, a by its row pointers and b
// packed, each sum over b's first `vnutorny` rows, with the candidate's kernels `k`; `od` starts a
// packed panel.
void sucin(const jadra::Sada& k, const double* const* a, const jadra::ZbalenaMatica& b, double* const* c,
           std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t od, std::uint32_t po);

// Rows [0, riadky) and columns [0, stlpce) of c = a * b for complex numbers, each a pair of floats
// (re, im) in rows given by their pointers, each sum over `vnutorny` terms from 0 + 0i, each
// product and sum rounded as float complex arithmetic written out by hand rounds it:
// re = re + (ar * br - ai * bi), im = im + (ar * bi + ai * br). Rows in blocks of about
// jadra::RIADKOV_BLOKU; each panel's part of b copied apart into its two planes for the tiles.
void sucinKomplexny(const jadra::Sada& k, const float* const* a, const float* const* b, float* const* c,
                    std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce);

}  // namespace vypocty::panelmi
