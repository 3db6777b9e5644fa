// The kernel layer: the products that the matrix classes hand their storage to, on plain data
// (row pointers or rows of 20, sizes), each computed bit for bit as the straightforward loop
// computes it. Every candidate of the registry (kandidati.txt) gives the same bits; short work
// takes the preferred one, the first that the processor and the system run, long work the one
// its plan chose (vypocty/planovac.h), and tests can make any supported one the preferred.
#pragma once

#include <cstdint>
#include <cstddef>
#include <optional>

#include "ZbalenaMatica.h"

namespace jadra {

// The fixed layout of tesmira's matrices: ROZMER20 rows of ROZMER20 floats (its MAX_ROZMER).
constexpr std::uint32_t ROZMER20 = 20;

// ---- the products ----------------------------------------------------------------------------------

// Rows [0, riadky) of c = a * b on rows of 20 floats: every sum runs over `vnutorny` terms and
// columns [0, stlpce); columns [stlpce, 20) of those rows are set to 0. c may not be a or b. The
// preferred candidate's kernel.
void sucin20(const float (*a)[ROZMER20], const float (*b)[ROZMER20], float (*c)[ROZMER20], std::uint32_t riadky,
             std::uint32_t vnutorny, std::uint32_t stlpce);

// Rows [0, riadky) and columns [0, stlpce) of c = a * b for complex numbers, each a pair of floats
// (re, im) in rows given by their pointers, each sum over `vnutorny` terms from 0 + 0i, each
// product and sum rounded as float complex arithmetic written out by hand rounds it:
// re = re + (ar * br - ai * bi), im = im + (ar * bi + ai * br). A candidate's `sucinKomplexny`:
// the inner dimension in parts of VNUTORNY_BLOK_KOMPLEXNY (a panel's part, two planes of 32
// floats a term with AVX-512, is then 32 KB) and rows in blocks of about RIADKOV_BLOKU, as the
// real kernels take them.
constexpr std::uint32_t VNUTORNY_BLOK_KOMPLEXNY = 128;

// Rows [0, riadky) and columns [od, po) of c = a * b for doubles, a by its row pointers and b
// packed (ZbalenaMatica.h), each sum over b's first `vnutorny` rows; `od` starts a packed panel. A
// candidate's `sucin`, in view of the tests that cross each of its edges: the inner dimension in
// parts of VNUTORNY_BLOK, and from STLPCOV_PRE_SIROKE columns of b on a candidate's wide panels
// where it has them (AVX-512's of 32 doubles), which take it in parts of VNUTORNY_BLOK_SIROKY (two
// packed panels' part is then 32 KB, as one panel's of 256 terms). The callers give it blocks of
// about RIADKOV_BLOKU rows: their part of a, 128 rows of 256 doubles, is 256 KB, half the smallest
// second-level cache of the processors it runs on.
constexpr std::uint32_t VNUTORNY_BLOK = 256;
constexpr std::uint32_t VNUTORNY_BLOK_SIROKY = VNUTORNY_BLOK / 2;
constexpr std::uint32_t RIADKOV_BLOKU = 128;
constexpr std::uint32_t STLPCOV_PRE_SIROKE = 64;

// The engine's blocks of rows and the planner's trials are multiples of this many rows, so that no
// block ends in a part of a tile (which would read its part of b again for a few rows): every
// candidate's tile heights divide it, as its kernels assert at compile time (Kernely.h).
constexpr std::uint32_t RIADKOV_DLAZDIC = 12;

// ---- the candidates ----------------------------------------------------------------------------------

// A candidate of the registry (kandidati.txt) by its place among those built for this kind of
// processor, in the registry's order of preference: 0 is the most preferred.
using Kandidat = std::size_t;

// How many candidates this build has: a constant, so that tests can make a type of each.
#define MATICE_KANDIDAT(meno, bajtov, podpora) +1
constexpr std::size_t POCET_KANDIDATOV = 0
#include "kandidati.inc"
    ;
#undef MATICE_KANDIDAT

// Whether this processor and system run `v`.
bool podporovany(Kandidat v);

// Its name in the registry (kandidati.txt), such as "avx2" or "zakladny" (the baseline: SSE2 on
// x86-64, NEON on ARM64).
const char* nazov(Kandidat v);

// The preferred candidate: the first supported one, unless a test chose another. The products of
// this header and all short work run it; long work runs what its plan chose, which is this one
// where a test chose.
Kandidat predvoleny();

// What a test chose: one candidate for every product and every power's steps, or none (the first
// supported, or the planner's choice for long work).
using Volba = std::optional<Kandidat>;
Volba volba();

// Makes the products and powers follow `v`, which must be supported; returns the choice it
// replaced.
Volba zamen(Volba v);

// One candidate's kernels, as the registry holds them; each candidate's source defines
// jadra::<name>::SADA.
struct Sada {
  void (*sucin20)(const float (*a)[ROZMER20], const float (*b)[ROZMER20], float (*c)[ROZMER20], std::uint32_t riadky,
                  std::uint32_t vnutorny, std::uint32_t stlpce);
  std::uint32_t (*kroky20)(float (*p)[ROZMER20], float (*q)[ROZMER20], const float (*x)[ROZMER20],
                           const float (*kontrolny)[ROZMER20], std::uint32_t riadky, std::uint32_t n,
                           std::uint32_t krokov);
  void (*sucin)(const double* const* a, const ZbalenaMatica& b, double* const* c, std::uint32_t riadky,
                std::uint32_t vnutorny, std::uint32_t od, std::uint32_t po);
  void (*sucinKomplexny)(const float* const* a, const float* const* b, float* const* c, std::uint32_t riadky,
                         std::uint32_t vnutorny, std::uint32_t stlpce);
};

// A candidate's kernels, for the planner, which times them and then runs the fastest.
const Sada& kernely(Kandidat v);

}  // namespace jadra
