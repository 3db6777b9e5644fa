// A large matrix printed on threads: its rows formatted side by side (text/vypis.h) and written in
// order, bit for bit the bytes that the stream alone writes.
#pragma once

#include <cstdint>
#include <ostream>

namespace tlac {

// The rows of an r x n matrix of doubles (row pointers), each after "\n  " in fields of `sirka`,
// and "\n" after the last: the bytes of vypis::vypisRiadky with vypis::riadok. A large matrix is
// formatted on the threads the process may use, a window of rows at a time into buffers of a
// fixed total, and written in order; a row that only the stream can write is written by it in its
// place.
std::ostream& riadky(std::ostream& out, const double* const* x, std::uint32_t r, std::uint32_t n, int sirka);

// The most bytes that riadky allocates for r rows of n fields of `sirka`, allocator overhead
// included.
std::uint64_t pamat(std::uint32_t r, std::uint32_t n, int sirka);

}  // namespace tlac
