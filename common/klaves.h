// The pause of both programs: one key press, with everything printed so far on the screen.
#pragma once

namespace klaves {

void cakajNaKlaves();

// Tests replace the wait so that nothing ever blocks on a keyboard; returns the wait it replaced.
using CakanieNaKlaves = void (*)();
CakanieNaKlaves zamenCakanie(CakanieNaKlaves nove);

}  // namespace klaves
