/*
 * Flushes both output layers and reports whether either has recorded a failed write.
 */
#include "vystup.h"

#include <cstdio>
#include <iostream>

namespace vystup {

bool zapisany() {
  std::cout.flush();
  // Held back until the end of the condition, so that fflush runs even when the C++ stream has
  // already failed.
  const bool prud = !std::cout.fail();
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && prud;
}

}  // namespace vystup
