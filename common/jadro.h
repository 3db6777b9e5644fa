// Which product kernels run: the baseline ones, or the AVX2 ones where the build has them and the
// processor runs them. Every variant gives the same bits, so the choice is only a matter of speed;
// tests choose each variant in turn to compare it with the straightforward loops.
#pragma once

namespace jadro {

enum class Variant { zakladny, avx2 };

constexpr Variant VSETKY[] = {Variant::zakladny, Variant::avx2};

// Whether this build has `v` and this processor runs it.
bool podporovany(Variant v);

// The variant the products use: the fastest supported one, unless a test chose another.
Variant zvoleny();

// Makes the products use `v`, which must be supported; returns the variant it replaced.
Variant zamen(Variant v);

const char* nazov(Variant v);

}  // namespace jadro
