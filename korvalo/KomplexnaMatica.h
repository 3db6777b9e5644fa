// The complex square matrix of korvalo. Its dimensions come from the square real matrix, its
// elements lie in storage of its own; the real storage stays null and the Komplex base 0 + 0i.
#pragma once

#include "Komplex.h"
#include "StvorcovaMatica.h"
#include "vektory.h"

class KomplexnaMatica : public StvorcovaMatica, public Komplex {
 public:
  KomplexnaMatica();  // no storage, 0 x 0
  explicit KomplexnaMatica(std::uint32_t n);  // n x n of 0 + 0i
  KomplexnaMatica(const KomplexnaMatica& S);
  ~KomplexnaMatica();
  KomplexnaMatica& operator=(const KomplexnaMatica& S);
  KomplexnaMatica& operator+=(const KomplexnaMatica& R);
  KomplexnaMatica& operator*=(const KomplexnaMatica& R);

  friend std::istream& operator>>(std::istream& in, KomplexnaMatica& M);
  friend std::ostream& operator<<(std::ostream& out, const KomplexnaMatica& M);
  friend KomplexnaMatica operator+(const KomplexnaMatica& L, const KomplexnaMatica& R);
  friend KomplexnaMatica operator*(const KomplexnaMatica& L, const KomplexnaMatica& R);

 protected:
  Komplex** kprvky;

 private:
  void kopirujKPrvky(const KomplexnaMatica& S);  // S's elements over this matrix's dimensions
  // suma[j] = suma[j] + a * riadok[j] for every j < n: one step of a row of complex dot products,
  // each product and sum rounded exactly as Komplex's operators round them.
  static void pripocitajSuciny(Komplex* suma, const Komplex& a, const Komplex* riadok, std::uint32_t n);
  // V = L * R, V holding zeros: the loops, compiled once for each kernel variant.
  static void nasobRiadkami(const KomplexnaMatica& L, const KomplexnaMatica& R, KomplexnaMatica& V);
#if MATICE_AVX2
  static void nasobAvx2(const KomplexnaMatica& L, const KomplexnaMatica& R, KomplexnaMatica& V);
#endif
};
