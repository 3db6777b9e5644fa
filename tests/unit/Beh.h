// Test harness for the error path: standard output captured, the key wait counted instead of
// waited for, and the end of the run thrown as UkoncenyBeh instead of ending the test process.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "klaves.h"
#include "koniec.h"

struct UkoncenyBeh {
  int status;
};

class Beh : public ::testing::Test {
 protected:
  void SetUp() override {
    format.copyfmt(std::cout);
    povodnyBuffer = std::cout.rdbuf(vystup.rdbuf());
    povodneCakanie = zamenCakanie(&zapocitajCakanie);
    povodneUkoncenie = koniec::zamenUkoncenie(&hodUkoncenie);
    cakania() = 0;
  }

  void TearDown() override {
    koniec::zamenUkoncenie(povodneUkoncenie);
    zamenCakanie(povodneCakanie);
    std::cout.rdbuf(povodnyBuffer);
    std::cout.copyfmt(format);
  }

  // What the program has printed so far, and a fresh start for the next step.
  std::string vypis() {
    std::string text = vystup.str();
    vystup.str("");
    return text;
  }

  // Runs `krok`, which must end the run with status 1 after exactly one key wait; returns its output.
  template <class Krok>
  std::string koniecBehu(Krok krok) {
    int status = -1;
    try {
      krok();
    } catch (const UkoncenyBeh& koniec) {
      status = koniec.status;
    }
    EXPECT_EQ(status, 1) << "the run did not end through the error path";
    EXPECT_EQ(cakania(), 1);
    cakania() = 0;
    return vypis();
  }

  static int& cakania() {
    static int pocet = 0;
    return pocet;
  }

  // The process's own end, for death tests that watch the real exit.
  koniec::Ukoncenie povodneUkoncenie = nullptr;

 private:
  static void zapocitajCakanie() { ++cakania(); }
  static void hodUkoncenie(int status) { throw UkoncenyBeh{status}; }

  std::ostringstream vystup;
  std::ios format{nullptr};
  std::streambuf* povodnyBuffer = nullptr;
  CakanieNaKlaves povodneCakanie = nullptr;
};
