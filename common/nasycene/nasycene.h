// Counts of work and of memory that stop at UINT64_MAX instead of wrapping around: a size past
// what any machine holds must look huge, never small.
#pragma once

#include <cstdint>
#include <limits>

namespace nasycene {

constexpr std::uint64_t PLNO = std::numeric_limits<std::uint64_t>::max();

// The bookkeeping of one allocation in the usual allocators, for the estimates of memory.
constexpr std::uint64_t REZIA = 16;

constexpr std::uint64_t krat(std::uint64_t a, std::uint64_t b) { return a != 0 && b > PLNO / a ? PLNO : a * b; }
constexpr std::uint64_t plus(std::uint64_t a, std::uint64_t b) { return b > PLNO - a ? PLNO : a + b; }

}  // namespace nasycene
