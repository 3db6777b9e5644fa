// korvalo's text: a million numbers of the input file's kind read, and a million elements printed
// in the programs' fields, each against the stream code it replaced and against std::from_chars
// and std::to_chars alone (what the conversions cost with no rules of the stream around them).
#include <benchmark/benchmark.h>

#include <charconv>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "text/citanie.h"
#include "text/vypis.h"

namespace {

constexpr int POCET = 1000000;
constexpr std::uint32_t RIADOK = 1000;

std::vector<double> hodnoty() {
  std::mt19937 g(11);
  std::uniform_real_distribution<double> u(-1.0 / 17, 1.0 / 17);
  std::vector<double> x(POCET);
  for (double& v : x) v = u(g) * 1000;
  return x;
}

// The numbers as an input file holds them: nine significant digits, a blank between.
const std::string& subor() {
  static const std::string text = [] {
    std::string t;
    char jedno[32];
    for (double v : hodnoty()) t.append(jedno, static_cast<std::size_t>(std::snprintf(jedno, sizeof jedno, "%.9g ", v)));
    return t;
  }();
  return text;
}

template <class Citaj>
void citanie(benchmark::State& stav, Citaj citaj) {
  const std::string& text = subor();
  std::vector<double> x(POCET);
  for (auto _ : stav) {
    std::istringstream in(text);
    citaj(in, x);
    benchmark::DoNotOptimize(x.data());
  }
  stav.SetItemsProcessed(stav.iterations() * POCET);
}

void citanieReferencia(benchmark::State& stav) {
  citanie(stav, [](std::istream& in, std::vector<double>& x) {
    for (double& v : x) in >> v;
  });
}
BENCHMARK(citanieReferencia)->Name("korvalo_citanie_10^6/referencia")->Unit(benchmark::kMillisecond);

// As korvalo reads a real matrix: one reader for all its numbers.
void citanieRychle(benchmark::State& stav) {
  citanie(stav, [](std::istream& in, std::vector<double>& x) {
    text::citanie::Citac citac(in);
    for (double& v : x) citac.cislo(v);
  });
}
BENCHMARK(citanieRychle)->Name("korvalo_citanie_10^6/rychly")->Unit(benchmark::kMillisecond);

void citanieFromChars(benchmark::State& stav) {
  const std::string& text = subor();
  std::vector<double> x(POCET);
  for (auto _ : stav) {
    const char* p = text.data();
    for (double& v : x) p = std::from_chars(p, text.data() + text.size(), v).ptr + 1;
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(citanieFromChars)->Name("korvalo_citanie_10^6/from_chars")->Unit(benchmark::kMillisecond);

// A text served in parts of 8 KiB, as a file's buffer serves it.
class PoCastiach : public std::streambuf {
 public:
  explicit PoCastiach(std::string& text) : text_(text) {}

 protected:
  int_type underflow() override {
    if (gptr() == egptr() && dalsi_ < text_.size()) {
      const std::size_t dlzka = std::min<std::size_t>(8192, text_.size() - dalsi_);
      char* zaciatok = text_.data() + dalsi_;
      setg(zaciatok, zaciatok, zaciatok + dlzka);
      dalsi_ += dlzka;
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
  }

 private:
  std::string& text_;
  std::size_t dalsi_ = 0;
};

// One token of ten million characters: it crosses the end of the buffer many times, so the reader
// takes it a character at a time. Leading zeros and a 1, which the stream keeps one of; a point
// and ten million digits, which it keeps all of.
const std::string& token(int druh) {
  static const std::string nuly = std::string(10000000, '0') + "1 ";
  static const std::string cifry = [] {
    std::string t = "0.";
    for (int i = 0; i < 10000000; i++) t += static_cast<char>('1' + i % 9);
    return t + " ";
  }();
  return druh == 0 ? nuly : cifry;
}

template <class Citaj>
void citanieTokenu(benchmark::State& stav, Citaj citaj) {
  std::string text = token(static_cast<int>(stav.range(0)));
  // The digits past the 60th change no bit of the value.
  const double ocakavana = stav.range(0) == 0 ? 1.0 : std::strtod(text.substr(0, 60).c_str(), nullptr);
  for (auto _ : stav) {
    PoCastiach zdroj(text);
    std::istream in(&zdroj);
    double x = 0;
    citaj(in, x);
    if (x != ocakavana) stav.SkipWithError("the token read another value");
  }
}

void citanieTokenuReferencia(benchmark::State& stav) {
  citanieTokenu(stav, [](std::istream& in, double& x) { in >> x; });
}
BENCHMARK(citanieTokenuReferencia)->Name("korvalo_citanie_tokenu/referencia")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void citanieTokenuRychle(benchmark::State& stav) {
  citanieTokenu(stav, [](std::istream& in, double& x) { text::citanie::Citac(in).cislo(x); });
}
BENCHMARK(citanieTokenuRychle)->Name("korvalo_citanie_tokenu/rychly")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

template <class Riadok>
void tlac(benchmark::State& stav, Riadok riadok) {
  const std::vector<double> x = hodnoty();
  for (auto _ : stav) {
    std::ostringstream out;
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(2);
    for (std::uint32_t i = 0; i < POCET; i += RIADOK) riadok(out, &x[i]);
    benchmark::DoNotOptimize(out.str().data());
  }
}

void tlacReferencia(benchmark::State& stav) {
  tlac(stav, [](std::ostream& out, const double* r) {
    for (std::uint32_t j = 0; j < RIADOK; j++) out << std::setw(8) << r[j];
  });
}
BENCHMARK(tlacReferencia)->Name("korvalo_tlac_10^6/referencia")->Unit(benchmark::kMillisecond);

void tlacRychla(benchmark::State& stav) {
  tlac(stav, [](std::ostream& out, const double* r) { text::vypis::riadok(out, r, RIADOK, 8); });
}
BENCHMARK(tlacRychla)->Name("korvalo_tlac_10^6/rychly")->Unit(benchmark::kMillisecond);

void tlacToChars(benchmark::State& stav) {
  tlac(stav, [](std::ostream& out, const double* r) {
    char riadok[RIADOK * 16];
    char* p = riadok;
    for (std::uint32_t j = 0; j < RIADOK; j++) {
      *p++ = ' ';
      p = std::to_chars(p, riadok + sizeof riadok, r[j], std::chars_format::fixed, 2).ptr;
    }
    out.write(riadok, p - riadok);
  });
}
BENCHMARK(tlacToChars)->Name("korvalo_tlac_10^6/to_chars")->Unit(benchmark::kMillisecond);

}  // namespace
