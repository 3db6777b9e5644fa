/*
 * Keeps at most one released block between products, its ownership passing under the lock between
 * `drzany` and the Miesto handed out, while memory is allocated and freed outside the lock.
 */
#include "sklad.h"

#include <mutex>
#include <utility>

namespace vypocty::sklad {
namespace {

std::mutex zamok;
double* drzany = nullptr;  // owned here while no Miesto holds it
std::size_t drzanych = 0;

}  // namespace

void Vratenie::operator()(double* p) const noexcept {
  if (p == nullptr) return;
  double* uvolnit = p;
  {
    const std::lock_guard<std::mutex> z(zamok);
    // The larger block stays: 100 returned over a kept 60 frees the 60; with nothing kept, the
    // swap leaves null to delete.
    if (prvkov > drzanych) {
      std::swap(uvolnit, drzany);
      drzanych = prvkov;
    }
  }
  delete[] uvolnit;
}

Miesto vezmi(std::size_t prvkov) {
  double* stary = nullptr;
  {
    const std::lock_guard<std::mutex> z(zamok);
    stary = std::exchange(drzany, nullptr);
    const std::size_t starych = std::exchange(drzanych, 0);
    // The deleter carries the block's full size, so 100 doubles lent for 60 come back as 100.
    if (stary != nullptr && starych >= prvkov) return Miesto(stary, Vratenie{starych});
  }
  delete[] stary;
  return Miesto(new double[prvkov], Vratenie{prvkov});
}

void vyprazdni() {
  double* stary = nullptr;
  {
    const std::lock_guard<std::mutex> z(zamok);
    stary = std::exchange(drzany, nullptr);
    drzanych = 0;
  }
  delete[] stary;
}

}  // namespace vypocty::sklad
