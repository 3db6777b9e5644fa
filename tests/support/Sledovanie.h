// Counts the array allocations of the korvalo matrices while a Sledovanie is alive, and can make
// the n-th of them fail, so tests see every row allocated once, released once, and nothing lost.
#pragma once

#include <cstddef>
#include <new>

struct Sledovanie {
  explicit Sledovanie(long zlyhajNa = 0);  // 1-based number of the allocation that throws; 0: none
  ~Sledovanie();
  Sledovanie(const Sledovanie&) = delete;
  Sledovanie& operator=(const Sledovanie&) = delete;

  long alokacie() const;
  long uvolnenia() const;
};
