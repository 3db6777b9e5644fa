// Komplex: the reader on any bytes. What it consumes and the stream state it leaves must agree
// with the syntax, and whatever it stored prints in the layout.
#include <cctype>
#include <sstream>

#include "fuzz.h"
#include "Zachytenie.h"
#include "PohladyKorvala.h"

namespace {

using Casti = KomplexPohlad;

// What the syntax makes of inputs that raise no question of float parsing (short runs of digits,
// no point, exponent or hex mark after them): the characters consumed and the value stored.
struct Ocakavane {
  std::size_t precitane;
  float re;
  float im;
};

bool cifra(char c) { return c >= '0' && c <= '9'; }
bool medzera(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool pokracujeCislo(char c) { return cifra(c) || c == '.' || c == 'e' || c == 'E' || c == 'x' || c == 'X'; }

// Reads a run of one to six digits at q; false for anything else.
bool cifry(const std::string& t, std::size_t& q, float& hodnota) {
  const std::size_t od = q;
  while (q < t.size() && cifra(t[q])) q++;
  if (q == od || q - od > 6 || (q < t.size() && pokracujeCislo(t[q]))) return false;
  hodnota = static_cast<float>(std::stol(t.substr(od, q - od)));
  return true;
}

bool ocakavane(const std::string& t, std::size_t p, Ocakavane& o) {
  if (p < t.size() && t[p] == 'i') {
    o = {p + 1, 0.0f, 1.0f};
    return true;
  }
  std::size_t q = p;
  float r = 0;
  if (!cifry(t, q, r) || q >= t.size()) return false;
  const char c = t[q];
  if (c == 'i') {
    o = {q + 1, 0.0f, r};
    return true;
  }
  if (c != '+' && c != '-') {
    o = {q + 1, r, 0.0f};
    return true;
  }
  std::size_t u = q + 1;
  while (u < t.size() && medzera(t[u])) u++;
  float j = 0;
  if (!cifry(t, u, j)) return false;
  while (u < t.size() && medzera(t[u])) u++;
  if (u >= t.size() || pokracujeCislo(t[u])) return false;
  o = {u + 1, r, c == '-' ? -j : j};
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Zachytenie zachytenie;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  Komplex z(9, 9);
  in >> z;
  const bool zlyhal = in.fail();
  in.clear();
  const std::streamoff pozicia = in.tellg();
  const std::size_t precitane = pozicia < 0 ? text.size() : static_cast<std::size_t>(pozicia);

  std::size_t medzery = 0;
  while (medzery < text.size() && std::isspace(static_cast<unsigned char>(text[medzery]))) medzery++;
  if (medzery == text.size()) OVER(zlyhal && Casti(z).r() == 9);  // nothing to read, nothing stored
  if (!zlyhal) OVER(precitane > medzery);                         // a number takes something
  Ocakavane o{};
  if (ocakavane(text, medzery, o)) {
    OVER(!zlyhal);
    OVER(precitane == o.precitane);
    OVER(Casti(z).r() == o.re && Casti(z).i() == o.im);
  }

  std::ostringstream out;
  out << z;
  OVER(out.str().size() >= 14);
  OVER(!(out.flags() & std::ios::showpos));
  OVER((out.flags() & std::ios::floatfield) == std::ios::fixed && out.precision() == 2);
  return 0;
}
