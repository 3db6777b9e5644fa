// Which of several kernels that give the same bits runs fastest on this processor, found by
// timing each on the same work, as a planner does before a long computation.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace meranie {

// A candidate this much slower than the fastest still wins when it comes earlier in the order of
// preference: two that run alike would otherwise swap places from one run to the next.
constexpr double REZERVA = 0.05;

// `spusti(i, opakovani)` runs candidate i `opakovani` times over the same work; candidates come in
// order of preference. The count is set so that candidate 0 takes about a tenth of a millisecond;
// each candidate is then timed in three rounds, in turn, and its best round counts (time given to
// other processes only ever makes a round slower). Returns the index that `vyber` picks.
std::size_t najrychlejsi(std::size_t kandidatov, const std::function<void(std::size_t, std::uint32_t)>& spusti);

// Of the candidates' times, in order of preference: the first within REZERVA of the fastest.
std::size_t vyber(const std::vector<std::chrono::steady_clock::duration>& casy);

}  // namespace meranie
