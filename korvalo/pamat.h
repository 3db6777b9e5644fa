// Whether the matrices of a korvalo run fit the memory the machine will really give. On Linux a
// too large allocation often succeeds and the process is killed later, when the zeros touch the
// pages, so the run compares its peak storage with what is free before it creates the matrices.
#pragma once

#include <cstdint>

namespace pamat {

// Bytes that one n x n matrix with `prvok`-byte elements and separately allocated rows takes,
// allocator overhead included; saturates at UINT64_MAX instead of overflowing.
std::uint64_t maticeBajty(std::uint64_t n, std::uint64_t prvok);

// Peak storage of a run whose real matrices are n x n, before the complex size is known: A and B,
// the three work matrices of the power, a product's result and its copy.
std::uint64_t spickaRealnych(std::uint32_t n);

// Peak storage of the whole run with real size n and complex size m.
std::uint64_t spickaBehu(std::uint32_t n, std::uint32_t m);

// Ends the run with a message when `bajty` exceed the memory the process can still obtain.
void overDostatok(std::uint64_t bajty);

// The message of a refused size, also used when the allocation itself fails.
[[noreturn]] void ukonciPreNedostatok();

// Tests and fuzzers set a budget of their own instead of the machine's free memory.
using Rozpocet = std::uint64_t (*)();
Rozpocet zamenRozpocet(Rozpocet novy);

}  // namespace pamat
