#include "mocnina.h"

#include "nasycene.h"

namespace mocnina {

std::uint64_t cenaSucinu(std::uint32_t n) { return nasycene::sucin(nasycene::sucin(n, n), n); }

unsigned vlakienPre(std::uint32_t n, std::int64_t k) {
  return vlakna::pocetPre(nasycene::sucin(cenaSucinu(n), static_cast<std::uint64_t>(k)), n);
}

}  // namespace mocnina
