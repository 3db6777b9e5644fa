// The planner: which candidate kernel (jadra/jadra.h) runs the steps of a long power or a large
// product. The candidates are timed on the run's own operands, in the blocks of rows its threads
// take and with every one of those threads timing at once, so that each meets the load of the run
// (the caches and the clock that many busy cores share); the choice holds for the rest of the run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Odkaz.h"
#include "jadra/jadra.h"

namespace vypocty {
namespace planovac {

// What is planned, each in classes of its own: the steps of a power on rows of 20 floats, a class
// for each number of rows a block has; products on row pointers (a power's steps among them), a
// class for each pair of bit lengths of a block's rows and of the columns.
enum class Praca { kroky20, sucin };

// `skus(v, b, opakovani)` runs candidate v `opakovani` times on block b's own work.
using Skuska = Odkaz<void(jadra::Variant, std::size_t, std::uint32_t)>;

// The candidate for work of `riadkov` rows a block (the largest block) and `stlpcov` columns on
// `blokov` blocks: what a test chose; the preferred one (jadra::zvoleny) where it is the only one
// supported; otherwise what the first such work of the run timed fastest over all its blocks, the
// preferred within meranie::REZERVA of it (about a millisecond: three rounds of every candidate,
// each a few tens of microseconds, after the threads have started).
jadra::Variant zvol(Praca praca, std::uint32_t riadkov, std::uint32_t stlpcov, std::size_t blokov, Skuska skus);

// The product that a trial of a product's candidate (its kernels) runs: of rows [0, r) of c = a * b (a r x v,
// b v x s), at most the first 12 rows, 256 terms and 64 columns, written into c. Whole tiles of
// every candidate's height, a whole part of the inner dimension and whole panels, as the product
// itself runs them (from 64 columns the AVX-512 panels), in about 50 microseconds with AVX2.
void skusSucin(const jadra::Sada& kernely, const double* const* a, const double* const* b, double* const* c,
               std::uint32_t r, std::uint32_t v, std::uint32_t s);

// Tests: what was planned is forgotten, so that the next work times again.
void zabudni();

}  // namespace planovac
}  // namespace vypocty
