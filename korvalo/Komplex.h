// The complex number of korvalo: two floats, read in the input file's complex syntax and printed
// in a fixed-width layout so that the elements of a complex matrix stand in columns.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

class Komplex {
 public:
  Komplex();  // 0 + 0i
  Komplex(float re, float im);
  Komplex(const Komplex&) = default;
  ~Komplex() = default;
  Komplex& operator=(const Komplex& S);

  Komplex zdruzene() const;

  friend Komplex operator+(const Komplex& a, const Komplex& b);
  friend Komplex operator*(const Komplex& a, const Komplex& b);
  // suma[j] = suma[j] + a * riadok[j] for every j < n: one step of a row of complex dot products,
  // each product and sum rounded exactly as the operators above round them.
  friend void pripocitajSuciny(Komplex* suma, const Komplex& a, const Komplex* riadok, std::uint32_t n);
  friend std::istream& operator>>(std::istream& in, Komplex& z);
  friend std::ostream& operator<<(std::ostream& out, const Komplex& z);

 protected:
  float re;
  float im;
};
