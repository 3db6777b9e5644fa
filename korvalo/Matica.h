// The general real matrix of korvalo: fixed dimensions, each row allocated on its own.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

// GCC's long double is the 80-bit x87 type on Linux and with mingw-w64; the programs compute their
// real matrices in binary64 on every platform, so that all builds print the same digits.
using RealnyPrvok = double;

class Matica {
 public:
  Matica();  // no storage, 0 x 0
  Matica(std::uint32_t r, std::uint32_t c);
  Matica(const Matica& S);
  ~Matica();
  Matica& operator=(const Matica& S);
  Matica& operator+=(const Matica& R);
  Matica& operator*=(const Matica& R);

  std::uint32_t pocetRiadkov() const { return riadky; }
  std::uint32_t pocetStlpcov() const { return stlpce; }
  RealnyPrvok prvok(std::uint32_t i, std::uint32_t j) const { return prvky[i][j]; }

  friend std::istream& operator>>(std::istream& in, Matica& M);
  friend std::ostream& operator<<(std::ostream& out, const Matica& M);
  friend Matica operator+(const Matica& L, const Matica& R);
  friend Matica operator*(const Matica& L, const Matica& R);

 protected:
  std::uint32_t riadky;
  std::uint32_t stlpce;
  RealnyPrvok** prvky;

  void alokuj();                          // storage for riadky x stlpce elements, all +0.0
  void kopirujPrvky(const Matica& S);     // S's elements over this matrix's dimensions
  void uvolni();                          // releases the storage once; null releases nothing
};
