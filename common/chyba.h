// The one way an error ends a run: its message on standard output, a key wait, exit status 1.
#pragma once

namespace chyba {

// Prints `sprava`, waits for a key and ends the process with status 1.
[[noreturn]] void ukonciBeh(const char* sprava);

}  // namespace chyba
