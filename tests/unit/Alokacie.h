// Counts the array allocations of the korvalo matrices while a Sledovanie is alive, and can make
// the n-th of them fail, so tests see every row allocated once, released once, and nothing lost.
#pragma once

#include <gtest/gtest.h>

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

// Lets each of the `alokacii` allocations of `vytvor` fail in turn: std::bad_alloc must reach the
// caller with every array allocated before it released again.
template <class Vytvor>
void overUvolnenieRiadkov(Vytvor vytvor, long alokacii) {
  for (long zlyha = 1; zlyha <= alokacii; zlyha++) {
    SCOPED_TRACE(zlyha);
    Sledovanie sledovanie(zlyha);
    EXPECT_THROW(vytvor(), std::bad_alloc);
    EXPECT_EQ(sledovanie.uvolnenia(), zlyha - 1);
  }
}
