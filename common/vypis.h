// The console layout that every matrix of both programs shares: fixed notation with 2 decimals
// (left on the stream afterwards), each row after "\n  ", and "\n" after the last row.
#pragma once

#include <cstdint>
#include <ostream>

// `prvok(i, j)` writes one element, with its own field width or trailing blanks.
namespace vypis {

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
