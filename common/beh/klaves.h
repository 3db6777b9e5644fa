// The pause of both programs: one key press, with everything printed so far on the screen.
#pragma once

namespace beh::klaves {

// Flushes standard output and waits for a key. When the output was lost (a full disk, a closed
// standard output, a pipe without a reader), says so on standard error, waits for the key and
// ends the run with status 1 instead, so that a caller never takes a run with lost output for a
// success.
void cakajNaKlaves();

// Tests replace the wait so that nothing ever blocks on a keyboard; returns the wait it replaced.
using CakanieNaKlaves = void (*)();
CakanieNaKlaves zamenCakanie(CakanieNaKlaves nove);

}  // namespace beh::klaves
