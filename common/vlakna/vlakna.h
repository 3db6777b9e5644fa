// Work on several threads: blocks of rows, each on a thread of its own and all at once, kept from
// one call to the next. Which work is long enough for them is the engine's to say
// (vypocty/rozvrh.h); here, only how many threads a block of work may have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Odkaz.h"

namespace vlakna {

// How many threads work over `riadkov` rows may use: the processors the process may run on (or
// what a test set), never more than rows or than the memory of dovolPamat holds.
unsigned pocet(std::uint32_t riadkov);

// Tests set the number of processors (0: the affinity) and the memory that threads may take
// (dovolPamat); returns the replaced ones.
struct Nastavenie {
  unsigned procesorov;
  std::uint64_t pamat = UINT64_MAX;
};
Nastavenie zamen(Nastavenie nove);

// The memory that threads may take, their stacks (platforma::pamatVlakna), beside what a run's
// memory check counted: a run starts no more threads at once than fit it, so that none takes the
// memory a matrix needs; its work then goes in fewer blocks, with the same bits. The kept threads
// end first. Unlimited until a run sets it.
void dovolPamat(std::uint64_t bajtov);

// A run of rows: `pocet` rows from row `od`.
struct Usek {
  std::uint32_t od;
  std::uint32_t pocet;
};

// `riadkov` rows split into `vlakien` nearly equal, contiguous runs; the first is never the
// shorter. No run is empty, so there are fewer runs than threads where rows are few.
std::vector<Usek> rozdel(std::uint32_t riadkov, unsigned vlakien);

// Runs `uloha(i)` for every block i on a thread of its own and returns when all have ended; a
// single block runs on the calling thread, and so does a block that gets no thread (the system
// refuses one, or its memory is not to be had). The threads are kept for the next call (until the
// setting above changes). In the second form the calling thread calls `medziTym` about ten times
// a second while it waits.
void spusti(std::size_t blokov, Odkaz<void(std::size_t)> uloha);
void spusti(std::size_t blokov, Odkaz<void(std::size_t)> uloha, Odkaz<void()> medziTym);

// The most bytes that splitting `riadkov` rows and spusti on as many blocks allocate, allocator
// overhead included (the threads' stacks are the system's, not the program's heap).
std::uint64_t pamat(std::uint32_t riadkov);

}  // namespace vlakna
