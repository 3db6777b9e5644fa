// The shape that both AVX-512 candidates build, each in its own namespace after Kernely.h (so that
// neither calls the other's code).
#pragma once

struct Tvar512 {
  // Two overlapping vectors of sixteen a row (columns 0-15, 4-19); 8 rows take 16 of the 32
  // registers, the rest hold the right row and the broadcasts.
  using Riadok20 = riadky20::Akumulatory<F16, 0, 4>;
  using Zvysok20 = Riadok20;
  static constexpr std::uint32_t RIADKOV20 = 8;

  // From jadra::STLPCOV_PRE_SIROKE columns on, panels of four vectors of eight doubles in tiles of
  // 4 rows and parts of 128 terms: a term loads a row's element once for 32 columns. They pay off
  // only where few columns are wasted in the last one; fewer columns go in panels of two vectors
  // of four doubles and tiles of 6 rows, as the AVX2 candidate takes them; the columns of one
  // packed panel in its own tiles of 4 rows.
  using SirokyPanel = panely::Tvar<D8, 4, 4, jadra::VNUTORNY_BLOK_SIROKY>;
  using Panel = panely::Tvar<D4, 2, 6>;
  using JedenPanel = panely::Tvar<D8, 2, 4>;

  // Complex tiles of 4 rows and a vector of 16 of each plane: 8 sums, 2 vectors of the panel.
  using Komplexny = komplexne::Tvar<F16, 1, 4>;
};
