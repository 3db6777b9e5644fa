// How fast each of several kernels that give the same bits runs on one thread, timed on the same
// work: what the planner (planovac.h) asks of every thread of a run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vlakna/Odkaz.h"

namespace vypocty::meranie {

// A candidate this much slower than the fastest still wins when it comes earlier in the order of
// preference: two that run alike would otherwise swap places from one run to the next.
constexpr double REZERVA = 0.05;

// A clock that reads seconds from any fixed point. The runs read the steady clock; tests give
// one whose time moves only by the work their fake candidates say they did, so that what is
// chosen does not depend on the load of the machine.
using Hodiny = double (*)();
double skutocne();

// `spusti(i, opakovani)` runs candidate i `opakovani` times over the same work; candidates come in
// order of preference. The count is set so that candidate 0 takes about 40 microseconds;
// each candidate is then timed in three rounds, in turn, and its best round counts (time given to
// other processes only ever makes a round slower), except that one over twice as slow as the
// fastest in the first round is not timed again. Writes each candidate's seconds a repetition.
void casy(std::size_t kandidatov, vlakna::Odkaz<void(std::size_t, std::uint32_t)> spusti, double* sekund,
          Hodiny hodiny = skutocne);

// Of the candidates' times, in order of preference: the first within REZERVA of the fastest.
std::size_t vyber(const double* sekund, std::size_t kandidatov);

}  // namespace vypocty::meranie
