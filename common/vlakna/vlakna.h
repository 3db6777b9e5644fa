// Long powers and large products on several threads. The rows of a power are independent
// recurrences (row i of x_(m+1) = x_m * X reads only row i of x_m), and so are the rows of a
// product, so the rows are split into blocks and each thread takes one block without any
// synchronisation: bit for bit what one thread computes. Short work keeps one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vlakna {

// Multiply-adds below which a power or a product keeps one thread: about 50 ms of arithmetic.
constexpr std::uint64_t PRAH = std::uint64_t{120} << 20;

// The multiply-adds of an r x v times v x s product, saturated at UINT64_MAX.
std::uint64_t cenaSucinu(std::uint32_t r, std::uint32_t v, std::uint32_t s);

// How many threads `cena` multiply-adds over `riadkov` rows use: one for short work, otherwise
// the processors the process may run on (or what a test set), never more than rows or than the
// memory of dovolPamat holds.
unsigned pocetPre(std::uint64_t cena, std::uint32_t riadkov);

// Tests set the number of processors and the threshold; returns the replaced ones (0: the affinity).
// `pamat` is the memory that threads may take (dovolPamat).
struct Nastavenie {
  unsigned procesorov;
  std::uint64_t prah;
  std::uint64_t pamat = UINT64_MAX;
};
Nastavenie zamen(Nastavenie nove);

// The memory that threads may take, their stacks (platforma::pamatVlakna), beside what a run's
// memory check counted: a run starts no more threads at once than fit it, so that none takes the
// memory a matrix needs; its work then goes in fewer blocks, with the same bits. The kept threads
// end first. Unlimited until a run sets it.
void dovolPamat(std::uint64_t bajtov);

// A block of rows: `pocet` rows from row `od`.
struct Blok {
  std::uint32_t od;
  std::uint32_t pocet;
};

// `riadkov` rows split into `vlakien` nearly equal, contiguous blocks; the first is never the
// shorter. No block is empty, so there are fewer blocks than threads where rows are few.
std::vector<Blok> rozdel(std::uint32_t riadkov, unsigned vlakien);

// How `cena` multiply-adds over `riadkov` rows run: in blocks, one per thread of pocetPre, and
// whether they are long work (from PRAH on, or from what a test set), which also plans its
// kernel first. The one place that asks.
struct Rozdelenie {
  std::vector<Blok> bloky;
  bool dlha;
};
Rozdelenie rozdelPre(std::uint64_t cena, std::uint32_t riadkov);

// The same for a real product, which runs on threads from an eighth of that threshold on (about a
// third of a millisecond of its kernel's work; n = 251 for n x n): its threads are kept from one
// computation to the next and take its parts as each is free, so it gains where a power, which
// starts its threads for one long run, would not. Below PRAH it is not long work: it runs the
// preferred kernel unplanned, since planning would take longer than the product.
constexpr unsigned DIEL_PRE_SUCIN = 8;
Rozdelenie rozdelSucinPre(std::uint64_t cena, std::uint32_t riadkov);

// Runs `uloha(i)` for every block i on a thread of its own and returns when all have ended; a
// single block runs on the calling thread, and so does a block that gets no thread (the system
// refuses one, or its memory is not to be had). The threads are kept for the next call (until the
// setting above changes). While it waits, the calling thread calls `medziTym` (where given) about
// ten times a second.
void spusti(std::size_t blokov, const std::function<void(std::size_t)>& uloha,
            const std::function<void()>& medziTym = {});

// The most bytes that splitting `riadkov` rows and spusti on as many blocks allocate, allocator
// overhead included (the threads' stacks are the system's, not the program's heap).
std::uint64_t pamat(std::uint32_t riadkov);

}  // namespace vlakna
