#include "citanie.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace citanie {

namespace {

using Znaky = std::char_traits<char>;

// Takes what the stream's number scanner takes: a sign, digits with one point, then an 'e' or
// 'E' after some digit with its own sign and digits. Nothing else is looked at, so "inf",
// "0x1p3" and "1,5" stop where the stream stops. True when the input ended on the way.
bool zber(std::streambuf& zdroj, std::string& znaky) {
  int c = zdroj.sgetc();
  if (c == Znaky::eof()) return true;
  if (c == '+' || c == '-') {
    znaky += static_cast<char>(c);
    if ((c = zdroj.snextc()) == Znaky::eof()) return true;
  }
  bool mantisa = false;
  bool bodka = false;
  bool exponent = false;
  while (true) {
    if (c >= '0' && c <= '9') {
      znaky += static_cast<char>(c);
      mantisa = true;
    } else if (c == '.' && !bodka && !exponent) {
      znaky += '.';
      bodka = true;
    } else if ((c == 'e' || c == 'E') && !exponent && mantisa) {
      znaky += 'e';
      exponent = true;
      if ((c = zdroj.snextc()) == Znaky::eof()) return true;
      if (c != '+' && c != '-') continue;
      znaky += static_cast<char>(c);
    } else {
      return false;
    }
    if ((c = zdroj.snextc()) == Znaky::eof()) return true;
  }
}

double strto(const char* s, double) { return std::strtod(s, nullptr); }
float strto(const char* s, float) { return std::strtof(s, nullptr); }

// The stream's conversion of the scanned text: 0 and failure unless all of it is a number; an
// overflow gives the largest finite value of its sign and failure; an underflow is accepted.
template <class T>
std::ios_base::iostate preved(const std::string& znaky, T& x) {
  const char* zaciatok = znaky.data();
  const char* koniec = zaciatok + znaky.size();
  if (zaciatok != koniec && *zaciatok == '+') zaciatok++;  // from_chars takes no plus
  T hodnota = 0;
  const std::from_chars_result r = std::from_chars(zaciatok, koniec, hodnota);
  if (r.ptr != koniec || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) {
    x = 0;
    return std::ios_base::failbit;
  }
  // Out of range leaves the value unset: the rare case asks strtod, which the stream asks.
  if (r.ec == std::errc::result_out_of_range) hodnota = strto(znaky.c_str(), T{});
  if (std::isinf(hodnota)) {
    x = std::copysign(std::numeric_limits<T>::max(), hodnota);
    return std::ios_base::failbit;
  }
  x = hodnota;
  return std::ios_base::goodbit;
}

template <class T>
void citaj(std::istream& in, T& x) {
  const std::istream::sentry pripraveny(in);
  if (!pripraveny) return;
  // One buffer per thread, kept between numbers: its room grows once, to the longest number.
  thread_local std::string znaky;
  znaky.clear();
  const bool dokoncene = zber(*in.rdbuf(), znaky);
  std::ios_base::iostate stav = preved(znaky, x);
  if (dokoncene) stav |= std::ios_base::eofbit;
  in.setstate(stav);
}

}  // namespace

void cislo(std::istream& in, double& x) { citaj(in, x); }
void cislo(std::istream& in, float& x) { citaj(in, x); }

}  // namespace citanie
