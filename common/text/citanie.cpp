#include "text/citanie.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <string>
#include <system_error>

namespace text::citanie {

namespace {

using Znaky = std::char_traits<char>;

// The get area of any stream buffer, read in place: the pointers to its protected members are
// formed through a class derived from std::streambuf, which the language allows, and applied to
// the stream's own buffer.
struct Okno : std::streambuf {
  static const char* zaciatok(std::streambuf& b) { return (b.*&Okno::gptr)(); }
  static const char* koniec(std::streambuf& b) { return (b.*&Okno::egptr)(); }
  static void posun(std::streambuf& b, int n) { (b.*&Okno::gbump)(n); }
};

// Characters of the buffer's get area; its end reads as the end of the input.
struct ZOkna {
  const char* p;
  const char* koniec;
  int znak() const { return p == koniec ? Znaky::eof() : Znaky::to_int_type(*p); }
  int dalsi() {
    ++p;
    return znak();
  }
  void pridaj(char) {}
};

// Characters taken one at a time through the buffer's public calls, which refill it, and kept;
// of the zeros that lead the number or its exponent only one is kept, as the stream keeps them (a
// token of ten million zeros was copied whole before its conversion). Zeros after the point count.
struct ZBuffera {
  std::streambuf& zdroj;
  std::string& znaky;
  int znak() { return zdroj.sgetc(); }
  int dalsi() { return zdroj.snextc(); }
  void pridaj(char c) {
    const std::size_t n = znaky.size();
    const char pred = n > 1 ? znaky[n - 2] : '+';
    const bool vedu = c == '0' && n > 0 && znaky[n - 1] == '0' && (pred == '+' || pred == '-' || pred == 'e' || pred == 'E');
    if (!vedu) znaky += c;
  }
};

// Takes what the stream's number scanner takes: a sign, digits with one point among them, then
// an 'e' or 'E' after some digit with its own sign and digits. Nothing else is looked at, so
// "inf", "0x1p3" and "1,5" stop where the stream stops. True when the input ended on the way.
template <class Zdroj>
bool zber(Zdroj& z) {
  int c = z.znak();
  const auto vezmi = [&] {
    z.pridaj(static_cast<char>(c));
    c = z.dalsi();
    return c != Znaky::eof();
  };
  // Whether it took a digit; the end of the input is no digit and stops it too.
  const auto cifry = [&] {
    bool niektore = false;
    while (c >= '0' && c <= '9') {
      niektore = true;
      vezmi();
    }
    return niektore;
  };
  if (c == Znaky::eof()) return true;
  if ((c == '+' || c == '-') && !vezmi()) return true;
  bool mantisa = cifry();
  if (c == '.') {
    if (!vezmi()) return true;
    mantisa = cifry() || mantisa;
  }
  if (c == Znaky::eof()) return true;
  if ((c != 'e' && c != 'E') || !mantisa) return false;
  if (!vezmi()) return true;
  if ((c == '+' || c == '-') && !vezmi()) return true;
  cifry();
  return c == Znaky::eof();
}

double strto(const char* s, double) { return std::strtod(s, nullptr); }
float strto(const char* s, float) { return std::strtof(s, nullptr); }

// The stream's conversion of the scanned text: 0 and failure unless all of it is a number; an
// overflow gives the largest finite value of its sign and failure; an underflow is accepted.
template <class T>
std::ios_base::iostate preved(const char* zaciatok, const char* koniec, T& x) {
  const char* cisla = zaciatok != koniec && *zaciatok == '+' ? zaciatok + 1 : zaciatok;  // from_chars takes no plus
  T hodnota = 0;
  const std::from_chars_result r = std::from_chars(cisla, koniec, hodnota);
  if (r.ptr != koniec || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) {
    x = 0;
    return std::ios_base::failbit;
  }
  // Out of range leaves the value unset: the rare case asks strtod, which the stream asks.
  if (r.ec == std::errc::result_out_of_range) hodnota = strto(std::string(zaciatok, koniec).c_str(), T{});
  if (std::isinf(hodnota)) {
    x = std::copysign(std::numeric_limits<T>::max(), hodnota);
    return std::ios_base::failbit;
  }
  x = hodnota;
  return std::ios_base::goodbit;
}

// The blanks of the classic locale, which the stream's sentry skips.
bool medzera(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Skips the blanks and reads a number that lie whole in the get area, with a character after
// them; false, with only blanks consumed, when the area ends first.
template <class T>
bool vOkne(std::streambuf& zdroj, T& x, std::ios_base::iostate& stav) {
  const char* zaciatok = Okno::zaciatok(zdroj);
  const char* koniec = zaciatok + std::min<std::ptrdiff_t>(Okno::koniec(zdroj) - zaciatok, INT_MAX);
  ZOkna z{zaciatok, koniec};
  while (z.p != koniec && medzera(*z.p)) z.p++;
  Okno::posun(zdroj, static_cast<int>(z.p - zaciatok));
  zaciatok = z.p;
  if (zaciatok == koniec || zber(z)) return false;
  stav = preved(zaciatok, z.p, x);
  Okno::posun(zdroj, static_cast<int>(z.p - zaciatok));
  return true;
}

// The stream's sentry and the number taken a character at a time: for a number that crosses the
// end of the buffered text, or a stream with a tied stream, or one that keeps its blanks.
template <class T>
std::ios_base::iostate poZnaku(std::istream& in, T& x) {
  const std::istream::sentry pripraveny(in);
  if (!pripraveny) return std::ios_base::goodbit;  // the sentry has set the stream's state itself
  std::string znaky;
  ZBuffera z{*in.rdbuf(), znaky};
  const bool dokoncene = zber(z);
  std::ios_base::iostate stav = preved(znaky.data(), znaky.data() + znaky.size(), x);
  if (dokoncene) stav |= std::ios_base::eofbit;
  return stav;
}

// Whether the stream reads numbers under the classic locale, whose rules this reader follows.
// Asked once per stream and kept in a word of the stream's own, which its imbue clears: comparing
// the locale at every number would cost what the reader saves. A copy of another stream's format
// (copyfmt) needs nothing: it copies that stream's words with its locale and its callbacks, so the
// word still tells the truth.
// `nevedno`: not asked yet; `zmeneny`: asked before the locale changed (the callback is in place).
enum Jazyk : long { nevedno = 0, klasicky, iny, zmeneny };

// The index of that word: taken before main, so that no number pays for a guard of first use.
const int SLOVO = std::ios_base::xalloc();

void zabudni(std::ios_base::event udalost, std::ios_base& s, int i) {
  if (udalost == std::ios_base::imbue_event) s.iword(i) = zmeneny;
}

bool klasickyJazyk(std::istream& in) {
  long& jazyk = in.iword(SLOVO);
  if (jazyk == klasicky) return true;
  if (jazyk == iny) return false;
  if (jazyk == nevedno) in.register_callback(zabudni, SLOVO);
  jazyk = in.getloc() == std::locale::classic() ? klasicky : iny;
  return jazyk == klasicky;
}

// Another locale has other rules (a decimal comma, its own blanks): the stream's own extraction.
template <class T>
void citaj(std::istream& in, T& x, bool klasicky) {
  if (!klasicky) {
    in >> x;
    return;
  }
  std::ios_base::iostate stav = std::ios_base::goodbit;
  const bool rovno = in.good() && in.tie() == nullptr && (in.flags() & std::ios_base::skipws) != 0;
  if (!rovno || !vOkne(*in.rdbuf(), x, stav)) stav = poZnaku(in, x);
  if (stav != std::ios_base::goodbit) in.setstate(stav);
}

}  // namespace

Citac::Citac(std::istream& in_) : in(in_), klasicky(klasickyJazyk(in_)) {}
void Citac::cislo(double& x) { citaj(in, x, klasicky); }
void Citac::cislo(float& x) { citaj(in, x, klasicky); }

void cislo(std::istream& in, double& x) { citaj(in, x, klasickyJazyk(in)); }
void cislo(std::istream& in, float& x) { citaj(in, x, klasickyJazyk(in)); }

}  // namespace text::citanie
