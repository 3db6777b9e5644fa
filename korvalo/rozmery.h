// Dimension checks shared by the korvalo matrices: an operand smaller than its target is refused,
// since the element loops run over the target's dimensions and would read past the source's rows.
#pragma once

#include <cstdint>

namespace rozmery {

// Left operand L of a sum against its right operand R: R must have at least L's rows and columns.
void overScitanie(std::uint32_t riadkyL, std::uint32_t stlpceL, std::uint32_t riadkyR, std::uint32_t stlpceR);

// Target T of an assignment against its source S: S must have at least T's rows and columns.
void overPriradenie(std::uint32_t riadkyT, std::uint32_t stlpceT, std::uint32_t riadkyS, std::uint32_t stlpceS);

}  // namespace rozmery
