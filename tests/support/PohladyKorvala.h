// korvalo's types with their protected fields in view, and made from any elements.
#pragma once

#include <cstdint>

#include "Komplex.h"
#include "KomplexnaMatica.h"
#include "Matica.h"
#include "StvorcovaMatica.h"

struct KomplexPohlad : Komplex {
  explicit KomplexPohlad(const Komplex& z) : Komplex(z) {}
  float r() const { return re; }
  float i() const { return im; }
};

// A general matrix of r x c elements hodnota(i, j).
struct MaticaZ : Matica {
  template <class Zdroj>
  MaticaZ(std::uint32_t r, std::uint32_t c, Zdroj hodnota) : Matica(r, c) {
    for (std::uint32_t i = 0; i < r; i++)
      for (std::uint32_t j = 0; j < c; j++) prvky[i][j] = hodnota(i, j);
  }
  RealnyPrvok* const* smerniky() const { return prvky; }
};

// A square matrix of n x n elements hodnota(i, j).
struct StvorcovaZ : StvorcovaMatica {
  template <class Zdroj>
  StvorcovaZ(std::uint32_t n, Zdroj hodnota) : StvorcovaMatica(n) {
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) prvky[i][j] = hodnota(i, j);
  }
  RealnyPrvok* const* smerniky() const { return prvky; }
};

struct KomplexnaPohlad : KomplexnaMatica {
  explicit KomplexnaPohlad(const KomplexnaMatica& M) : KomplexnaMatica(M) {}
  // n x n elements hodnota(i, j), each a Komplex.
  template <class Zdroj>
  KomplexnaPohlad(std::uint32_t n, Zdroj hodnota) : KomplexnaMatica(n) {
    for (std::uint32_t i = 0; i < n; i++)
      for (std::uint32_t j = 0; j < n; j++) kprvky[i][j] = hodnota(i, j);
  }
  const Komplex& at(std::uint32_t i, std::uint32_t j) const { return kprvky[i][j]; }
  bool bezRealnychPrvkov() const { return prvky == nullptr; }
  const Komplex& zaklad() const { return *this; }
};
