// The machine's limit for the kernels' arithmetic: the clock, measured, and the rate of separate
// vector multiplies and adds (never fused) when as many independent ones run as the pipes take.
#pragma once

#include <benchmark/benchmark.h>

// `hodiny` times a cycle (a chain of dependent integer adds). `strop/avx2` and `strop/sse2` time
// a pair of one vector multiply and one vector add, of 32 and of 16 bytes: what this loop of
// them reaches, which may stay below the pipes' own rate.
namespace strop {

void registruj();

}  // namespace strop
