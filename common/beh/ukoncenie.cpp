#include "ukoncenie.h"

#include <cstdlib>
#include <utility>

namespace beh::ukoncenie {
namespace {
void ukonciProces(int status) { std::exit(status); }
Obsluha obsluha = &ukonciProces;
}  // namespace

void skonci(int status) {
  obsluha(status);
  std::exit(status);  // a handler that returns must not let the failed operation go on
}

Obsluha zamen(Obsluha nove) { return std::exchange(obsluha, nove); }

}  // namespace beh::ukoncenie
