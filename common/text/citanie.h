// korvalo's numbers read from a stream as `in >> x` reads them, several times faster: the same
// characters consumed, the same value bits, the same fail and end-of-file bits, for every input.
// The stream's own sentry skips the blanks; the characters of the number are taken straight from
// its buffer under the rules of the classic "C" locale (the one the programs use) and converted by
// std::from_chars, which rounds as the stream's strtod does (correctly). A stream with another
// locale is read by its own extraction; which one a stream has is asked once per stream.
#pragma once

#include <istream>

namespace citanie {

void cislo(std::istream& in, double& x);
void cislo(std::istream& in, float& x);

}  // namespace citanie
