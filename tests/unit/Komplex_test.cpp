/*
 * Checks how a complex number is read from a stream, printed to one, calculated with and assigned.
 * The reading and printing tests run tables of cases through the text helpers, and a view class
 * exposes the two parts of the result. Reading is judged by three things together: the parts
 * stored, the state of the stream and the characters left in it. Parts are compared exactly, so
 * the table values are ones float holds without rounding or rounds the same way on both sides.
 */
#include "Komplex.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include "PohladyKorvala.h"
#include "text.h"
#include "gtest/gtest.h"

namespace {

using Pohlad = KomplexPohlad;

// Drains the buffer and clears the stream's failure state, so a caller must check fail() before
// calling this.
std::string zvysok(std::istringstream& in) {
  in.clear();
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Citanie {
  const char* text;
  float re;
  float im;
  bool dobry;         // the stream's state after the read
  const char* zvysok; // what is left for the next read
};

TEST(KomplexCitanie, FollowsTheComplexSyntax) {
  // A blank directly after the first number ends it and is taken, so "3 +4i" stores 3 and leaves
  // "+4i". After the joining sign blanks are skipped, so "3+ 4 i" is one number. The joining sign
  // and the number's own sign combine: "1.5--2i" gives +2.
  const Citanie pripady[] = {
      {"3\n", 3, 0, true, ""},
      {"2i", 0, 2, true, ""},
      {"i", 0, 1, true, ""},
      {"-2.5i", 0, -2.5f, true, ""},
      {"1e2i", 0, 100, true, ""},
      {"3+4i", 3, 4, true, ""},
      {"3-4i", 3, -4, true, ""},
      {"-3.5-0.5i", -3.5f, -0.5f, true, ""},
      {"1.5+-2i", 1.5f, -2, true, ""},
      {"1.5--2i", 1.5f, 2, true, ""},
      {"3+ 4 i", 3, 4, true, ""},
      {" \t\n\v\f\r3+4i x", 3, 4, true, " x"},
      {"3 +4i", 3, 0, true, "+4i"},
      {"2 i", 2, 0, true, "i"},
      {"i5", 0, 1, true, "5"},
      {"3,4\n", 3, 0, true, "4\n"},
      {"4I", 4, 0, true, ""},
      {"3+4\n5 6", 3, 4, true, " 6"},  // the character after J is taken whatever it is
      {"7", 7, 0, false, ""},          // a plain real at the very end: the final read meets the end
      {"3+4", 3, 4, false, ""},
  };
  for (const Citanie& p : pripady) {
    SCOPED_TRACE(p.text);
    std::istringstream in;
    // No case expects a 9, so a part the read never wrote shows up.
    Komplex z(9, 9);
    text::citaj(in, p.text, z);
    EXPECT_EQ(!in.fail(), p.dobry);
    EXPECT_EQ(Pohlad(z).r(), p.re);
    EXPECT_EQ(Pohlad(z).i(), p.im);
    EXPECT_EQ(zvysok(in), p.zvysok);
  }
}

TEST(KomplexCitanie, FailsOnASignWithoutDigitsAndOnWords) {
  // The literal "\xA0" "5" is split because the hex escape would otherwise take the 5 as one of
  // its digits.
  for (const char* text : {"-i", "+i", "3+i", "3-i", "abc", "\xE1", "\xA0" "5", ".", "e5"}) {
    SCOPED_TRACE(text);
    std::istringstream in;
    Komplex z;
    EXPECT_TRUE(text::citaj(in, text, z).fail());
  }
}

TEST(KomplexCitanie, ReturnsAtOnceAtTheEndOrAfterAFailure) {
  for (const char* text : {"", " \n\t "}) {
    SCOPED_TRACE(text);
    std::istringstream in;
    Komplex z(9, 9);
    EXPECT_TRUE(text::citaj(in, text, z).fail());
    EXPECT_EQ(Pohlad(z).r(), 9);
    EXPECT_EQ(Pohlad(z).i(), 9);
  }
  std::istringstream in("3+4i");
  // With the failure set beforehand the read must neither change z nor take a character.
  in.setstate(std::ios::failbit);
  Komplex z(9, 9);
  in >> z;
  EXPECT_EQ(Pohlad(z).r(), 9);
  in.clear();
  EXPECT_EQ(zvysok(in), "3+4i");
}

TEST(KomplexCitanie, ReadsNumbersOneAfterAnother) {
  // The blank after 2 is taken with it, so the i that follows is a number of its own, 0+1i. The
  // closing newline gives the last 4 a character to end on.
  std::istringstream in("3 +4i 2 i 3,4\n");
  const std::pair<float, float> cisla[] = {{3, 0}, {0, 4}, {2, 0}, {0, 1}, {3, 0}, {4, 0}};
  for (const auto& [re, im] : cisla) {
    Komplex z;
    ASSERT_FALSE((in >> z).fail());
    EXPECT_EQ(Pohlad(z).r(), re);
    EXPECT_EQ(Pohlad(z).i(), im);
  }
}

TEST(KomplexTlac, WritesFixedWidthFields) {
  const float nan = std::nanf("");
  struct Pripad {
    float re;
    float im;
    const char* text;
  };
  // The usual text has 15 characters: six for the real part, eight for the signed imaginary part
  // and the i, or nine blanks when the imaginary part is zero. A zero real part is left blank
  // beside a non-zero imaginary one. The zero test comes before rounding, so 0.001 still prints as
  // 0.00, and widths are minimums, so -123.50 makes its text longer.
  const Pripad pripady[] = {
      {3, 4, "  3.00   +4.00i"},          {3, -4, "  3.00   -4.00i"},
      {-2.5f, -0.5f, " -2.50   -0.50i"},  {-0.75f, 12.5f, " -0.75  +12.50i"},
      {0, 4, "          4.00i"},         {0, 1, "          1.00i"},
      {0, -4, "        -4.00i"},         {3, 0, "  3.00         "},
      {-3, 0, " -3.00         "},         {0, 0, "  0.00         "},
      {-123.5f, 0.25f, "-123.50   +0.25i"}, {0.001f, 0.001f, "  0.00   +0.00i"},
      {0, 0.001f, "          0.00i"},    {-0.0f, -0.0f, " -0.00         "},
      {-0.0f, 2, "          2.00i"},     {5, -0.0f, "  5.00         "},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(text::vytlac(Komplex(p.re, p.im)), p.text);
  }
  // NaN is not zero and not above zero.
  EXPECT_EQ(text::vytlac(Komplex(0, nan)).size(), 5 + 8 + 1u);
  // Only the nine blanks after the real field are compared, as the spelling of NaN is left to the
  // library.
  EXPECT_EQ(text::vytlac(Komplex(nan, 0)).substr(6), "         ");
}

TEST(KomplexTlac, LeavesFixedTwoDecimalsAndNoPlusSign) {
  std::ostringstream out;
  // The caller's showpos still reaches the first real part, giving +3.00, and is off afterwards
  // even though no imaginary part was printed.
  out << std::showpos << 1 << Komplex(3, 0) << 2.5 << " " << Komplex(1, 1) << 7;
  EXPECT_EQ(out.str(), "+1 +3.00         2.50   1.00   +1.00i7");
}

Pohlad spocitaj(const Komplex& z) { return Pohlad(z); }

TEST(KomplexAritmetika, AddsMultipliesAndConjugates) {
  struct Pripad {
    Komplex vysledok;
    float re;
    float im;
  };
  const Komplex a(1, 2);
  const Komplex b(3, -4);
  const Komplex i(0, 1);
  // a * b is (3 + 8) + (-4 + 6)i = 11 + 2i.
  const Pripad pripady[] = {
      {a + b, 4, -2},
      {a * b, 11, 2},
      {i * i, -1, 0},
      {Komplex(3, 4).zdruzene(), 3, -4},
      {Komplex(), 0, 0},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(spocitaj(p.vysledok).r(), p.re);
    EXPECT_EQ(spocitaj(p.vysledok).i(), p.im);
  }
  const Pohlad zdruzene(Komplex(5, 0).zdruzene());
  // EXPECT_EQ takes -0 and 0 as equal, so the sign is checked separately; printing still treats -0
  // as no imaginary part.
  EXPECT_TRUE(std::signbit(zdruzene.i()));
  EXPECT_EQ(text::vytlac(Komplex(5, 0).zdruzene()), "  5.00         ");
}

TEST(KomplexAritmetika, RoundsEachProductBeforeTheDifference) {
  // x * x is 1 + 2^-11 + 2^-24, which rounds to 1 + 2^-11 in float; a fused form would keep 2^-24.
  const float x = 1.000244140625f;  // 1 + 2^-12
  const Pohlad z(Komplex(x, 1) * Komplex(x, 1));
  // Subtracting 1 is exact and float can also hold 2^-11 + 2^-24, so equality tells the two forms
  // apart.
  EXPECT_EQ(z.r(), 0.00048828125f);  // 2^-11
}

TEST(KomplexPriradenie, CopiesAndSurvivesSelfAssignment) {
  Komplex z(1, 2);
  // ten refers to z itself, so the assignment below has one object on both sides.
  Komplex& ten = z;
  z = ten;
  EXPECT_EQ(Pohlad(z).r(), 1);
  EXPECT_EQ(Pohlad(z).i(), 2);
  Komplex w;
  w = z;
  EXPECT_EQ(Pohlad(w).i(), 2);
}

}  // namespace
