/*
 * Ends the run when an operand is too small for the loops that will read it; equal or larger
 * operands pass.
 */
#include "rozmery.h"

#include "beh/chyba.h"

namespace rozmery {

void overScitanie(std::uint32_t riadkyL, std::uint32_t stlpceL, std::uint32_t riadkyR, std::uint32_t stlpceR) {
  if (riadkyR < riadkyL || stlpceR < stlpceL) beh::chyba::ukonciBeh("\n  Matice sa nedaju scitat!\n");
}

void overPriradenie(std::uint32_t riadkyT, std::uint32_t stlpceT, std::uint32_t riadkyS, std::uint32_t stlpceS) {
  // Each dimension counts separately: a 2 x 5 source is refused for a 3 x 3 target despite having
  // more elements.
  if (riadkyS < riadkyT || stlpceS < stlpceT) beh::chyba::ukonciBeh("\n  Mensia matica sa neda priradit do vacsej!\n");
}

}  // namespace rozmery
