// How a run ends once its message is out and the key pressed: the programs call std::exit; tests
// and fuzzers install a handler that throws, so the run unwinds instead of ending.
#pragma once

namespace beh::ukoncenie {

// Ends the process with `status` through the installed handler.
[[noreturn]] void skonci(int status);

// Installs `nove`; returns the handler it replaced.
using Obsluha = void (*)(int status);
Obsluha zamen(Obsluha nove);

}  // namespace beh::ukoncenie
