// korvalo's numbers read from a stream as `in >> x` reads them, several times faster: the same
// characters consumed, the same value bits, the same fail and end-of-file bits, for every input.
// The stream's own sentry skips the blanks; the characters of the number are taken straight from
// its buffer under the rules of the classic "C" locale (the one the programs use) and converted by
// std::from_chars, which rounds as the stream's strtod does (correctly). A stream with another
// locale is read by its own extraction.
#pragma once

#include <istream>

namespace text::citanie {

// The numbers of one matrix: the stream's locale is asked once, when the reader is made.
class Citac {
 public:
  explicit Citac(std::istream& in);
  void cislo(double& x);
  void cislo(float& x);

 private:
  std::istream& in;
  bool klasicky;
};

// One number: the stream's locale is asked once per stream, kept in a word of the stream's own
// until it is given another.
void cislo(std::istream& in, double& x);
void cislo(std::istream& in, float& x);

}  // namespace text::citanie
