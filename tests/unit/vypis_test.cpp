#include "text/vypis.h"
#include "tlac/tlac.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <cmath>
#include <iterator>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NaVlaknach.h"
#include "Polia.h"

namespace {

using polia::zoStreamu;
using polia::zPola;

struct Pole {
  const char* nazov;
  int sirka;
  bool plus;
};

// The real element, the real part of a complex element, the imaginary part after a real part; and
// every other width the fields promise, up to text::vypis::MAX_SIRKA, with and without a plus.
constexpr Pole POLIA[] = {{"prvok", 8, false},          {"realna cast", 6, false},
                          {"imaginarna cast", 8, true}, {"bez sirky", 0, false},
                          {"jeden znak", 1, true},      {"siroke", 17, false},
                          {"siroke so znamienkom", 25, true}, {"najsirsie", text::vypis::MAX_SIRKA, false},
                          {"najsirsie so znamienkom", text::vypis::MAX_SIRKA, true}};

// A value that tesmira holds as a float.
constexpr double zFloatu(float x) { return static_cast<double>(x); }

const double HODNOTY[] = {
    0.0, -0.0, 1.0, -1.0, 0.5, 12.345, -7.25,
    // exact ties at the second decimal and near-ties that print by their binary value
    0.125, 0.375, -0.125, 0.625, 2.675, 1.005, 0.005, -0.005, 0.015, 0.045, 999999.995, 0.994999, 0.995,
    // smaller than half a hundredth: zeros with their sign
    0.004, -0.004, zFloatu(std::numeric_limits<float>::denorm_min()),
    -zFloatu(std::numeric_limits<float>::denorm_min()), std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::min(),
    // wider than every field
    123456.78, -99999.99, 1e15, -1e15, 1e300, zFloatu(FLT_MAX), -zFloatu(FLT_MAX), DBL_MAX,
    zFloatu(1.0f / 3),
    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};

TEST(VypisPola, WritesTheStreamsBytesForEveryValueInEveryField) {
  for (const Pole& pole : POLIA)
    for (const double x : HODNOTY)
      EXPECT_EQ(zPola(x, pole.sirka, pole.plus), zoStreamu(x, pole.sirka, pole.plus))
          << pole.nazov << ", " << std::hexfloat << x;
}

// A row goes out in one write, but a value only the stream can write (NaN, an infinity) must still
// come in its place between the others.
TEST(VypisPola, WritesARowAsTheFieldsOneByOne) {
  std::ostringstream riadok;
  riadok.setf(std::ios::fixed, std::ios::floatfield);
  riadok.precision(2);
  std::vector<double> hodnoty(std::begin(HODNOTY), std::end(HODNOTY));
  hodnoty.insert(hodnoty.end(), std::begin(HODNOTY), std::end(HODNOTY));
  // Fields of 300 characters and more, one after another: far more than the row's room for eight.
  hodnoty.insert(hodnoty.end(), 100, -DBL_MAX);
  text::vypis::riadok(riadok, hodnoty.data(), static_cast<std::uint32_t>(hodnoty.size()), 8);
  std::string poPoliach;
  for (const double x : hodnoty) poPoliach += zoStreamu(x, 8, false);
  EXPECT_EQ(riadok.str(), poPoliach);
}

TEST(VypisPola, LeavesTheStreamsFlagsAndWidthAsTheyWere) {
  for (const double x : {1.5, std::numeric_limits<double>::quiet_NaN()}) {
    std::ostringstream out;
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(2);
    const std::ios::fmtflags pred = out.flags();
    text::vypis::pole(out, x, 8, true);
    EXPECT_EQ(out.flags(), pred);
    EXPECT_EQ(out.width(), 0);
    EXPECT_EQ(out.precision(), 2);
  }
}

// A matrix printed row by row through the stream, as the programs print a small one.
std::string poRiadkoch(const std::vector<std::vector<double>>& m, int sirka, std::ios::fmtflags navyse = {}) {
  std::ostringstream out;
  out.flags(out.flags() | navyse);
  text::vypis::vypisRiadky(out, static_cast<std::uint32_t>(m.size()), [&](std::uint32_t i) {
    text::vypis::riadok(out, m[i].data(), static_cast<std::uint32_t>(m[i].size()), sirka);
  });
  return out.str();
}

std::string vsetkyRiadky(const std::vector<std::vector<double>>& m, int sirka, std::ios::fmtflags navyse = {}) {
  std::vector<const double*> smerniky;
  for (const std::vector<double>& riadok : m) smerniky.push_back(riadok.data());
  std::ostringstream out;
  out.flags(out.flags() | navyse);
  tlac::riadky(out, smerniky.data(), static_cast<std::uint32_t>(m.size()),
                m.empty() ? 0 : static_cast<std::uint32_t>(m[0].size()), sirka);
  return out.str();
}

// On the threads a test sets (every matrix is long work then), the bytes of the row-by-row print:
// matrices of one row and of one column, more rows than threads and fewer, fields wider than
// their room (which end a thread's rows early), and rows of NaN or an infinity, which only the
// stream writes, at the start, in the middle and at the end of a thread's rows; and a stream in
// another state.
TEST(VypisMatice, OnThreadsWritesTheBytesOfTheRowByRowPrint) {
  struct Pripad {
    const char* nazov;
    std::uint32_t riadkov;
    std::uint32_t stlpcov;
  };
  const Pripad PRIPADY[] = {{"one row", 1, 40}, {"one column", 37, 1}, {"square", 25, 25}, {"wide", 3, 500},
                            {"tall", 400, 3}};
  std::mt19937_64 g(7);
  for (const unsigned vlakien : {1u, 2u, 3u, 8u}) {
    const NaVlaknach naVlaknach(vlakien);
    for (const Pripad& p : PRIPADY) {
      std::vector<std::vector<double>> m(p.riadkov, std::vector<double>(p.stlpcov));
      for (std::vector<double>& riadok : m)
        for (double& x : riadok) x = HODNOTY[g() % std::size(HODNOTY)] * (g() % 2 ? 1.0 : -3.0);
      SCOPED_TRACE(testing::Message() << p.nazov << ", " << vlakien << " threads");
      EXPECT_EQ(vsetkyRiadky(m, 8), poRiadkoch(m, 8));
      EXPECT_EQ(vsetkyRiadky(m, 8, std::ios::showpos), poRiadkoch(m, 8, std::ios::showpos));
      for (std::vector<double>& riadok : m)
        for (double& x : riadok) x = static_cast<double>(g() % 200000) / 8 - 12500;
      EXPECT_EQ(vsetkyRiadky(m, 8), poRiadkoch(m, 8)) << "finite values only";
      m.back().back() = std::numeric_limits<double>::quiet_NaN();
      m[m.size() / 2][0] = std::numeric_limits<double>::infinity();
      EXPECT_EQ(vsetkyRiadky(m, 8), poRiadkoch(m, 8)) << "with a NaN and an infinity";
      EXPECT_EQ(vsetkyRiadky(m, 6), poRiadkoch(m, 6)) << "fields of 6";
    }
  }
}

// A write that fails on threads fails as it does on one: the stream says so.
TEST(VypisMatice, AFailedWriteOnThreadsLeavesTheStreamBad) {
  const NaVlaknach naVlaknach(4);
  std::vector<std::vector<double>> m(50, std::vector<double>(50, 1.5));
  std::vector<const double*> smerniky;
  for (const std::vector<double>& riadok : m) smerniky.push_back(riadok.data());
  std::ostream plny(nullptr);  // no buffer: every write fails
  tlac::riadky(plny, smerniky.data(), 50, 50, 8);
  EXPECT_TRUE(plny.bad());
}

// The fast two-decimal writer against std::to_chars on every kind of double: random bits over the
// whole range of exponents (subnormals, the switch to to_chars at 2^50, the largest), exact ties
// (multiples of 1/8) and numbers just beside them, and the signed zeros.
TEST(DveDesatinne, WritesTheBytesOfToChars) {
  std::mt19937_64 g(20261231);
  std::vector<double> hodnoty = {0.0, -0.0, 0.125, 0.375, -0.125, 2.675, 1e15, 0.005, -0.005, 0.015, 0.025,
                                 std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                 1125899906842624.0, 1125899906842623.75, 1125899906842624.0 * 2};
  for (int i = 0; i < 1000000; i++) {
    const std::uint64_t bity = g();
    double x;
    std::memcpy(&x, &bity, sizeof x);
    if (std::isfinite(x)) hodnoty.push_back(x);
    // Exponents where the two decimals matter, and ties with their neighbours.
    hodnoty.push_back(std::ldexp(static_cast<double>(g() >> 11), -static_cast<int>(g() % 70)));
    const double tie = static_cast<double>(static_cast<std::int64_t>(g() % 2000001) - 1000000) / 8;
    hodnoty.push_back(tie);
    hodnoty.push_back(std::nextafter(tie, 0.0));
    hodnoty.push_back(std::nextafter(tie, 1e300));
  }
  for (double x : hodnoty) {
    char rychlo[text::vypis::MAX_POLE];
    char presne[text::vypis::MAX_POLE];
    const std::string a(rychlo, text::vypis::dveDesatinne(rychlo, x));
    const std::string b(presne, std::to_chars(presne, presne + sizeof presne, x, std::chars_format::fixed, 2).ptr);
    ASSERT_EQ(a, b) << std::hexfloat << x;
  }
}

}  // namespace
