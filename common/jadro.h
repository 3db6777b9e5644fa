// Which product kernels run: the baseline ones, or the AVX2 or AVX-512 ones where the build has
// them and the processor and system run them. Every variant gives the same bits, so the choice is only a matter of speed;
// tests choose each variant in turn to compare it with the straightforward loops.
#pragma once

namespace jadro {

// In order of width: each one runs on a processor that has the instructions of those before it.
enum class Variant { zakladny, avx2, avx512 };

constexpr Variant VSETKY[] = {Variant::zakladny, Variant::avx2, Variant::avx512};

// Whether this build has `v` and this processor runs it.
bool podporovany(Variant v);

// The variant the products use: the fastest supported one, unless a test chose another.
Variant zvoleny();

// Whether the products may use the instructions of `v`: the chosen variant is `v` or a wider one.
// A program without kernels of the chosen width takes its widest that this allows.
bool smie(Variant v);

// Makes the products use `v`, which must be supported; returns the variant it replaced.
Variant zamen(Variant v);

const char* nazov(Variant v);

}  // namespace jadro
