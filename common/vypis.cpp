#include "vypis.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <iomanip>

namespace vypis {

namespace {

// The stream state the programs print in: only then are the bytes known without asking the stream.
bool beznyStav(const std::ostream& out) {
  const std::ios::fmtflags dolezite = std::ios::floatfield | std::ios::adjustfield | std::ios::uppercase;
  return (out.flags() & dolezite) == std::ios::fixed && out.precision() == 2 && out.fill() == ' ';
}

}  // namespace

void pole(std::ostream& out, double x, int sirka, bool plus) {
  plus = plus || (out.flags() & std::ios::showpos) != 0;
  if (!std::isfinite(x) || !beznyStav(out)) {
    const std::ios::fmtflags stare = out.flags();
    if (plus) out << std::showpos;
    out << std::setw(sirka) << x;
    out.flags(stare);
    return;
  }
  // One write per field: the blanks in front, then the number, whose largest (the largest double)
  // has 309 digits before the point.
  constexpr int PRED = 32;
  char text[PRED + 320];
  char* cislo = text + PRED;
  char* koniec = cislo;
  if (plus && !std::signbit(x)) *koniec++ = '+';
  koniec = std::to_chars(koniec, text + sizeof text, x, std::chars_format::fixed, 2).ptr;
  const int medzier = std::clamp(sirka - static_cast<int>(koniec - cislo), 0, PRED);
  std::fill(cislo - medzier, cislo, ' ');
  out.write(cislo - medzier, koniec - cislo + medzier);
}

}  // namespace vypis
