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

// korvalo's complex products go in the real ones' shape: the inner dimension in parts of
// VNUTORNY_BLOK_KOMPLEXNY (a panel's part, two planes of 16 floats a term with AVX-512, is then
// 16 KB) and rows in blocks of about RIADKOV_BLOKU.
constexpr std::uint32_t VNUTORNY_BLOK_KOMPLEXNY = 128;

// korvalo's products on doubles, b packed (ZbalenaMatica.h), in view of the tests that cross each
// edge: the inner dimension in parts of VNUTORNY_BLOK, and from STLPCOV_PRE_SIROKE columns of b on
// a candidate's wide panels where it has them (AVX-512's of 32 doubles), which take it in parts of
// VNUTORNY_BLOK_SIROKY (two packed panels' part is then 32 KB, as one panel's of 256 terms). The
// callers give them blocks of about RIADKOV_BLOKU rows: their part of a, 128 rows of 256 doubles,
// is 256 KB, half the smallest second-level cache of the processors it runs on.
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

// ---- what the engine's loops over the parts (vypocty/panelmi.h) hand a candidate's tiles

// A packed panel's part, as a panel's tiles read it: its row k0 at `prvky`, the next rows
// ZbalenaMatica::PANEL doubles apart, the next packed panel `medziPanelmi` doubles on.
struct CastPanela {
  const double* prvky;
  std::size_t medziPanelmi;
  std::uint32_t j;         // its first column
  std::uint32_t platnych;  // columns of the result in it: the panel's, or fewer in the last one
};

// The part of the packed operand that a panel's tiles are followed by, asked of the memory while
// they run: the next panel of this part of the inner dimension, or the first one of the next
// part; none (riadkov 0) after the last.
struct Nasledujuci {
  const double* prvky;
  std::uint32_t riadkov;
  std::uint32_t zbalenych;  // its packed panels: a last panel may lie in fewer
};

// Rows [0, riadky) of one panel of c = a * b over the part k0 .. k1 - 1 of the inner dimension.
using DlazdicePanela = void (*)(const double* const* a, const CastPanela& b, double* const* c, std::uint32_t riadky,
                                std::uint32_t k0, std::uint32_t k1, const Nasledujuci& dalsi);

// A candidate's panels of one shape: a panel's columns, the columns of the narrower panel that
// takes what is left past the last packed panel, the terms of a part, and each one's tiles.
struct TvarPanelov {
  std::uint32_t sirka;
  std::uint32_t uzsia;
  std::uint32_t clenov;
  DlazdicePanela siroke;
  DlazdicePanela uzke;
};

// A complex panel's part of b, copied apart into a plane of real and one of imaginary parts, a row
// of the candidate's `sirkaKomplexna` floats a term, zeros past the result's columns.
struct PanelKomplexny {
  const float* re;
  const float* im;
  std::uint32_t j;         // its first column
  std::uint32_t platnych;  // columns of the result in it
};
constexpr std::uint32_t NAJVIAC_KOMPLEXNYCH = 16;  // the widest panel of any candidate

// Rows [od, po) of one complex panel of c = a * b over the part k0 .. k1 - 1.
using DlazdiceKomplexne = void (*)(const float* const* a, const PanelKomplexny& b, float* const* c, std::uint32_t od,
                                   std::uint32_t po, std::uint32_t k0, std::uint32_t k1);

// One candidate's kernels, as the registry holds them; each candidate's source defines
// jadra::<name>::SADA.
struct Sada {
  void (*sucin20)(const float (*a)[ROZMER20], const float (*b)[ROZMER20], float (*c)[ROZMER20], std::uint32_t riadky,
                  std::uint32_t vnutorny, std::uint32_t stlpce);
  std::uint32_t (*kroky20)(float (*p)[ROZMER20], float (*q)[ROZMER20], const float (*x)[ROZMER20],
                           const float (*kontrolny)[ROZMER20], std::uint32_t riadky, std::uint32_t n,
                           std::uint32_t krokov);
  // korvalo's panels below STLPCOV_PRE_SIROKE columns of b; from there; and from there for a
  // group of one packed panel (the three the same where a candidate has one shape).
  TvarPanelov panely;
  TvarPanelov siroke;
  TvarPanelov jedenPanel;
  std::uint32_t sirkaKomplexna;  // complex columns of a panel
  std::uint32_t vyskaKomplexna;  // rows of its tiles
  DlazdiceKomplexne komplexne;
};

// A candidate's kernels, for the planner, which times them and then runs the fastest.
const Sada& kernely(Kandidat v);

}  // namespace jadra
