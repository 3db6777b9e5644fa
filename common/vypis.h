// The console layout that every matrix of both programs shares: fixed notation with 2 decimals
// (left on the stream afterwards), each row after "\n  ", and "\n" after the last row; and the
// numeric field every element is written in.
#pragma once

#include <cstdint>
#include <ostream>

// `prvok(i, j)` writes one element, with its own field width or trailing blanks.
namespace vypis {

// x in fixed notation with 2 decimals, right-aligned in `sirka` columns, with a '+' before a value
// without a minus sign when `plus` (or the stream's showpos) is set: the bytes of
// `out << std::setw(sirka) << x` on a stream in fixed notation with precision 2, without the
// stream's formatting, which took four times as long. Infinities, NaN (whose text differs between
// platforms) and a stream in any other state still go through the stream. The stream's flags and
// width are left as they were.
void pole(std::ostream& out, double x, int sirka, bool plus = false);

template <class VypisPrvku>
std::ostream& vypisRiadky(std::ostream& out, std::uint32_t riadky, std::uint32_t stlpce, VypisPrvku prvok) {
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(2);
  for (std::uint32_t i = 0; i < riadky; i++) {
    out << "\n  ";
    for (std::uint32_t j = 0; j < stlpce; j++) prvok(i, j);
  }
  out << "\n";
  return out;
}

}  // namespace vypis
