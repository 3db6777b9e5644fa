// The AVX2 kernels, in vectors of 32 bytes; this file alone is compiled with -mavx2.
#include "kandidat.h"

namespace jadra::avx2 {
#include "Kernely.h"

struct Tvar {
  // Three overlapping vectors of eight a row (columns 0-7, 8-15, 12-19); 4 rows take 12 of the 16
  // registers, two of the right row's vectors the next two and its third is read from memory.
  // Tiles of fewer rows hold the whole right row.
  using Zvysok20 = riadky20::Akumulatory<F8, 0, 8, 12>;
  using Riadok20 = riadky20::CiastocnePripnute<Zvysok20, 2>;
  static constexpr std::uint32_t RIADKOV20 = 4;

  // korvalo's panels of two vectors of four doubles in tiles of 6 rows: 12 sums beside the
  // panel's two vectors, a broadcast and a product.
  using Panel = panely::Tvar<D4, 2, 6>;
  using SirokyPanel = Panel;
  using JedenPanel = Panel;

  // Complex tiles of 4 rows and a vector of 8 of each plane: 8 sums, 2 vectors of the panel.
  using Komplexny = komplexne::Tvar<F8, 1, 4>;
};

extern const Sada SADA;
const Sada SADA = Kernely<Tvar>::sada();

}  // namespace jadra::avx2
