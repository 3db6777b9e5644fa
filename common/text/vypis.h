// The console layout that every matrix of both programs shares: fixed notation with 2 decimals
// (left on the stream afterwards), each row after "\n  ", and "\n" after the last row; and the
// numeric fields the elements are written in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace text::vypis {

// `riadok(i)` writes row i, each element with its own field width or trailing blanks.
template <class VypisRiadku>
std::ostream& vypisRiadky(std::ostream& out, std::uint32_t riadky, VypisRiadku riadok) {
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(2);
  for (std::uint32_t i = 0; i < riadky; i++) {
    out << "\n  ";
    riadok(i);
  }
  out << "\n";
  return out;
}

// The widest field `formatujPole` pads to, and the room it needs: the largest double has 309 digits
// before the point.
constexpr int MAX_SIRKA = 32;
constexpr std::size_t MAX_POLE = MAX_SIRKA + 320;

// Writes x into `kam` (room for MAX_POLE characters) as `out << std::setw(sirka) << x` would on
// `out` (fixed notation, precision 2; `plus` or the stream's showpos for std::showpos), without
// the stream's formatting, which took four times as long, and returns the field's length; or 0
// when only the stream knows the text: for infinities and NaN, whose text differs between
// platforms, and for a stream in another state. `sirka` is at most MAX_SIRKA.
std::size_t formatujPole(const std::ostream& out, char* kam, double x, int sirka, bool plus);

// Writes finite x in fixed notation with two decimals at `kam` (room for MAX_POLE characters) and
// returns the end: the bytes of std::to_chars(..., std::chars_format::fixed, 2), the value rounded
// to nearest with ties to even on its exact binary value (0.125 gives 0.12, 2.675 gives 2.67:
// it is 2.67499...), -0.00 for a negative zero or a negative number that rounds to 0.
char* dveDesatinne(char* kam, double x);

// One field written to the stream: the stream's own bytes, its flags and width left as they were.
void pole(std::ostream& out, double x, int sirka, bool plus = false);

// A row of n numbers in fields of `sirka`, in one write where `formatujPole` can make them all. The
// fields are made in place in one buffer, which always has room for the widest.
template <class T>
void riadok(std::ostream& out, const T* x, std::uint32_t n, int sirka) {
  std::string polia(std::size_t{n} * static_cast<std::size_t>(sirka) + MAX_POLE, ' ');
  std::size_t hotove = 0;
  for (std::uint32_t j = 0; j < n; j++) {
    if (polia.size() - hotove < MAX_POLE) polia.resize(2 * polia.size());
    const std::size_t dlzka = formatujPole(out, &polia[hotove], static_cast<double>(x[j]), sirka, false);
    if (dlzka != 0) {
      hotove += dlzka;
      continue;
    }
    out.write(polia.data(), static_cast<std::streamsize>(hotove));
    hotove = 0;
    pole(out, static_cast<double>(x[j]), sirka);
  }
  out.write(polia.data(), static_cast<std::streamsize>(hotove));
}

// Whether `out` is in the state the programs print in, where formatujPole makes every finite
// field without the stream. libstdc++ sets a stream's fill character at its first ask: a write, so
// a caller asks here before threads read the stream.
bool bezStreamu(const std::ostream& out);

// Rows [od, po) of an r x n matrix of doubles (row pointers), each after "\n  " in fields of
// `sirka`, formatted into `kam` of `velkost` bytes as vypisRiadky with riadok writes them. Stops
// before a row with a field that only the stream can write (an infinity, a NaN, another state of
// the stream) or that would not fit; returns the rows and the bytes it made. Reads the stream's
// state only.
struct Naformatovane {
  std::uint32_t riadkov;
  std::size_t bajtov;
};
Naformatovane formatujRiadky(const std::ostream& out, const double* const* x, std::uint32_t od, std::uint32_t po,
                              std::uint32_t n, int sirka, char* kam, std::size_t velkost);

// The most bytes that formatujRiadky makes of a row of n fields of `sirka`.
std::uint64_t dlzkaRiadka(std::uint32_t n, int sirka);

// Rows [od, po) written through the stream, each after "\n  ".
void riadkyCezStream(std::ostream& out, const double* const* x, std::uint32_t od, std::uint32_t po, std::uint32_t n,
                     int sirka);

}  // namespace text::vypis
