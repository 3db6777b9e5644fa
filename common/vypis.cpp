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
  // The largest double has 309 digits before the point.
  char cislo[320];
  char* zaciatok = cislo;
  if (plus && !std::signbit(x)) *zaciatok++ = '+';
  const std::to_chars_result koniec =
      std::to_chars(zaciatok, cislo + sizeof cislo, x, std::chars_format::fixed, 2);
  const auto dlzka = static_cast<int>(koniec.ptr - cislo);
  static const char MEDZERY[] = "                                ";
  for (int chyba = sirka - dlzka; chyba > 0; chyba -= static_cast<int>(sizeof MEDZERY - 1))
    out.write(MEDZERY, std::min<int>(chyba, sizeof MEDZERY - 1));
  out.write(cislo, dlzka);
}

}  // namespace vypis
