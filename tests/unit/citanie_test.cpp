#include "text/citanie.h"

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <locale>
#include <limits>
#include <random>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PorovnanieCitania.h"

namespace {

using porovnanie::Krok;

// Inputs for which the stream's rules are easy to get wrong.
const char* const TEXTY[] = {
    "", " ", "\t\n\v\f\r 7", "5", "-5", "+5", "-", "+", "+-5", "--5", "-+5", " - 5",
    "0", "-0", "000", "-000.000", "00012e+3x", "0.5", ".5", "-.5", "+.5", "5.", ".", "-.", "..5", "1.5.3",
    "1,5", "1,5 2,5", "1e5", "1E5", "1e+5", "1e-5", "1e", "1e+", "1e-", "1ee5", "1e5e5", "1e5.5", "e5", ".e5",
    "0e5", "1.e5", "1e05", "1e+-5",
    "inf", "-inf", "INF", "nan", "NaN", "infinity", "0x10", "0X1p3", "-0x1p-3", "1x",
    // overflow, underflow and subnormals of both types
    "1e39", "-1e39", "3.4028235e38", "3.4028236e38", "1e-46", "1e-40", "1e400", "-1e400", "1e-400", "-1e-400",
    "4e-320", "2.4703282292062328e-324", "1.7976931348623158e308", "1.7976931348623159e308",
    "1e99999999999999999999", "1e-99999999999999999999",
    // halfway cases: a float read by way of a double would round twice
    "1.0000000596046447753906251", "1.00000005960464477539062499", "9007199254740993", "9007199254740993.0000000001",
    "0.1000000000000000055511151231257827021181583404541015625",
    // the complex syntax around the numbers
    "i", "2i", "1+2i", "1-2i", "1 +2i", "2i+1", "1+i", "1+2I", "1+2j", "-1.5e2-2.5e-1i", "3+ 4i",
    "1 2 3\n4 5 6\n", "1\r\n2\r\n", "7\xff", "\xa0 5",
};

// Step patterns: numbers only, and numbers mixed with characters as the complex reader mixes them.
const std::vector<std::vector<Krok>> VZORY = {
    {Krok::realne},
    {Krok::floatove},
    {Krok::znakBezMedzier, Krok::floatove, Krok::znakBezMedzier, Krok::floatove, Krok::znak},
    {Krok::realne, Krok::znak, Krok::floatove, Krok::znakBezMedzier},
};

std::string popis(const std::string& text, std::size_t vzor) {
  std::string p = "pattern " + std::to_string(vzor) + ", text:";
  for (char c : text) p += " " + std::to_string(static_cast<unsigned char>(c));
  return p;
}

void porovnaj(const std::string& text) {
  for (std::size_t v = 0; v < VZORY.size(); v++) {
    const auto kroky = [&](std::size_t i) { return VZORY[v][i % VZORY[v].size()]; };
    EXPECT_EQ(porovnanie::prvyRozdiel(text, kroky), 0u) << popis(text, v);
    EXPECT_EQ(porovnanie::prvyRozdiel(text, kroky, std::ios_base::fmtflags{}), 0u) << popis(text, v) << " (noskipws)";
    // Again from a buffer that holds one character at a time.
    porovnanie::PoZnaku rychlyZdroj(text);
    porovnanie::PoZnaku streamZdroj(text);
    std::istream rychly(&rychlyZdroj);
    std::istream stream(&streamZdroj);
    EXPECT_EQ(porovnanie::prvyRozdiel(rychly, stream, kroky), 0u) << popis(text, v) << " (one character a refill)";
  }
}

TEST(Citanie, AgreesWithTheStreamOnEveryRuleOfItsSyntax) {
  for (const char* t : TEXTY) porovnaj(t);
  porovnaj(std::string("5\0 6", 4));
}

TEST(Citanie, AgreesOnOverlongNumbers) {
  porovnaj(std::string(5000, '9'));
  porovnaj("0." + std::string(5000, '0') + "1");
  porovnaj(std::string(5000, '0') + "1e-5000" + std::string(300, '0'));
  porovnaj("1." + std::string(800, '0') + "1e-308");
}

// Shortest and longest texts of random values, and random strings of the characters that matter.
TEST(Citanie, AgreesOnRandomTexts) {
  std::mt19937_64 g(17);
  std::uniform_int_distribution<int> presnost(1, 20);
  for (int n = 0; n < 20000; n++) {
    std::uint64_t b = g();
    double d;
    std::memcpy(&d, &b, sizeof d);
    char t[64];
    std::snprintf(t, sizeof t, "%.*g %.*g", presnost(g), d, presnost(g), static_cast<double>(static_cast<float>(d)));
    porovnaj(t);
  }
  const std::string ABECEDA = "0123456789+-.eE,xi \n";
  std::uniform_int_distribution<std::size_t> znak(0, ABECEDA.size() - 1);
  for (int n = 0; n < 20000; n++) {
    std::string t(g() % 12, ' ');
    for (char& c : t) c = ABECEDA[znak(g)];
    porovnaj(t);
  }
}

// Counts the flushes a tied stream asks of it.
struct Splachovania : std::streambuf {
  int pocet = 0;
  int sync() override { return ++pocet, 0; }
};

// A tied stream is flushed before every number, as the stream's sentry flushes it.
TEST(Citanie, FlushesATiedStreamFirst) {
  Splachovania ciel;
  std::ostream viazany(&ciel);
  std::istringstream in("1 2");
  in.tie(&viazany);
  double d = 0;
  text::citanie::cislo(in, d);
  text::citanie::cislo(in, d);
  EXPECT_EQ(ciel.pocet, 2);
  EXPECT_EQ(d, 2.0);
}

// The comparison is only as good as what it looks at: values, state and position each differ here.
TEST(Citanie, StoresTheStreamsValuesAndState) {
  std::istringstream in("1e400 ");
  double d = 1;
  text::citanie::cislo(in, d);
  EXPECT_EQ(d, DBL_MAX);
  EXPECT_TRUE(in.fail());
  EXPECT_FALSE(in.eof());

  std::istringstream v("-1e39");
  float f = 1;
  text::citanie::cislo(v, f);
  EXPECT_EQ(f, -FLT_MAX);
  EXPECT_TRUE(v.fail() && v.eof());

  std::istringstream c("  1,5");
  text::citanie::cislo(c, d);
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(c.get(), ',');

  std::istringstream e("1e+x");
  text::citanie::cislo(e, d);
  EXPECT_EQ(d, 0.0);
  EXPECT_TRUE(e.fail());
  e.clear();
  EXPECT_EQ(e.get(), 'x');

  std::istringstream prazdny("   ");
  d = 3;
  text::citanie::cislo(prazdny, d);
  EXPECT_EQ(d, 3.0);  // nothing to read: the value is left alone
  EXPECT_TRUE(prazdny.fail() && prazdny.eof());
}

// A decimal comma, as many European locales have: always at hand, unlike the installed ones.
struct DesatinnaCiarka : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// Under another locale the stream's own rules hold, whatever they are; a locale set after the
// first number holds from the next one on, and the classic one set back holds again.
TEST(Citanie, FollowsTheStreamUnderAnotherLocale) {
  const std::locale ciarka(std::locale::classic(), new DesatinnaCiarka);
  std::vector<std::locale> jazyky = {ciarka};
  try {
    jazyky.emplace_back("C.UTF-8");
  } catch (const std::runtime_error&) {
    std::cout << "C.UTF-8 is not installed here; only the decimal comma is tried\n";
  }
  for (const std::locale& jazyk : jazyky) {
    SCOPED_TRACE(jazyk.name());
    for (const char* t : TEXTY) {
      const auto kroky = [](std::size_t i) { return i % 2 == 0 ? Krok::realne : Krok::floatove; };
      std::istringstream rychly(t);
      std::istringstream stream(t);
      rychly.imbue(jazyk);
      stream.imbue(jazyk);
      EXPECT_EQ(porovnanie::prvyRozdiel(rychly, stream, kroky), 0u) << popis(t, 0);
    }
  }
  std::istringstream in("1,5 2,5 3,5");
  double d = 0;
  text::citanie::cislo(in, d);
  EXPECT_EQ(d, 1.0);
  in.imbue(ciarka);
  in.get();
  text::citanie::cislo(in, d);
  EXPECT_EQ(d, 5.0);  // ",5" was left: the comma is a decimal point now
  text::citanie::cislo(in, d);
  EXPECT_EQ(d, 2.5);
  in.imbue(std::locale::classic());
  text::citanie::cislo(in, d);
  EXPECT_EQ(d, 3.0);

  // A locale taken with another stream's format, from a stream asked before or not at all.
  for (const bool opytany : {false, true}) {
    std::istringstream zdroj("7,5");
    zdroj.imbue(ciarka);
    if (opytany) text::citanie::cislo(zdroj, d);
    std::istringstream kopia("1 1,5");
    text::citanie::cislo(kopia, d);
    kopia.copyfmt(zdroj);
    text::citanie::cislo(kopia, d);
    EXPECT_EQ(d, 1.5) << (opytany ? "from a stream that read a number" : "from a fresh stream");
    kopia.copyfmt(std::istringstream());
    kopia.str("2,5");
    kopia.clear();
    text::citanie::cislo(kopia, d);
    EXPECT_EQ(d, 2.0) << "the classic locale copied back";
  }

  // A matrix's reader asks once, when it is made.
  std::istringstream matica("1,5 2,5");
  matica.imbue(ciarka);
  text::citanie::Citac citac(matica);
  float f = 0;
  citac.cislo(d);
  citac.cislo(f);
  EXPECT_EQ(d, 1.5);
  EXPECT_EQ(f, 2.5f);
}

}  // namespace
