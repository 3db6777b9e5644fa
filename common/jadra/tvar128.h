// The shape of the kernels in vectors of 16 bytes, which the baseline and the avx128 candidate
// build, each in its own namespace after Kernely.h.
#pragma once

struct Tvar128 {
  // 2 rows of 5 vectors of four: 10 of the 16 registers of x86-64, four of the right row's vectors
  // in the rest and its fifth read from memory, so that no sum goes to the stack; ARM64's 32
  // registers hold all five.
#if defined(__x86_64__)
  static constexpr int PRIPNUTYCH = 4;
#else
  static constexpr int PRIPNUTYCH = 5;
#endif
  using Riadok20 = riadky20::CiastocnePripnute<riadky20::Akumulatory<F4, 0, 4, 8, 12, 16>, PRIPNUTYCH>;
  using Zvysok20 = Riadok20;
  static constexpr std::uint32_t RIADKOV20 = 2;

  // Panels of two vectors of two doubles, tiles of 4 rows.
  using Panel = panely::Tvar<D2, 2, 4>;
  using SirokyPanel = Panel;
  using JedenPanel = Panel;

  // Complex tiles of 4 rows and a vector of 4 of each plane.
  using Komplexny = komplexne::Tvar<F4, 1, 4>;
};
