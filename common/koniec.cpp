#include "koniec.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "klaves.h"

namespace koniec {
namespace {
void ukonciProces(int status) { std::exit(status); }
Ukoncenie ukoncenie = &ukonciProces;
}  // namespace

void ukonciBeh(const char* sprava) {
  std::cout << sprava;
  klaves::cakajNaKlaves();
  ukoncenie(1);
  std::exit(1);  // a handler that returns must not let the failed operation go on
}

void ukonciPreVystup() {
  std::fputs("\n  Vystup sa nepodarilo zapisat!\n", stderr);
  std::fflush(stderr);
  klaves::cakajBezVystupu();
  ukoncenie(1);
  std::exit(1);
}

Ukoncenie zamenUkoncenie(Ukoncenie nove) { return std::exchange(ukoncenie, nove); }

}  // namespace koniec
