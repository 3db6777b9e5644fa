/*
 * Exercises the square matrix built on the general Matica: powers, assignment from square and
 * general sources, the inherited compound assignments and the release of storage. The stvorcova
 * helper makes the operands, and results are compared with the matice::ocakavaj form that takes
 * one dimension. Refused operations go through koniecBehu, after which the target may be examined
 * for unwanted changes.
 */
#include "StvorcovaMatica.h"

#include <sstream>
#include <vector>

#include "uvolnenie.h"
#include "Beh.h"
#include "matice.h"

namespace {

// The size comes from n and the text holds elements only, so it needs n * n of them.
StvorcovaMatica stvorcova(std::uint32_t n, const std::string& prvky) {
  StvorcovaMatica M(n);
  std::istringstream in;
  text::citaj(in, prvky, M);
  return M;
}

using StvorcovaMaticaTest = Beh;

TEST_F(StvorcovaMaticaTest, RaisesToAPowerByRepeatedProducts) {
  const StvorcovaMatica X = stvorcova(2, "1 2 3 4");
  const std::pair<int, std::vector<RealnyPrvok>> mocniny[] = {
      {0, {1, 0, 0, 1}}, {1, {1, 2, 3, 4}}, {2, {7, 10, 15, 22}}, {3, {37, 54, 81, 118}}};
  for (const auto& [k, prvky] : mocniny) {
    SCOPED_TRACE(k);
    matice::ocakavaj(X.umocni(k), 2, prvky);
  }
  matice::ocakavaj(X, 2, {1, 2, 3, 4});
  matice::ocakavaj(stvorcova(3, "9 9 9 9 9 9 9 9 9").umocni(0), 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
  for (int k : {0, 1, 2, 7}) {
    SCOPED_TRACE(k);
    // With no elements, even the zeroth power has no diagonal to fill and prints as the bare
    // newline.
    const StvorcovaMatica prazdna(0);
    EXPECT_EQ(text::vytlac(prazdna.umocni(k)), "\n");
  }
  EXPECT_EQ(vypis(), "");
}

TEST_F(StvorcovaMaticaTest, RoundsEachProductInBinary64) {
  // (1 + e)^40 with e = 2^-30. Each product (1 + m e)(1 + e) = 1 + (m + 1) e + m e^2 loses its
  // m e^2 < 2^-54 in binary64, whose half unit at 1 is 2^-53: every power is exactly 1 + m e. A float
  // (half unit 2^-24) reads 1 + e as 1; the 80-bit type (half unit 2^-64) keeps m e^2.
  const StvorcovaMatica X = stvorcova(1, "1.000000000931322574615478515625");
  // 1073741824 is 2^30, so the expected value is 1 + 40 * 2^-30, which binary64 holds exactly.
  EXPECT_EQ(X.umocni(40).prvok(0, 0), 1.0 + 40.0 / 1073741824.0);
  EXPECT_EQ(X.umocni(2).prvok(0, 0), 1.0 + 2.0 / 1073741824.0);
}

TEST_F(StvorcovaMaticaTest, RefusesANegativeExponent) {
  EXPECT_EQ(koniecBehu([] { stvorcova(2, "1 2 3 4").umocni(-1); }),
            "\n  Matica sa neda umocnit na zaporny exponent!");
}

TEST_F(StvorcovaMaticaTest, TakesBackSquareResultsOfTheGeneralOperations) {
  const StvorcovaMatica X = stvorcova(3, "1 2 3 4 5 6 7 8 9");
  StvorcovaMatica B(3);
  // The general sum is assigned into a B that already has the right size, because assignment does
  // not resize its target.
  B = X + X;
  matice::ocakavaj(B, 3, {2, 4, 6, 8, 10, 12, 14, 16, 18});
  B = X * X;
  matice::ocakavaj(B, 3, {30, 36, 42, 66, 81, 96, 102, 126, 150});
  StvorcovaMatica mala(2);
  mala = matice::zTextu(3, 3, "1 2 3 4 5 6 7 8 9");
  matice::ocakavaj(mala, 2, {1, 2, 4, 5});
}

TEST_F(StvorcovaMaticaTest, RefusesANonSquareGeneralMatrix) {
  StvorcovaMatica B(2);
  // The source is large enough to cover B, so it is refused for its shape alone and with a message
  // of its own. B must keep its zeros, which puts the check before any copying.
  EXPECT_EQ(koniecBehu([&] { B = matice::zTextu(2, 3, "1 2 3 4 5 6"); }),
            "\nTato obdlznikova matica sa neda previest na stvorcovu!");
  matice::ocakavaj(B, 2, {0, 0, 0, 0});
}

TEST_F(StvorcovaMaticaTest, RefusesSmallerSources) {
  StvorcovaMatica B(2);
  const std::string sprava = "\n  Mensia matica sa neda priradit do vacsej!\n";
  // The same refusal is expected from a square source here and from a general one on the next
  // line.
  EXPECT_EQ(koniecBehu([&] { B = StvorcovaMatica(1); }), sprava);
  EXPECT_EQ(koniecBehu([&] { B = matice::zTextu(1, 1, "5"); }), sprava);
}

TEST_F(StvorcovaMaticaTest, SelfAssignmentChangesNothing) {
  StvorcovaMatica B = stvorcova(2, "1 2 3 4");
  // Both references name B, one as the square type and one as its base, so self-assignment is
  // tried with either kind of source.
  const StvorcovaMatica& ako = B;
  const Matica& akoMatica = B;
  B = ako;
  B = akoMatica;
  matice::ocakavaj(B, 2, {1, 2, 3, 4});
}

TEST_F(StvorcovaMaticaTest, InheritsTheCompoundAssignments) {
  const StvorcovaMatica X = stvorcova(2, "1 2 3 4");
  StvorcovaMatica B = X;
  B += X;
  matice::ocakavaj(B, 2, {2, 4, 6, 8});
  B = X;
  B *= X;
  matice::ocakavaj(B, 2, {7, 10, 15, 22});
  matice::ocakavaj(X, 2, {1, 2, 3, 4});
}

TEST(StvorcovaMaticaPamat, ReleasesItsStorageExactlyOnce) {
  Sledovanie sledovanie;
  {
    const StvorcovaMatica A(3);
    const StvorcovaMatica kopia = A;
    // Four blocks for each matrix, the row pointers and three rows, as for a general one: the
    // square type adds no allocation. Eight releases then show that derived and base destruction
    // do not free the same block twice.
    EXPECT_EQ(sledovanie.alokacie(), 8);
  }
  EXPECT_EQ(sledovanie.uvolnenia(), 8);
}

}  // namespace
