// The planner: which candidate kernel (jadra/jadra.h) runs the steps of a long power or a large
// product. The candidates are timed on the run's own operands, in the blocks of rows its threads
// take and by those threads, all at once, so that each meets the load of the run (the caches and
// the clock that many busy cores share); the choice holds for the rest of the run.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "Zbalenie.h"
#include "jadra/jadra.h"
#include "rozvrh.h"
#include "vlakna/Odkaz.h"

namespace vypocty {
namespace planovac {

// What is planned, each in classes of its own: the steps of a power on rows of 20 floats, a class
// for each number of rows a block has; products on row pointers (a power's steps among them) and
// complex products, a class for each pair of bit lengths of a block's rows and of the columns.
enum class Praca { kroky20, sucin, sucinKomplexny };

// ---- the timing on one thread: how fast each of several kernels that give the same bits runs on
// the same work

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

// ---- the plan

// `skus(v, opakovani)` runs candidate v `opakovani` times on the asking block's own work.
using Skuska = vlakna::Odkaz<void(jadra::Kandidat, std::uint32_t)>;

// How a plan times its candidates and how long a block waits for the others: in a run the steady
// clock and a few milliseconds (a block that the system starts late must not hold the rest back);
// tests give a clock of their own and a wait that only a stuck run would reach.
struct Casovanie {
  Hodiny hodiny = skutocne;
  std::chrono::nanoseconds cakanie = std::chrono::milliseconds(5);
};

// The plan of a work split as `rozdelenie` says (its largest block, the first, names the class
// with `stlpcov` columns), made by the work's own threads as each starts its block:
// no thread is started for it alone (starting fifteen took longer than the timing itself). Its
// candidate is what a test chose; the preferred one (jadra::predvoleny) for short work (below the
// threads' threshold), where only one candidate is supported, or where the run has planned this
// class already; otherwise what the blocks time now, every block's thread at once: the fastest
// over all the blocks, the preferred within REZERVA of it (three rounds of the
// candidates, each a few tens of microseconds, after all the threads have started; one twice as
// slow as the fastest drops out after the first).
class Plan {
 public:
  Plan(Praca praca, const rozvrh::Rozdelenie& rozdelenie, std::uint32_t stlpcov, Casovanie casovanie = {});
  Plan(const Plan&) = delete;
  Plan& operator=(const Plan&) = delete;

  // The candidate that a block runs, from its thread before its work. Where the plan is timed,
  // the block first times every candidate and waits for the others' times (a few milliseconds at
  // most, where the system ran blocks one after another on one thread: every candidate gives the
  // same bits, so a block that stops waiting runs the preferred one, and the run keeps no plan
  // unless every block's times came in).
  jadra::Kandidat kandidat(Skuska skus);

  // The same candidate's kernels, where a trial is `skus(kernely)`, one run of a candidate's
  // kernels on the block's own work.
  template <class Skus>
  const jadra::Sada& kernely(Skus skus) {
    return jadra::kernely(kandidat([&](jadra::Kandidat v, std::uint32_t opakovani) {
      const jadra::Sada& sada = jadra::kernely(v);
      for (std::uint32_t m = 0; m < opakovani; m++) skus(sada);
    }));
  }

 private:
  void zluc(const double* sekund);

  std::size_t blokov;
  Casovanie casovanie;
  jadra::Kandidat kandidati[jadra::POCET_KANDIDATOV];
  std::size_t pocet = 0;
  std::uint8_t* zapis = nullptr;  // the run's plan of this class, where this work times it
  jadra::Kandidat vysledok;
  double spolu[jadra::POCET_KANDIDATOV] = {};
  std::size_t zacate = 0;
  std::size_t zmerane = 0;
  std::mutex strazca;
  std::condition_variable zmena;
};

// The product that a trial of a product's candidate (its kernels) runs: of rows [0, r) of a * b (a
// r x v, b packed), at most the first 12 rows, 256 terms and 64 columns, into a result of its own
// (other threads may be writing the product's rows by then). Whole tiles of every candidate's
// height, a whole part of the inner dimension and whole panels, as the product itself runs them
// (from 64 columns the AVX-512 panels), in about 50 microseconds with AVX2. It packs the groups of
// b that hold those columns where no thread has yet.
void skusSucin(const jadra::Sada& kernely, const double* const* a, Zbalenie& b, std::uint32_t r);

// Those groups packed, by this thread with the others that ask at once: a product's threads ask
// before their plan, so that no trial is timed with the packing in it. (A first trial that waited
// for the packing set every trial's repetitions to one, below the 40 us a trial is meant to run.)
void zbalPreSkusku(Zbalenie& b);

// The same for a complex product of rows [0, r) of a (r x n) and b (n x n): at most the first 12
// rows, 128 terms (a whole part of the inner dimension) and 64 columns (whole panels of every
// candidate), into a result of its own.
void skusSucinKomplexny(const jadra::Sada& kernely, const float* const* a, const float* const* b, std::uint32_t r,
                        std::uint32_t n);

// Tests: what was planned is forgotten, so that the next work times again.
void zabudni();

}  // namespace planovac
}  // namespace vypocty
