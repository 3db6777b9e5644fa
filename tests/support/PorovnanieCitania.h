// korvalo's number reader side by side with the stream extraction it stands in for: the same text
// read by both, a step at a time, as korvalo's readers mix them (numbers, a character with or
// without skipping blanks), and every observable compared after each step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

#include "text/citanie.h"

namespace porovnanie {

enum class Krok : std::uint8_t { realne, floatove, znak, znakBezMedzier };

// What one step leaves: the value's bits, the state bits and where the buffer stands.
struct Stopa {
  std::uint64_t bity = 0;
  std::ios_base::iostate stav = std::ios_base::goodbit;
  std::streamoff pozicia = 0;
  bool operator==(const Stopa& s) const { return bity == s.bity && stav == s.stav && pozicia == s.pozicia; }
};

template <class T>
std::uint64_t bity(T x) {
  std::uint64_t b = 0;
  std::memcpy(&b, &x, sizeof x);
  return b;
}

// Serves its text one character per refill, so a reader may rely on nothing but the public calls.
class PoZnaku : public std::streambuf {
 public:
  explicit PoZnaku(std::string text) : text_(std::move(text)) {}

 protected:
  int_type underflow() override {
    if (gptr() == egptr() && dalsi_ < text_.size()) {
      znak_ = text_[dalsi_++];
      setg(&znak_, &znak_, &znak_ + 1);
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
  }
  pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override {
    return pos_type(static_cast<off_type>(dalsi_ - static_cast<std::size_t>(egptr() - gptr())));
  }

 private:
  std::string text_;
  std::size_t dalsi_ = 0;
  char znak_ = 0;
};

template <bool RYCHLO>
Stopa urob(std::istream& in, Krok krok) {
  Stopa s;
  double d = -9;
  float f = -9;
  char c = '?';
  switch (krok) {
    case Krok::realne:
      RYCHLO ? text::citanie::cislo(in, d) : static_cast<void>(in >> d);
      s.bity = bity(d);
      break;
    case Krok::floatove:
      RYCHLO ? text::citanie::cislo(in, f) : static_cast<void>(in >> f);
      s.bity = bity(f);
      break;
    case Krok::znak:
      in >> c;
      s.bity = bity(c);
      break;
    case Krok::znakBezMedzier:
      in.get(c);
      s.bity = bity(c);
      break;
  }
  s.stav = in.rdstate();
  s.pozicia = in.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
  return s;
}

// The first step, counted from 1, after which the reader and the stream differ; 0 when they never
// do. Steps come from `kroky` in turn; the run ends when the stream fails or after `najviac`.
template <class Kroky>
std::size_t prvyRozdiel(std::istream& rychly, std::istream& stream, Kroky kroky, std::size_t najviac = 64) {
  for (std::size_t i = 0; i < najviac; i++) {
    const Krok krok = kroky(i);
    if (!(urob<true>(rychly, krok) == urob<false>(stream, krok))) return i + 1;
    if (stream.fail()) return 0;
  }
  return 0;
}

// The same on two string streams of `text`, with `priznaky` (std::ios::skipws by default) set on both.
template <class Kroky>
std::size_t prvyRozdiel(const std::string& text, Kroky kroky, std::ios_base::fmtflags priznaky = std::ios_base::skipws) {
  std::istringstream rychly(text);
  std::istringstream stream(text);
  rychly.flags(priznaky);
  stream.flags(priznaky);
  return prvyRozdiel(rychly, stream, kroky);
}

}  // namespace porovnanie
