/*
 * Exercises the float matrix that keeps its elements in a fixed 20 x 20 store and its row and
 * column counts beside them. Tests build values from text with zTextu and compare them with
 * ocakavaj, which looks at the whole store and not just the part within the counts. Refusals are
 * caught with koniecBehu, while vypis and cakania show what was printed and how often the run
 * waited. This separates errors that end the run from the product's warning, after which the
 * calculation goes on.
 */
#include "StatickaMatica.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "Beh.h"
#include "PohladyTesmiry.h"
#include "text.h"

namespace {

// The text starts with the two counts, which replace the 20 x 20 that M is constructed with; the
// elements follow.
StatickaMatica zTextu(const std::string& text) {
  std::istringstream in;
  StatickaMatica M;
  text::citaj(in, text, M);
  return M;
}

// Expects prvky row by row, with at least r * c values. A failed count check leaves only this
// helper, before any element is compared; the calling test continues.
void ocakavaj(const StatickaMatica& M, std::uint32_t r, std::uint32_t c, const std::vector<float>& prvky) {
  const StatickaPohlad p(M);
  ASSERT_EQ(p.r(), r);
  ASSERT_EQ(p.c(), c);
  for (std::uint32_t i = 0; i < MAX_ROZMER; i++)
    for (std::uint32_t j = 0; j < MAX_ROZMER; j++) {
      // The row stride is c, not 20: in a 2 x 3 matrix element (1, 0) is prvky[3]. Outside the
      // counts the store must hold zeros, because sums and mismatched products can read there.
      const float ocakavany = i < r && j < c ? prvky[i * c + j] : 0.0f;
      EXPECT_EQ(p.at(i, j), ocakavany) << "at " << i << "," << j;
    }
}

using StatickaMaticaTest = Beh;

TEST_F(StatickaMaticaTest, StartsAsTwentyByTwentyZeros) {
  ocakavaj(StatickaMatica(), 20, 20, std::vector<float>(400, 0.0f));
}

TEST_F(StatickaMaticaTest, ReadsCountsThenElementsRowByRow) {
  ocakavaj(zTextu("2 3\n1 2 3\n4 5 6\n"), 2, 3, {1, 2, 3, 4, 5, 6});
  ocakavaj(zTextu("2\t3 1 2\n3 4 5 6 7 8"), 2, 3, {1, 2, 3, 4, 5, 6});
  ocakavaj(zTextu("1 1 -1.5"), 1, 1, {-1.5f});
  ocakavaj(zTextu("1 2 0.25 3e2"), 1, 2, {0.25f, 300.0f});
  ocakavaj(zTextu("0 0"), 0, 0, {});
}

TEST_F(StatickaMaticaTest, LeavesMissingOrUnreadableElementsAtZero) {
  ocakavaj(zTextu("2 2 1 2 3"), 2, 2, {1, 2, 3, 0});
  // The failed extraction at x leaves the stream failed, so 3 and 4 are never reached and those
  // elements stay zero too. Unlike a bad count, this does not end the run.
  ocakavaj(zTextu("2 2 1 x 3 4"), 2, 2, {1, 0, 0, 0});
  ocakavaj(zTextu("2 2"), 2, 2, {0, 0, 0, 0});
}

TEST_F(StatickaMaticaTest, RefusesUnreadableCountsAndCountsAboveTwenty) {
  // Each count is held to the limit by itself: "3 21" and "21 3" break it with one count, "20 21"
  // by a single column. 99999999999 does not even fit in 32 bits.
  const char* const subory[] = {"",       "slovo 2", "2 slovo", "2",          "21 21",       "3 21",
                                "21 3",   "-1 2",    "2 -1",    "4294967295 1", "99999999999 1", "20 21"};
  for (const char* subor : subory) {
    SCOPED_TRACE(subor);
    std::istringstream in(subor);
    StatickaMatica M;
    EXPECT_EQ(koniecBehu([&] { in >> M; }), "\n\n  Vstupny subor sa nepodarilo otvorit!\n");
  }
}

TEST_F(StatickaMaticaTest, AcceptsTwentyByTwenty) {
  std::string text = "20 20";
  // The values 0 to 399 are distinct and exact in float, so an element stored in the wrong place
  // shows.
  for (int i = 0; i < 400; i++) text += " " + std::to_string(i);
  std::vector<float> prvky;
  for (int i = 0; i < 400; i++) prvky.push_back(static_cast<float>(i));
  ocakavaj(zTextu(text), 20, 20, prvky);
}

TEST_F(StatickaMaticaTest, PrintsRowsOfEightWideFields) {
  // The rows alone decide the number of lines: 3 x 0 prints three bare indents, 0 x 3 none.
  const std::pair<const char*, const char*> pripady[] = {
      {"2 2 1 2 3 4", "\n      1.00    2.00\n      3.00    4.00\n"},
      {"1 2 123.456 -0.5", "\n    123.46   -0.50\n"},
      {"1 2 100000 1", "\n  100000.00    1.00\n"},
      {"1 1 0.125", "\n      0.12\n"},  // exactly halfway: to even
      {"3 0", "\n  \n  \n  \n"},
      {"0 3", "\n"},
      {"0 0", "\n"},
  };
  for (const auto& [subor, vypis] : pripady) {
    SCOPED_TRACE(subor);
    EXPECT_EQ(text::vytlac(zTextu(subor)), vypis);
  }
}

TEST_F(StatickaMaticaTest, LeavesFixedNotationWithTwoDecimalsOnTheStream) {
  std::ostringstream out;
  out << zTextu("0 0");
  out << 2.5;
  EXPECT_EQ(out.str(), "\n2.50");
}

TEST_F(StatickaMaticaTest, RaisesToAPowerByRepeatedProducts) {
  const StatickaMatica X = zTextu("2 2 1 2 3 4");
  // Each power is the one before times X: the first row of the cube is 7 * 1 + 10 * 3 = 37 and 7 *
  // 2 + 10 * 4 = 54.
  const std::pair<int, std::vector<float>> mocniny[] = {
      {0, {1, 0, 0, 1}}, {1, {1, 2, 3, 4}}, {2, {7, 10, 15, 22}}, {3, {37, 54, 81, 118}}};
  for (const auto& [k, prvky] : mocniny) {
    SCOPED_TRACE(k);
    ocakavaj(X.umocni(k), 2, 2, prvky);
  }
  ocakavaj(X, 2, 2, {1, 2, 3, 4});
  EXPECT_EQ(vypis(), "");
  EXPECT_EQ(cakania(), 0);
}

TEST_F(StatickaMaticaTest, SumsInFloatInAscendingOrder) {
  // 2^-24 is half a unit in the last place of 1.0f: added to 1 one at a time it vanishes each time,
  // added to its twin first it survives. A wider sum or another order gives another bit pattern.
  const char* const polovica = "5.9604644775390625e-08";
  const StatickaMatica jednotky = zTextu("1 3 1 1 1");
  const StatickaMatica napred = zTextu(std::string("3 1 1 ") + polovica + " " + polovica);
  const StatickaMatica nakoniec = zTextu(std::string("3 1 ") + polovica + " " + polovica + " 1");
  // 1 + 2^-24 is a tie that rounds to even, back to 1, both times.
  ocakavaj(jednotky * napred, 1, 1, {1.0f});
  // 2^-24 + 2^-24 = 2^-23 is a whole unit at 1 and survives the last addition.
  ocakavaj(jednotky * nakoniec, 1, 1, {1.00000011920928955078125f});
}

TEST_F(StatickaMaticaTest, ZeroByZeroHasOnlyEmptyPowers) {
  const StatickaMatica X = zTextu("0 0");
  for (int k : {0, 1, 2, 5}) {
    SCOPED_TRACE(k);
    ocakavaj(X.umocni(k), 0, 0, {});
  }
}

TEST_F(StatickaMaticaTest, PowerOfIdentityBuildsItFromScratch) {
  // The nines would show through if the zeroth power started from a copy of X and set only the
  // diagonal.
  ocakavaj(zTextu("3 3 9 9 9 9 9 9 9 9 9").umocni(0), 3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
}

TEST_F(StatickaMaticaTest, RefusesThePowerOfANonSquareMatrix) {
  const StatickaMatica X = zTextu("2 3 1 2 3 4 5 6");
  // Exponents 0 and 1 need no product, yet they are refused as well: the shape is checked before
  // the exponent picks a path.
  for (int k : {0, 1, 2}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(koniecBehu([&] { X.umocni(k); }), "\n  Matica sa neda umocnit!");
  }
}

TEST_F(StatickaMaticaTest, RefusesANegativeExponent) {
  const StatickaMatica X = zTextu("2 2 1 2 3 4");
  EXPECT_EQ(koniecBehu([&] { X.umocni(-1); }), "\n  Matica sa neda umocnit na zaporny exponent!");
}

TEST_F(StatickaMaticaTest, ProductOfUnequalInnerDimensionsWarnsAndGoesOn) {
  const StatickaMatica A = zTextu("2 3 1 2 3 4 5 6");
  const StatickaMatica B = zTextu("2 2 1 1 1 1");
  // The inner dimensions are 3 and 2. The result still takes A's rows and B's columns, and the
  // sums run over A's three columns: 1 + 2 + 3 * 0 = 3 and 4 + 5 + 6 * 0 = 9.
  const StatickaMatica C = A * B;
  EXPECT_EQ(vypis(), "\n  Matice sa nedaju nasobit!");
  EXPECT_EQ(cakania(), 1);
  // The third term of each sum takes row 2 of B, which holds zeros.
  ocakavaj(C, 2, 2, {3, 3, 9, 9});
}

TEST_F(StatickaMaticaTest, MultipliesRectangularMatrices) {
  ocakavaj(zTextu("2 3 1 2 3 4 5 6") * zTextu("3 1 1 0 1"), 2, 1, {4, 10});
  EXPECT_EQ(cakania(), 0);
}

TEST_F(StatickaMaticaTest, AddsElementWise) {
  const StatickaMatica A = zTextu("2 2 1 2 3 4");
  ocakavaj(A + A, 2, 2, {2, 4, 6, 8});
  // The result has A's counts. Past B's single element the sum reads the zeros of its store, so
  // only 1 + 10 = 11 changes.
  ocakavaj(A + zTextu("1 1 10"), 2, 2, {11, 2, 3, 4});  // B's counts are not read
}

TEST_F(StatickaMaticaTest, CopiesAreWholeValues) {
  StatickaMatica A = zTextu("2 2 1 2 3 4");
  const StatickaMatica kopia = A;
  // Going from 2 x 2 to 1 x 1 must also clear the old 2, 3 and 4, since the check of A below
  // expects zeros outside its counts.
  A = zTextu("1 1 5");
  ocakavaj(kopia, 2, 2, {1, 2, 3, 4});
  ocakavaj(A, 1, 1, {5});
  // Fails the build if the type gains a copy operation or destructor of its own, or a member such
  // as std::vector.
  static_assert(std::is_trivially_copyable_v<StatickaMatica>);
}

}  // namespace
