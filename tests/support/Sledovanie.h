// Counts the allocations of every form (new, new[], the containers' allocators, aligned or not)
// while a Sledovanie is alive: the array allocations and releases of the korvalo matrices, so tests
// see every row allocated once, released once and nothing lost; the bytes live and their peak, so
// tests hold the memory estimates against what really is allocated. It can make the n-th array
// allocation fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

struct Sledovanie {
  explicit Sledovanie(long zlyhajNa = 0);  // 1-based number of the array allocation that throws; 0: none
  ~Sledovanie();
  Sledovanie(const Sledovanie&) = delete;
  Sledovanie& operator=(const Sledovanie&) = delete;

  long alokacie() const;   // array allocations (new[])
  long uvolnenia() const;  // array releases (delete[])
  // Bytes asked for and not yet released since this began (what was allocated before it and
  // released while it lives counts against it), and the most of them at any time.
  std::int64_t bajty() const;
  std::int64_t spicka() const;
};
