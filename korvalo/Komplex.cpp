#include "Komplex.h"

#include <cctype>

#include "text/citanie.h"
#include "text/vypis.h"

Komplex Komplex::zdruzene() const {
  Komplex Y;
  Y = *this;
  Y.im = -im;
  return Y;
}

Komplex operator+(const Komplex& a, const Komplex& b) {
  Komplex Z;
  Z.re = a.re + b.re;
  Z.im = a.im + b.im;
  return Z;
}

Komplex operator*(const Komplex& a, const Komplex& b) {
  Komplex Z;
  Z.re = (a.re * b.re) - (a.im * b.im);
  Z.im = (a.re * b.im) + (a.im * b.re);
  return Z;
}

namespace {
// Bytes above 127 are letters of some code page, never whitespace; isspace must not see them negative.
bool jeMedzera(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

// Forms: i, Ri, R, R+Ji, R-Ji (R and J as a float extraction reads them). The character after R,
// and the one after J, are consumed whatever they are; the caller tests the stream once per matrix.
std::istream& operator>>(std::istream& in, Komplex& z) {
  char c1 = ' ';
  char c2 = ' ';
  float x = 0.0f;
  do {
    if (!in.get(c1)) return in;
  } while (jeMedzera(c1));
  if (c1 == 'i') {
    z.re = 0.0f;
    z.im = 1.0f;
    return in;
  }
  in.putback(c1);
  c1 = ' ';
  text::citanie::cislo(in, x);
  in.get(c1);
  if (c1 == 'i') {
    z.re = 0.0f;
    z.im = x;
    return in;
  }
  z.re = x;
  if (c1 == '+' || c1 == '-') {
    text::citanie::cislo(in, z.im);
    in >> c2;
    if (c1 == '-') z.im = -1 * z.im;
  } else {
    z.im = 0.0f;
  }
  return in;
}

std::ostream& operator<<(std::ostream& out, const Komplex& z) {
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(2);
  if (z.re != 0 || z.im == 0)
    text::vypis::pole(out, static_cast<double>(z.re), 6);
  else
    out << "     ";
  if (z.im != 0) {
    if (z.re == 0 && z.im > 0) out << " ";
    text::vypis::pole(out, static_cast<double>(z.im), 8, z.re != 0);
    out << "i";
  } else {
    out << "         ";
  }
  out << std::noshowpos;
  return out;
}
