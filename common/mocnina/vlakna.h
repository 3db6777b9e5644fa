// Long powers and large products on several threads. The rows of a power are independent
// recurrences (row i of x_(m+1) = x_m * X reads only row i of x_m), so the rows are split into
// blocks, each thread takes one block through all the steps without any synchronisation, and the
// blocks are put together at the end: bit for bit the whole-matrix sequence. A product's rows are
// split the same way. Short computations keep one thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vlakna {

// Multiply-adds below which a power or a product keeps one thread: about 50 ms of arithmetic.
constexpr std::uint64_t PRAH = std::uint64_t{120} << 20;

// How many threads `praca` multiply-adds over `riadky` rows use: one for short work,
// otherwise the processors the process may run on (or what a test set), never more than rows.
unsigned pocetPre(std::uint64_t praca, std::uint32_t riadky);

// Tests set the number of processors and the threshold; returns the replaced ones (0: the affinity).
struct Nastavenie {
  unsigned procesorov;
  std::uint64_t prah;
};
Nastavenie zamen(Nastavenie nove);

// The blocks of rows: `riadky` split into `vlakien` nearly equal, contiguous parts.
struct Blok {
  std::uint32_t od;
  std::uint32_t pocet;
};
std::vector<Blok> rozdel(std::uint32_t riadky, unsigned vlakien);

// The step a block has reached, written by its thread at every step. Each one has a cache line of
// its own: counters side by side made every thread's write evict the others' line, and the steps ran
// nearly twice as slow on fifteen threads.
struct alignas(64) Pokrok {
  std::atomic<std::int64_t> m{0};
};

// Runs `uloha(i)` for every block i on a thread of its own and returns when all have ended. The
// calling thread shows the progress: `pokroky[i]` is the step that block i has reached, and the
// line follows the slowest block of `celkom` steps.
void spusti(std::size_t blokov, std::int64_t celkom, const std::vector<Pokrok>& pokroky,
            const std::function<void(std::size_t)>& uloha);

// Runs `uloha(i)` for every block i on a thread of its own and returns when all have ended: the
// row panels of one large product.
void paralelne(std::size_t blokov, const std::function<void(std::size_t)>& uloha);

}  // namespace vlakna
