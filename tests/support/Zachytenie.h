// The one harness of the tests, fuzz targets and benchmarks: while a Zachytenie lives, standard
// output goes into a string, key waits are counted instead of waited for, and the end of a run is
// thrown as UkoncenyBeh, so the run unwinds (releasing what it holds) instead of ending the process.
#pragma once

#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "beh/klaves.h"
#include "beh/chyba.h"
#include "beh/ukoncenie.h"

struct UkoncenyBeh {
  int status;
};

class Zachytenie {
 public:
  Zachytenie() : povodnyBuffer(std::cout.rdbuf(vystup.rdbuf())) {
    format.copyfmt(std::cout);
    povodneCakanie = beh::klaves::zamenCakanie(&zapocitajCakanie);
    povodneUkoncenie = beh::ukoncenie::zamen(&hodUkoncenie);
    pocetCakani() = 0;
  }
  ~Zachytenie() {
    beh::ukoncenie::zamen(povodneUkoncenie);
    beh::klaves::zamenCakanie(povodneCakanie);
    std::cout.rdbuf(povodnyBuffer);
    std::cout.copyfmt(format);
  }
  Zachytenie(const Zachytenie&) = delete;
  Zachytenie& operator=(const Zachytenie&) = delete;

  // What the run has printed so far; the next call starts afresh.
  std::string vypis() {
    std::string text = vystup.str();
    vystup.str("");
    return text;
  }

  // Key waits since the start, or since the last reset.
  static int& pocetCakani() {
    static int pocet = 0;
    return pocet;
  }

  // Runs `akcia`: the exit status when it ended the run through the error path, none when it returned.
  template <class Akcia>
  static std::optional<int> spusti(Akcia akcia) {
    try {
      akcia();
    } catch (const UkoncenyBeh& koniec) {
      return koniec.status;
    }
    return std::nullopt;
  }

  // What ended the process before the harness took over, for tests that watch the real exit.
  beh::ukoncenie::Obsluha povodne() const { return povodneUkoncenie; }

 private:
  static void zapocitajCakanie() { ++pocetCakani(); }
  static void hodUkoncenie(int status) { throw UkoncenyBeh{status}; }

  std::ostringstream vystup;
  std::streambuf* povodnyBuffer;
  std::ios format{nullptr};
  beh::klaves::CakanieNaKlaves povodneCakanie = nullptr;
  beh::ukoncenie::Obsluha povodneUkoncenie = nullptr;
};
