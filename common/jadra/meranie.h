// Which of several kernels that give the same bits runs fastest on this processor, found by
// timing each on the same work, as a planner does before a long computation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace meranie {

// `spusti(i, opakovani)` runs candidate i `opakovani` times over the same work. The count is set
// so that candidate 0 takes about a tenth of a millisecond; each candidate is then timed in three
// rounds, in turn, and its best round counts (time given to other processes only ever makes a
// round slower). Returns the index of the fastest; a tie goes to the earlier candidate.
std::size_t najrychlejsi(std::size_t kandidatov, const std::function<void(std::size_t, std::uint32_t)>& spusti);

}  // namespace meranie
