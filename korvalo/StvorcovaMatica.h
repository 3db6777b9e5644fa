// The square real matrix of korvalo: a Matica with as many rows as columns, and its power.
#pragma once

#include "Matica.h"

class StvorcovaMatica : public Matica {
 public:
  explicit StvorcovaMatica(std::uint32_t n);  // n x n zeros
  StvorcovaMatica(const StvorcovaMatica& S);
  ~StvorcovaMatica();
  StvorcovaMatica& operator=(const StvorcovaMatica& S);
  StvorcovaMatica& operator=(const Matica& S);  // the way back from + and *; refuses a non-square S

  // The k-th power for k >= 0, as k - 1 products with the running product on the left.
  StvorcovaMatica umocni(std::int32_t k) const;

 protected:
  StvorcovaMatica();  // no storage: for a derived type that keeps its elements elsewhere
};
