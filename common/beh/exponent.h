// The exponent dialogue that both programs share, and the ordinal heading of the power.
#pragma once

#include <cstdint>
#include <istream>

namespace beh::exponent {

// Reads an int from `vstup` with the standard extraction, again while it is negative. A read that
// stores nothing (input at its end, or a stream that has already failed) ends the run.
std::int32_t nacitajExponent(std::istream& vstup);

// "-va", "-ha", "-tia" or "-ta" by the last decimal digit, then " mocnina matice A je:".
const char* priponaMocniny(std::int32_t exponent);

}  // namespace beh::exponent
