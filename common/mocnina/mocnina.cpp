#include "mocnina.h"

#include "nasycene.h"

namespace mocnina {

std::uint64_t cenaSucinu(std::uint32_t n) { return nasycene::sucin(nasycene::sucin(n, n), n); }

unsigned vlakienPre(std::uint32_t n, std::int64_t k) {
  return vlakna::pocetPre(nasycene::sucin(cenaSucinu(n), static_cast<std::uint64_t>(k)), n);
}

bool dlha(std::uint32_t n, std::int64_t k) {
  return nasycene::sucin(cenaSucinu(n), static_cast<std::uint64_t>(k)) >= vlakna::PRAH;
}

std::uint32_t najvacsiBlok(std::uint32_t n, std::int64_t k) {
  const unsigned vlakien = vlakienPre(n, k);
  return (n + vlakien - 1) / vlakien;
}

}  // namespace mocnina
