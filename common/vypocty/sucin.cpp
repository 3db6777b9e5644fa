#include "sucin.h"

#include "jadra/Sada.h"
#include "planovac.h"
#include "vlakna/nasycene.h"
#include "vlakna/vlakna.h"

namespace vypocty {

void sucin(const double* const* a, const double* const* b, double* const* c, std::uint32_t r, std::uint32_t v,
           std::uint32_t s) {
  const vlakna::Rozdelenie rozdelenie = vlakna::rozdelPre(vlakna::cenaSucinu(r, v, s), r);
  const std::vector<vlakna::Blok>& bloky = rozdelenie.bloky;
  if (bloky.empty()) return;  // no rows
  planovac::Plan plan(planovac::Praca::sucin, rozdelenie, s);
  vlakna::spusti(bloky.size(), [&](std::size_t i) {
    const vlakna::Blok& blok = bloky[i];
    // A trial writes the block's first rows, which the product then writes again.
    const jadra::Sada& kernely =
        jadra::kernely(plan.kandidat([&](jadra::Kandidat kandidat, std::uint32_t opakovani) {
          const jadra::Sada& sada = jadra::kernely(kandidat);
          for (std::uint32_t m = 0; m < opakovani; m++)
            planovac::skusSucin(sada, a + blok.od, b, c + blok.od, blok.pocet, v, s);
        }));
    kernely.sucin(a + blok.od, b, c + blok.od, blok.pocet, v, s);
  });
}

std::uint64_t pamatSucinu(std::uint32_t r) { return vlakna::pamat(r); }

// The three lists of row pointers.
std::uint64_t pamatSucinuKomplexneho(std::uint32_t n) {
  return nasycene::krat(3, nasycene::plus(nasycene::krat(n, sizeof(float*)), nasycene::REZIA));
}

}  // namespace vypocty
