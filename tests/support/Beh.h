// The harness as a GoogleTest fixture: every test starts with its output captured and no waits.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Zachytenie.h"

class Beh : public ::testing::Test {
 protected:
  void SetUp() override { zachytenie = std::make_unique<Zachytenie>(); }
  void TearDown() override { zachytenie.reset(); }

  std::string vypis() { return zachytenie->vypis(); }
  static int& cakania() { return Zachytenie::pocetCakani(); }

  // Runs `akcia`, which must end the run with status 1 after exactly one key wait; returns its output.
  template <class Akcia>
  std::string koniecBehu(Akcia akcia) {
    EXPECT_EQ(Zachytenie::spusti(akcia), 1) << "the run did not end through the error path";
    EXPECT_EQ(cakania(), 1);
    cakania() = 0;
    return vypis();
  }

  // The process's own end, for death tests that watch the real exit.
  beh::ukoncenie::Obsluha povodneUkoncenie() const { return zachytenie->povodne(); }

 private:
  std::unique_ptr<Zachytenie> zachytenie;
};
