#include "text/vypis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>


namespace text::vypis {

namespace {

// The stream state the programs print in: only then are the bytes known without asking the stream.
// Asked for every field: inlined (called, it cost a tenth of the printing).
[[gnu::always_inline]] inline bool beznyStav(const std::ostream& out) {
  const std::ios::fmtflags dolezite = std::ios::floatfield | std::ios::adjustfield | std::ios::uppercase;
  return (out.flags() & dolezite) == std::ios::fixed && out.precision() == 2 && out.fill() == ' ';
}

bool plusPre(const std::ostream& out, bool plus) { return plus || (out.flags() & std::ios::showpos) != 0; }

constexpr int MANTISA = 52;

std::uint64_t bityZ(double x) {
  std::uint64_t bity;
  std::memcpy(&bity, &x, sizeof x);
  return bity;
}

// From 2^50 on, the hundredths no longer fit the integer arithmetic below.
bool velke(std::uint64_t bity) { return static_cast<int>((bity >> MANTISA) & 0x7ff) >= 1023 + 50; }

// 100 |x| rounded to the nearest integer, ties to even, for |x| < 2^50. There |x| = m 2^e with
// m < 2^53 and e at most -3, so 100 |x| = n 2^e with n < 2^60: its nearest integer is exact in
// 64 bits, and so are the two decimals.
std::uint64_t stotiny(std::uint64_t bity) {
  const int exponent = static_cast<int>((bity >> MANTISA) & 0x7ff);
  std::uint64_t m = bity & ((std::uint64_t{1} << MANTISA) - 1);
  int e = 1 - 1023 - MANTISA;
  if (exponent != 0) {
    m |= std::uint64_t{1} << MANTISA;
    e = exponent - 1023 - MANTISA;
  }
  const std::uint64_t n = m * 100;
  const int s = -e;
  if (s >= 64) return 0;  // n 2^e < 2^-4
  std::uint64_t vysledok = n >> s;
  const std::uint64_t zvysok = n & ((std::uint64_t{1} << s) - 1);
  const std::uint64_t polovica = std::uint64_t{1} << (s - 1);
  if (zvysok > polovica || (zvysok == polovica && (vysledok & 1) != 0)) vysledok++;
  return vysledok;
}

// The length of the hundredths n written with a point before the last two digits.
int dlzkaStotin(std::uint64_t n) {
  int dlzka = 4;
  for (n /= 100; n >= 10; n /= 10) dlzka++;
  return dlzka;
}

// Writes the hundredths n so, ending at `koniec`.
void stotinyPred(char* koniec, std::uint64_t n) {
  const auto desatinne = static_cast<unsigned>(n % 100);
  *--koniec = static_cast<char>('0' + desatinne % 10);
  *--koniec = static_cast<char>('0' + desatinne / 10);
  *--koniec = '.';
  n /= 100;
  do {
    *--koniec = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
}

// The field of a value from 2^50 on: the number first, after room for the blanks, which go in
// front once its length is known.
std::size_t velkePole(char* kam, double x, int sirka, bool plus) {
  char* cislo = kam + MAX_SIRKA;
  char* koniec = cislo;
  if (plus && !std::signbit(x)) *koniec++ = '+';
  koniec = dveDesatinne(koniec, x);
  const int medzier = std::clamp(sirka - static_cast<int>(koniec - cislo), 0, MAX_SIRKA);
  std::fill(cislo - medzier, cislo, ' ');
  std::memmove(kam, cislo - medzier, static_cast<std::size_t>(koniec - cislo + medzier));
  return static_cast<std::size_t>(koniec - cislo + medzier);
}

constexpr char ZACIATOK_RIADKA[] = "\n  ";
constexpr std::size_t DLZKA_ZACIATKU = sizeof ZACIATOK_RIADKA - 1;

}  // namespace

bool bezStreamu(const std::ostream& out) { return beznyStav(out); }

std::uint64_t dlzkaRiadka(std::uint32_t n, int sirka) {
  return DLZKA_ZACIATKU + std::uint64_t{n} * static_cast<std::uint64_t>(sirka) + MAX_POLE;
}

Naformatovane formatujRiadky(const std::ostream& out, const double* const* x, std::uint32_t od, std::uint32_t po,
                              std::uint32_t n, int sirka, char* kam, std::size_t velkost) {
  Naformatovane hotove{0, 0};
  for (std::uint32_t i = od; i < po; i++) {
    std::size_t koniec = hotove.bajtov;
    if (velkost - koniec < DLZKA_ZACIATKU + MAX_POLE) return hotove;
    std::memcpy(kam + koniec, ZACIATOK_RIADKA, DLZKA_ZACIATKU);
    koniec += DLZKA_ZACIATKU;
    for (std::uint32_t j = 0; j < n; j++) {
      if (velkost - koniec < MAX_POLE) return hotove;
      const std::size_t dlzka = formatujPole(out, kam + koniec, x[i][j], sirka, false);
      if (dlzka == 0) return hotove;
      koniec += dlzka;
    }
    hotove.bajtov = koniec;
    hotove.riadkov++;
  }
  return hotove;
}

void riadkyCezStream(std::ostream& out, const double* const* x, std::uint32_t od, std::uint32_t po, std::uint32_t n,
                     int sirka) {
  for (std::uint32_t i = od; i < po; i++) {
    out << ZACIATOK_RIADKA;
    riadok(out, x[i], n, sirka);
  }
}

char* dveDesatinne(char* kam, double x) {
  const std::uint64_t bity = bityZ(x);
  if (velke(bity)) return std::to_chars(kam, kam + MAX_POLE, x, std::chars_format::fixed, 2).ptr;
  if (bity >> 63) *kam++ = '-';
  const std::uint64_t n = stotiny(bity);
  kam += dlzkaStotin(n);
  stotinyPred(kam, n);
  return kam;
}

std::size_t formatujPole(const std::ostream& out, char* kam, double x, int sirka, bool plus) {
  if (!std::isfinite(x) || !beznyStav(out)) return 0;
  plus = plusPre(out, plus);
  const std::uint64_t bity = bityZ(x);
  if (velke(bity)) return velkePole(kam, x, sirka, plus);
  // Below 2^50 the length is known before a digit is written: blanks, sign, digits in place.
  const bool minus = (bity >> 63) != 0;
  const std::uint64_t n = stotiny(bity);
  const int znamienko = minus || plus ? 1 : 0;
  const int dlzka = znamienko + dlzkaStotin(n);
  const int medzier = std::clamp(sirka - dlzka, 0, MAX_SIRKA);
  std::memset(kam, ' ', MAX_SIRKA);  // a fixed length is one store; the number overwrites the rest
  if (znamienko) kam[medzier] = minus ? '-' : '+';
  stotinyPred(kam + medzier + dlzka, n);
  return static_cast<std::size_t>(medzier + dlzka);
}

void pole(std::ostream& out, double x, int sirka, bool plus) {
  char kam[MAX_POLE];
  const std::size_t dlzka = formatujPole(out, kam, x, sirka, plus);
  if (dlzka != 0) {
    out.write(kam, static_cast<std::streamsize>(dlzka));
    return;
  }
  const std::ios::fmtflags stare = out.flags();
  if (plusPre(out, plus)) out << std::showpos;
  out << std::setw(sirka) << x;
  out.flags(stare);
}

}  // namespace text::vypis
