// The machine's limit for the kernels' arithmetic, measured rather than looked up: separate
// vector multiplies and adds (never fused), as many independent ones as the pipes take.
#pragma once

#include <benchmark/benchmark.h>

// Time per pair of one vector multiply and one vector add: `strop/avx2` for vectors of 32 bytes
// (eight floats, four doubles), `strop/sse2` for 16 bytes. `hodiny` times a chain of dependent
// scalar adds, the clock times the add's latency.
void registrujStrop();
