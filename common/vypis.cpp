#include "vypis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iomanip>

namespace vypis {

namespace {

// The stream state the programs print in: only then are the bytes known without asking the stream.
bool beznyStav(const std::ostream& out) {
  const std::ios::fmtflags dolezite = std::ios::floatfield | std::ios::adjustfield | std::ios::uppercase;
  return (out.flags() & dolezite) == std::ios::fixed && out.precision() == 2 && out.fill() == ' ';
}

bool plusPre(const std::ostream& out, bool plus) { return plus || (out.flags() & std::ios::showpos) != 0; }

}  // namespace

std::size_t text(const std::ostream& out, char* kam, double x, int sirka, bool plus) {
  if (!std::isfinite(x) || !beznyStav(out)) return 0;
  // The number first, after room for the blanks, which go in front once its length is known.
  char* cislo = kam + MAX_SIRKA;
  char* koniec = cislo;
  if (plusPre(out, plus) && !std::signbit(x)) *koniec++ = '+';
  koniec = std::to_chars(koniec, kam + MAX_POLE, x, std::chars_format::fixed, 2).ptr;
  const int medzier = std::clamp(sirka - static_cast<int>(koniec - cislo), 0, MAX_SIRKA);
  std::fill(cislo - medzier, cislo, ' ');
  std::memmove(kam, cislo - medzier, static_cast<std::size_t>(koniec - cislo + medzier));
  return static_cast<std::size_t>(koniec - cislo + medzier);
}

void pole(std::ostream& out, double x, int sirka, bool plus) {
  char kam[MAX_POLE];
  const std::size_t dlzka = text(out, kam, x, sirka, plus);
  if (dlzka != 0) {
    out.write(kam, static_cast<std::streamsize>(dlzka));
    return;
  }
  const std::ios::fmtflags stare = out.flags();
  if (plusPre(out, plus)) out << std::showpos;
  out << std::setw(sirka) << x;
  out.flags(stare);
}

}  // namespace vypis
