// Progress of a long computation on standard error, for a user who waits at a terminal. Shown
// only after about a second and only when standard error is a terminal, redrawn at most ten times
// a second and less often on a console that draws slowly, so that drawing takes at most about 2 %
// of the time; cleared before the result is printed.
// Standard output never sees it.
#pragma once

#include <chrono>
#include <cstdint>

#include "nasycene/nasycene.h"

namespace vypocty {

class Priebeh {
 public:
  // `celkom` steps, each costing about `cenaKroku` multiply-adds (sets how often the clock is read).
  Priebeh(std::int64_t celkom, std::uint64_t cenaKroku);
  ~Priebeh();
  Priebeh(const Priebeh&) = delete;
  Priebeh& operator=(const Priebeh&) = delete;

  // After each run of steps of a computation on one thread, with the steps done so far: looks at
  // the clock once in a while.
  void krok(std::int64_t hotovych) {
    prace = nasycene::plus(prace, nasycene::krat(cenaKroku, static_cast<std::uint64_t>(hotovych - posledny)));
    posledny = hotovych;
    if (prace >= DAVKA) {
      prace = 0;
      ukaz(hotovych);
    }
  }

  // How many steps of `cenaKroku` multiply-adds a computation takes between two calls of krok (or
  // two reports of its progress to a thread that watches): about as many as the clock is read
  // after, and at most NAJVIAC_NARAZ.
  static std::int64_t naraz(std::uint64_t cenaKroku) {
    const std::uint64_t krokov = DAVKA / (cenaKroku == 0 ? 1 : cenaKroku);
    return static_cast<std::int64_t>(krokov < 1 ? 1 : krokov > NAJVIAC_NARAZ ? NAJVIAC_NARAZ : krokov);
  }

  // Draws `hotovych` steps when it is time to; for a thread that watches others compute.
  void ukaz(std::int64_t hotovych);

 private:
  static constexpr std::uint64_t DAVKA = 1u << 22;  // about a millisecond of arithmetic: the clock is read this often
  static constexpr std::uint64_t NAJVIAC_NARAZ = 4096;
  static constexpr std::chrono::milliseconds NAJMENSI_ODSTUP{100};  // between two drawings
  static constexpr int PRACA_NA_KRESLENIE = 50;  // the time between drawings, per unit of drawing time

  std::int64_t celkom;
  std::uint64_t cenaKroku;
  std::uint64_t prace = 0;
  std::int64_t posledny = 0;  // the steps done at the last krok
  std::chrono::steady_clock::time_point zaciatok;
  std::chrono::steady_clock::time_point vykresleny;
  std::chrono::steady_clock::duration odstup = NAJMENSI_ODSTUP;
  bool zobrazeny = false;
};

}  // namespace vypocty
