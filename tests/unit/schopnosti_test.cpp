// The instruction sets of the registry's rows on ARM64, by the names of Linux's hardware
// capabilities: a set every ARM64 processor has is found, a name the table lacks never is.
#include <gtest/gtest.h>

#include "platforma/platforma.h"

namespace {

TEST(ArmMa, KnowsTheSetsEveryArm64ProcessorHasAndNoOtherName) {
#if defined(__aarch64__)
  EXPECT_TRUE(platforma::armMa("fp"));
  EXPECT_TRUE(platforma::armMa("asimd"));
#endif
  for (const char* nazov : {"", "nic", "avx2", "ASIMD", "asimd "}) EXPECT_FALSE(platforma::armMa(nazov)) << nazov;
}

}  // namespace
