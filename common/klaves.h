// The pause of both programs: one key press, with everything printed so far on the screen.
#pragma once

namespace klaves {

// Flushes standard output and waits for a key; when the output was lost, ends the run through
// koniec::ukonciPreVystup instead.
void cakajNaKlaves();

// The wait alone, for the end of a run whose output was lost.
void cakajBezVystupu();

// Tests replace the wait so that nothing ever blocks on a keyboard; returns the wait it replaced.
using CakanieNaKlaves = void (*)();
CakanieNaKlaves zamenCakanie(CakanieNaKlaves nove);

}  // namespace klaves
