#include "mocnina.h"

#include "nasycene.h"

namespace mocnina {

namespace {

// The multiply-adds of a power of k, saturated.
std::uint64_t cenaMocniny(std::uint32_t n, std::int64_t k) {
  return nasycene::sucin(cenaSucinu(n), static_cast<std::uint64_t>(k));
}

}  // namespace

std::uint64_t cenaSucinu(std::uint32_t n) { return nasycene::sucin(nasycene::sucin(n, n), n); }

unsigned vlakienPre(std::uint32_t n, std::int64_t k) { return vlakna::pocetPre(cenaMocniny(n, k), n); }

bool dlha(std::uint32_t n, std::int64_t k) { return cenaMocniny(n, k) >= vlakna::PRAH; }

// The blocks are the ones umocni makes; the first is never the shorter.
std::uint32_t najvacsiBlok(std::uint32_t n, std::int64_t k) {
  const std::vector<vlakna::Blok> bloky = vlakna::rozdel(n, vlakienPre(n, k));
  return bloky.empty() ? 0 : bloky.front().pocet;
}

}  // namespace mocnina
