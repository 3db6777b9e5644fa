// tesmira's run with each of its allocations failing in turn (Nedostatok.h).
#include <gtest/gtest.h>

#include "Nedostatok.h"
#include "program.h"

namespace {

TEST(Nedostatok, EveryAllocationOfATesmiraRunThatFailsEndsItTheProgramsWay) {
  nedostatok::overKazduAlokaciu(program::spustiTesmiru, "7\n");
}

}  // namespace
