// While alive, every power and every korvalo product runs on a chosen number of threads, however
// short it is.
#pragma once

#include "vlakna/vlakna.h"
#include "vypocty/rozvrh.h"

class NaVlaknach {
 public:
  // The thread counts the tables try: one, two, three and all.
  static constexpr unsigned POCTY[] = {1, 2, 3, 0};

  // 0: all; every piece of work is long.
  explicit NaVlaknach(unsigned procesorov)
      : povodne(vlakna::zamen({procesorov})), povodnyPrah(vypocty::rozvrh::zamenPrah(0)) {}
  ~NaVlaknach() {
    vypocty::rozvrh::zamenPrah(povodnyPrah);
    vlakna::zamen(povodne);
  }
  NaVlaknach(const NaVlaknach&) = delete;
  NaVlaknach& operator=(const NaVlaknach&) = delete;

 private:
  vlakna::Nastavenie povodne;
  std::uint64_t povodnyPrah;
};
