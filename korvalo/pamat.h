// Whether the matrices of a korvalo run fit the memory the machine will really give. On Linux a
// too large allocation often succeeds and the process is killed later, when the zeros touch the
// pages, so the run compares its peak storage with what is free before it creates the matrices.
#pragma once

#include <cstdint>

namespace pamat {

// Peak storage of a run whose real matrices are n x n, before the complex size is known: A and B,
// and the power's result with the engine's work or a product's result, whichever takes more. Each
// figure comes from the code that allocates (alokacia.h, the engine), saturated at UINT64_MAX.
std::uint64_t spickaRealnych(std::uint32_t n);

// Peak storage of the whole run with real size n and complex size m.
std::uint64_t spickaBehu(std::uint32_t n, std::uint32_t m);

// Ends the run with the memory message when `bajty` exceed the memory the process can still
// obtain; what they leave is the threads' to take (vlakna::dovolPamat), never the matrices'.
void overDostatok(std::uint64_t bajty);

// Tests and fuzzers set a budget of their own instead of the machine's free memory.
using Rozpocet = std::uint64_t (*)();
Rozpocet zamenRozpocet(Rozpocet novy);

}  // namespace pamat
