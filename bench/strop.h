// The machine's limits for the kernels' arithmetic, measured in the run: the clock (two chains that
// no processor folds), and for each vector width the processor runs the time of an independent
// multiply, add, and multiply-add pair (never fused) when as many run as the pipes take, and the
// latency of one dependent add.
#pragma once

#include <benchmark/benchmark.h>

namespace strop {

// "hodiny/nasobenim" and "hodiny/suctom" time a cycle; "strop/<candidate>/nasobenia",
// ".../scitania", ".../pary" and ".../oneskorenie" the rest, in the vector width of every candidate
// of the kernel registry that runs here.
void registruj();

}  // namespace strop
