// The one way an error ends a run: its message on standard output, a key wait, exit status 1.
#pragma once

namespace koniec {

// Prints `sprava`, waits for a key and ends the process with status 1.
[[noreturn]] void ukonciBeh(const char* sprava);

// Standard output lost what was written (see vystup.h): a short line on standard error, a key
// wait and status 1, so that a caller never takes a run with lost output for a success.
[[noreturn]] void ukonciPreVystup();

// What ends the process once the message is out and the key pressed. The programs keep std::exit;
// tests and fuzzers install a handler that throws, so the run unwinds instead of ending.
using Ukoncenie = void (*)(int status);
Ukoncenie zamenUkoncenie(Ukoncenie nove);

}  // namespace koniec
