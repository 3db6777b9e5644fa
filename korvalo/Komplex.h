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

// Here, so that the loops of the matrices inline them: called across files, setting the elements
// of a new 100 x 100 matrix to 0 + 0i took half as long as multiplying two.
inline Komplex::Komplex() : re(0.0f), im(0.0f) {}

inline Komplex::Komplex(float re_, float im_) : re(re_), im(im_) {}

inline Komplex& Komplex::operator=(const Komplex& S) {
  if (&S == this) return *this;
  re = S.re;
  im = S.im;
  return *this;
}
