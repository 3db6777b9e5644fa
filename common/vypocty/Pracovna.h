// One work matrix of a power: some rows of x_m, each `dlzkaRiadka` elements, one after another in one
// allocation, with pointers to its rows for the kernels that take them. Its elements start unset:
// each is written (a copy of x's rows, a kernel's product, a copy of another work matrix) before
// anything reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "nasycene/nasycene.h"

namespace vypocty {

template <class Prvok>
class Pracovna {
 public:
  Pracovna(std::uint32_t riadkov, std::uint32_t dlzkaRiadka)
      : velkost(std::size_t{riadkov} * dlzkaRiadka), prvky(new Prvok[velkost]), riadkove(new Prvok*[riadkov]) {
    for (std::uint32_t i = 0; i < riadkov; i++) riadkove[i] = prvky.get() + std::size_t{i} * dlzkaRiadka;
  }

  // The bytes that one of `riadkov` rows of `dlzkaRiadka` takes, its elements and its row pointers in
  // two allocations with their bookkeeping; saturated.
  static constexpr std::uint64_t bajty(std::uint64_t riadkov, std::uint64_t dlzkaRiadka) {
    using nasycene::krat;
    using nasycene::plus;
    return plus(plus(krat(krat(riadkov, dlzkaRiadka), sizeof(Prvok)), krat(riadkov, sizeof(Prvok*))), 2 * nasycene::REZIA);
  }

  Prvok* const* smerniky() const { return riadkove.get(); }
  Prvok* data() const { return prvky.get(); }

  // The same bits in every element, compared as bytes: == would call a NaN different from
  // itself and -0 the same as +0. The first element alone settles nearly every step of a power
  // that does not repeat, without a call.
  bool rovnake(const Pracovna& B) const {
    if (velkost == 0) return true;
    if (std::memcmp(prvky.get(), B.prvky.get(), sizeof(Prvok)) != 0) return false;
    return std::memcmp(prvky.get(), B.prvky.get(), velkost * sizeof(Prvok)) == 0;
  }
  void kopiruj(const Pracovna& z) { std::memcpy(prvky.get(), z.prvky.get(), velkost * sizeof(Prvok)); }

 private:
  std::size_t velkost;
  std::unique_ptr<Prvok[]> prvky;
  std::unique_ptr<Prvok*[]> riadkove;
};

}  // namespace vypocty
