// A test that every row allocated before a failed allocation is released again.
#pragma once

#include <gtest/gtest.h>

#include <new>

#include "Sledovanie.h"

namespace uvolnenie {

// Lets each of the `alokacii` allocations of `vytvor` fail in turn: std::bad_alloc must reach the
// caller with every array allocated before it released again.
template <class Vytvor>
void riadkov(Vytvor vytvor, long alokacii) {
  for (long zlyha = 1; zlyha <= alokacii; zlyha++) {
    SCOPED_TRACE(zlyha);
    Sledovanie sledovanie(zlyha);
    EXPECT_THROW(vytvor(), std::bad_alloc);
    EXPECT_EQ(sledovanie.uvolnenia(), zlyha - 1);
  }
}

}  // namespace uvolnenie
