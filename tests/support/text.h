// Text helpers of the unit tests: a value read from a string, a value printed to a string.
#pragma once

#include <sstream>
#include <string>

namespace text {

template <class T>
std::string vytlac(const T& hodnota) {
  std::ostringstream out;
  out << hodnota;
  return out.str();
}

// Reads `text` into `ciel` and returns the stream, so a test can look at what is left and its state.
template <class T>
std::istringstream& citaj(std::istringstream& in, const std::string& text, T& ciel) {
  in.str(text);
  in.clear();
  in >> ciel;
  return in;
}

}  // namespace text
