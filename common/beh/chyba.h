// The one way an error ends a run: its message on standard output, a key wait, exit status 1.
#pragma once

#include <new>

namespace beh::chyba {

// Prints `sprava`, waits for a key and ends the process with status 1.
[[noreturn]] void ukonciBeh(const char* sprava);

// The same with the memory message: korvalo's sizes too large for the memory to be had, or an
// allocation of either program that fails all the same.
[[noreturn]] void ukonciPreNedostatok();

// Runs `beh`, a program's run: an allocation that fails anywhere in it ends the run the programs'
// way instead of leaving main as an exception.
template <class Beh>
int bezNedostatku(Beh beh) {
  try {
    return beh();
  } catch (const std::bad_alloc&) {
    ukonciPreNedostatok();
  }
}

}  // namespace beh::chyba
