// One number field of the programs' layout (fixed, two decimals, the field's width, showpos for
// the imaginary part after a real part) written by the stream and by the programs' own writer.
#pragma once

#include <iomanip>
#include <sstream>
#include <string>

#include "text/vypis.h"

namespace polia {

inline std::ostringstream vLayoute() {
  std::ostringstream out;
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(2);
  return out;
}

inline std::string zoStreamu(double x, int sirka, bool plus) {
  std::ostringstream out = vLayoute();
  if (plus) out << std::showpos;
  out << std::setw(sirka) << x;
  return out.str();
}

inline std::string zPola(double x, int sirka, bool plus) {
  std::ostringstream out = vLayoute();
  text::vypis::pole(out, x, sirka, plus);
  return out.str();
}

}  // namespace polia
