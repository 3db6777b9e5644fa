// Memory for the packed operands (Zbalenie.h), kept from one product to the next. A new block comes
// from the system a page at a time as it is first written and goes back to it when released: a
// product of 3000 x 3000 on 15 cores spent a fifth of its time faulting in such pages at every
// product (the best BLAS libraries keep their buffers for the life of the process). One block is
// kept, the largest given back, until the process ends or vyprazdni; the memory estimates count it
// beside the operations that come after a product.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vypocty::sklad {

// Gives a block back to the store.
struct Vratenie {
  std::size_t prvkov;
  void operator()(double* p) const noexcept;
};
using Miesto = std::unique_ptr<double[], Vratenie>;

// A block of at least `prvkov` doubles: the kept one where it is large enough, otherwise a new one
// (the kept one released first, so that the two never live at once).
Miesto vezmi(std::size_t prvkov);

// The kept block released: what tests count starts from none.
void vyprazdni();

}  // namespace vypocty::sklad
