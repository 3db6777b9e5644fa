#include "exponent.h"

#include "chyba.h"

namespace beh::exponent {

std::int32_t nacitajExponent(std::istream& vstup) {
  std::int32_t Exponent = 0;
  do {
    // The extraction skips the same whitespace; seen first, its end means the read would store nothing.
    vstup >> std::ws;
    if (!vstup || vstup.eof()) chyba::ukonciBeh("\n\n  Exponent sa nepodarilo nacitat!\n");
    vstup >> Exponent;
    // A read that the stream could not make (no memory for it, a failing terminal) stored no
    // number: 0 would be taken for the reply.
    if (vstup.bad()) chyba::ukonciBeh("\n\n  Exponent sa nepodarilo nacitat!\n");
  } while (Exponent < 0);
  return Exponent;
}

const char* priponaMocniny(std::int32_t exponent) {
  switch (exponent % 10) {
    case 1:
      return "-va mocnina matice A je:";
    case 2:
      return "-ha mocnina matice A je:";
    case 3:
      return "-tia mocnina matice A je:";
    default:
      return "-ta mocnina matice A je:";
  }
}

}  // namespace beh::exponent
