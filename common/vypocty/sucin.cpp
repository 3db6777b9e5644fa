#include "sucin.h"

#include "vlakna/nasycene.h"
#include "vlakna/vlakna.h"

namespace vypocty {

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t r, std::uint32_t v,
           std::uint32_t s) {
  const std::vector<vlakna::Blok> bloky = vlakna::rozdelPre(vlakna::cenaSucinu(r, v, s), r);
  vlakna::spusti(bloky.size(), [&](std::size_t i) {
    const vlakna::Blok& blok = bloky[i];
    jadra::sucin(a + blok.od, b, c + blok.od, blok.pocet, v, s);
  });
}

std::uint64_t pamatSucinu(std::uint32_t r) { return vlakna::pamat(r); }

// The three lists of row pointers.
std::uint64_t pamatSucinuKomplexneho(std::uint32_t n) {
  return nasycene::krat(3, nasycene::plus(nasycene::krat(n, sizeof(float*)), nasycene::REZIA));
}

}  // namespace vypocty
