// What every fuzz target shares: the run's end thrown instead of ending the process (so the
// unwinding releases what the run holds and the leak checker stays meaningful), no key waits, and
// standard output discarded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <streambuf>
#include <string>

#include "klaves.h"
#include "koniec.h"

struct KoniecBehu {};

class Zahadzovac : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

inline void pripravBeh() {
  static const bool hotovo = [] {
    koniec::zamenUkoncenie([](int) { throw KoniecBehu{}; });
    zamenCakanie([] {});
    // Never destroyed: standard output is flushed into it after static objects are gone.
    std::cout.rdbuf(new Zahadzovac);
    return true;
  }();
  (void)hotovo;
}

// Runs `krok`; true when it ended the run through the error path.
template <class Krok>
bool skonciloChybou(Krok krok) {
  try {
    krok();
  } catch (const KoniecBehu&) {
    return true;
  }
  return false;
}

// Fails the fuzz run loudly: a broken invariant is a finding.
#define OVER(podmienka)                                                              \
  do {                                                                               \
    if (!(podmienka)) {                                                              \
      std::cerr << __FILE__ << ":" << __LINE__ << ": broken: " #podmienka "\n";      \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

// An input as the user's reply and a file: the first byte gives the reply's length. Runs of
// digits in the reply are cut to two, so that legal but slow powers are not reported as findings.
struct OdpovedASubor {
  std::string odpoved;
  std::string subor;

  OdpovedASubor(const std::uint8_t* data, std::size_t velkost) {
    if (velkost == 0) return;
    const std::size_t dlzka = std::min<std::size_t>(data[0] % 32, velkost - 1);
    int cislic = 0;
    for (std::size_t i = 1; i <= dlzka; i++) {
      const char c = static_cast<char>(data[i]);
      cislic = (c >= '0' && c <= '9') ? cislic + 1 : 0;
      if (cislic <= 2) odpoved += c;
    }
    subor.assign(reinterpret_cast<const char*>(data) + 1 + dlzka, velkost - 1 - dlzka);
  }
};
