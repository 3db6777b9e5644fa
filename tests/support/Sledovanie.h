// Counts the allocations of every form (new, new[], the containers' allocators, aligned or not)
// while a Sledovanie is alive: the array allocations and releases of the korvalo matrices, so tests
// see every row allocated once, released once and nothing lost; the bytes live and their peak, so
// tests hold the memory estimates against what really is allocated. It can make the n-th array
// allocation fail, or the n-th allocation of any form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

struct Sledovanie {
  // What alokacie() counts and zlyhajNa numbers: the array allocations, or those of every form
  // (a nothrow form returns null where it fails).
  enum class Druh { polia, vsetky };
  // zlyhajNa: the 1-based number of the allocation that fails; 0: none.
  explicit Sledovanie(long zlyhajNa = 0, Druh druh = Druh::polia);
  ~Sledovanie();
  Sledovanie(const Sledovanie&) = delete;
  Sledovanie& operator=(const Sledovanie&) = delete;

  long alokacie() const;   // allocations of the kind counted
  long uvolnenia() const;  // array releases (delete[])
  // Bytes asked for and not yet released since this began (what was allocated before it and
  // released while it lives counts against it), each block with the allocator's bookkeeping as
  // the estimates count it (nasycene::REZIA), and the most of them at any time. A block that
  // another thread releases (a thread's state, which the thread frees as it ends) stays live for
  // the peak until the counting ends: when a thread ends is the system's choice, so the peak is
  // the most that can be live at once, the same on every run.
  std::int64_t bajty() const;
  std::int64_t spicka() const;
};
