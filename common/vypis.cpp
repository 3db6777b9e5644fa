#include "vypis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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

char* dveDesatinne(char* kam, double x) {
  constexpr int MANTISA = 52;
  std::uint64_t bity;
  std::memcpy(&bity, &x, sizeof x);
  const int exponent = static_cast<int>((bity >> MANTISA) & 0x7ff);
  if (exponent >= 1023 + 50) return std::to_chars(kam, kam + MAX_POLE, x, std::chars_format::fixed, 2).ptr;
  // |x| = m 2^e with m < 2^53, so 100 |x| = n 2^e with n < 2^60: its nearest integer, ties to even,
  // is exact in 64 bits, and so are the two decimals.
  std::uint64_t m = bity & ((std::uint64_t{1} << MANTISA) - 1);
  int e = 1 - 1023 - MANTISA;
  if (exponent != 0) {
    m |= std::uint64_t{1} << MANTISA;
    e = exponent - 1023 - MANTISA;
  }
  // Below 2^50, e is at most -3.
  const std::uint64_t n = m * 100;
  const int s = -e;
  std::uint64_t stotiny = 0;  // where s >= 64, n 2^e < 2^-4
  if (s < 64) {
    stotiny = n >> s;
    const std::uint64_t zvysok = n & ((std::uint64_t{1} << s) - 1);
    const std::uint64_t polovica = std::uint64_t{1} << (s - 1);
    if (zvysok > polovica || (zvysok == polovica && (stotiny & 1) != 0)) stotiny++;
  }
  if (bity >> 63) *kam++ = '-';
  kam = std::to_chars(kam, kam + MAX_POLE, stotiny / 100).ptr;
  const auto desatinne = static_cast<unsigned>(stotiny % 100);
  *kam++ = '.';
  *kam++ = static_cast<char>('0' + desatinne / 10);
  *kam++ = static_cast<char>('0' + desatinne % 10);
  return kam;
}

std::size_t text(const std::ostream& out, char* kam, double x, int sirka, bool plus) {
  if (!std::isfinite(x) || !beznyStav(out)) return 0;
  // The number first, after room for the blanks, which go in front once its length is known.
  char* cislo = kam + MAX_SIRKA;
  char* koniec = cislo;
  if (plusPre(out, plus) && !std::signbit(x)) *koniec++ = '+';
  koniec = dveDesatinne(koniec, x);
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
