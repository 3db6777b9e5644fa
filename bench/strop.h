// The machine's limits for the kernels' arithmetic, measured in the run: the clock (two chains that
// no processor folds), and for each vector width the processor runs the time of an independent
// multiply, add, and multiply-add pair (never fused) when as many run as the pipes take, of a
// vector load when as many run as the processor takes, the latency of one dependent add, and that
// of a step's start: an element of the last step's row broadcast from a register or from the
// stored row, and multiplied.
#pragma once

#include <benchmark/benchmark.h>

namespace strop {

// "hodiny/nasobenim" and "hodiny/suctom" time a cycle; "strop/<candidate>/nasobenia",
// ".../scitania", ".../pary", ".../nacitania", ".../oneskorenie", ".../zaciatok_z_registra" and
// ".../zaciatok_z_pamate" the rest, in the vector width of every candidate of the kernel registry
// that runs here.
void registruj();

}  // namespace strop
