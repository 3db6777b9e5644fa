// The complex number of korvalo: two floats, read in the input file's complex syntax and printed
// in a fixed-width layout so that the elements of a complex matrix stand in columns.
#pragma once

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
  friend std::istream& operator>>(std::istream& in, Komplex& z);
  friend std::ostream& operator<<(std::ostream& out, const Komplex& z);

 protected:
  float re;
  float im;
};
