// The complex square matrix of korvalo. Its dimensions come from the square real matrix, its
// elements lie in storage of its own; the real storage stays null and the Komplex base 0 + 0i.
#pragma once

#include "Komplex.h"
#include "StvorcovaMatica.h"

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
};
