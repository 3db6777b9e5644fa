#include "mocnina.h"

#include <limits>

namespace mocnina {
namespace {

constexpr std::uint64_t PLNO = std::numeric_limits<std::uint64_t>::max();

std::uint64_t sucin(std::uint64_t a, std::uint64_t b) { return a != 0 && b > PLNO / a ? PLNO : a * b; }

}  // namespace

std::uint64_t cenaSucinu(std::uint32_t n) { return sucin(sucin(n, n), n); }

unsigned vlakienPre(std::uint32_t n, std::int64_t k) {
  return vlakna::pocetPre(sucin(cenaSucinu(n), static_cast<std::uint64_t>(k)), n);
}

}  // namespace mocnina
