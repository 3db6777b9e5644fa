// The blocking of korvalo's product kernel, in view of the tests that cross each of its edges.
#pragma once

#include <cstdint>

namespace blokovanie {

// The inner dimension is taken in parts of this many terms.
constexpr std::uint32_t VNUTORNY = 256;
// About the rows of a block: never fewer unless the operand has fewer, never twice as many.
constexpr std::uint32_t RIADKOV = 64;
// Products of at least this many columns take the AVX-512 panels of 16 doubles, which pay off only
// where few columns are wasted in the last one.
constexpr std::uint32_t STLPCOV_PRE_AVX512 = 64;

}  // namespace blokovanie
