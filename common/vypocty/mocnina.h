// The k-th power as both programs define it: the identity for k = 0, otherwise k - 1 products with
// the running product on the left, or fewer where the terms repeat (postupnost.h). A long power
// runs by blocks of rows on threads (vlakna/vlakna.h); one that takes more than a second shows a
// progress line (Priebeh.h). Every bit is what the straightforward products give.
#pragma once

#include <cstdint>

#include "jadra/jadra.h"

namespace vypocty {

// The k-th power (k >= 0) of the n x n matrix x, stored in rows of 20 floats, written into the
// rows of y, which hold zeros: rows [0, n) whole, columns past n zeros as in x.
void umocni(const float (*x)[jadra::ROZMER20], std::uint32_t n, std::int64_t k, float (*y)[jadra::ROZMER20]);

// The same for doubles given by their row pointers; y's rows hold n zeros each.
void umocni(const double* const* x, std::uint32_t n, std::int64_t k, double* const* y);

// The most bytes that the power of an n x n matrix of doubles takes beside x and y, for any k and
// any number of threads, allocator overhead included; saturates at UINT64_MAX.
std::uint64_t pamatMocniny(std::uint32_t n);

}  // namespace vypocty
