/*
 * Ends a run on an error; the key wait flushes the message, so it is out before the pause.
 */
#include "chyba.h"

#include <iostream>

#include "klaves.h"
#include "ukoncenie.h"

namespace beh::chyba {

void ukonciBeh(const char* sprava) {
  std::cout << sprava;
  klaves::cakajNaKlaves();
  ukoncenie::skonci(1);
}

void ukonciPreNedostatok() { ukonciBeh("\n\n  Na matice tejto velkosti nie je dost pamate!\n"); }

}  // namespace beh::chyba
