/*
 * Exercises the run-time sized binary64 matrix through its public operations: reading and printing
 * text, sums, products, assignments and the storage behind them. Most tests build matrices from
 * text with matice::zTextu, apply one operation and compare size and elements with
 * matice::ocakavaj. Operations that must be refused run inside koniecBehu, which yields the
 * message the run ended with, so the wording is pinned too. The two MaticaPamat tests do without
 * the Beh fixture and look at allocations instead.
 */
#include "Matica.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "uvolnenie.h"
#include "Beh.h"
#include "matice.h"

namespace {

using MaticaTest = Beh;

TEST_F(MaticaTest, StartsWithZerosOfItsSize) {
  matice::ocakavaj(Matica(2, 3), 2, 3, {0, 0, 0, 0, 0, 0});
  // Negative zero compares equal to 0, so the check above would accept it; only the sign bit tells
  // them apart.
  EXPECT_FALSE(std::signbit(Matica(1, 1).prvok(0, 0)));
  matice::ocakavaj(Matica(), 0, 0, {});
  EXPECT_EQ(text::vytlac(Matica()), "\n");
}

TEST_F(MaticaTest, ReadsElementsRowByRowWhateverTheLines) {
  for (const char* text : {"1 2 3 4", "1 2\n3 4\n", "\t1\n\n2 3\n4"}) {
    SCOPED_TRACE(text);
    matice::ocakavaj(matice::zTextu(2, 2, text), 2, 2, {1, 2, 3, 4});
  }
  matice::ocakavaj(matice::zTextu(1, 3, "-1.5 0.25 3e2"), 1, 3, {-1.5, 0.25, 300});
  // Three rows of no columns need no elements, so empty text is enough here, while for a 2 x 2
  // matrix it ends the run.
  matice::ocakavaj(matice::zTextu(3, 0, ""), 3, 0, {});
}

TEST_F(MaticaTest, ReadsInBinary64) {
  // 0.1 has no exact binary form: the nearest binary64 value, not a float's or an 80-bit one.
  EXPECT_EQ(matice::zTextu(1, 1, "0.1").prvok(0, 0), 0.1);
  // Far beyond the largest float (about 3.4e38), so a detour through float would give infinity.
  EXPECT_EQ(matice::zTextu(1, 1, "1e300").prvok(0, 0), 1e300);
}

TEST_F(MaticaTest, EndsTheRunOnAMissingOrUnreadableElement) {
  for (const char* text : {"1 2 3", "1 2 x 4", "", "slovo"}) {
    SCOPED_TRACE(text);
    std::istringstream in(text);
    Matica M(2, 2);
    EXPECT_EQ(koniecBehu([&] { in >> M; }), "\n\n  Vstupny subor sa nepodarilo otvorit.\n");
  }
  std::istringstream zlyhany("1 2 3 4");
  // The text is complete and a 0 x 0 target needs no element at all, yet the read is refused: the
  // stream's state counts even when there is nothing to extract.
  zlyhany.setstate(std::ios::failbit);
  Matica prazdna(0, 0);
  EXPECT_EQ(koniecBehu([&] { zlyhany >> prazdna; }), "\n\n  Vstupny subor sa nepodarilo otvorit.\n");
}

TEST_F(MaticaTest, AcceptsTheEndOfInputRightAfterTheLastElement) {
  // With no whitespace after the 4, extracting it sets eofbit although the value is good. The
  // reader must therefore judge by failure, not by the end of input.
  std::istringstream in("1 2 3 4");
  Matica M(2, 2);
  in >> M;
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(vypis(), "");
}

TEST_F(MaticaTest, PrintsRowsOfEightWideFields) {
  // A row is two blanks and then its fields, eight wide with two decimals. A wider number is not
  // cut and touches its neighbour: 100000.00 has nine characters, hence "-0.50100000.00". Rows
  // without columns still print their indent, while 0 x 0 leaves just the first newline.
  const std::pair<Matica, const char*> pripady[] = {
      {matice::zTextu(2, 2, "1 2 3 4"), "\n      1.00    2.00\n      3.00    4.00\n"},
      {matice::zTextu(1, 3, "123.456 -0.5 100000"), "\n    123.46   -0.50100000.00\n"},
      {matice::zTextu(1, 2, "1e20 1"), "\n  100000000000000000000.00    1.00\n"},
      {matice::zTextu(3, 0, ""), "\n  \n  \n  \n"},
      {Matica(0, 0), "\n"},
  };
  for (const auto& [M, text] : pripady) {
    SCOPED_TRACE(text);
    EXPECT_EQ(text::vytlac(M), text);
  }
  std::ostringstream out;
  // Fixed notation with two decimals stays on the stream after printing, even when the matrix had
  // no element to format.
  out << Matica(0, 0) << 2.5;
  EXPECT_EQ(out.str(), "\n2.50");
}

TEST_F(MaticaTest, AddsAndMultiplies) {
  const Matica A = matice::zTextu(2, 2, "1 2 3 4");
  matice::ocakavaj(A + A, 2, 2, {2, 4, 6, 8});
  matice::ocakavaj(A * A, 2, 2, {7, 10, 15, 22});
  EXPECT_EQ(text::vytlac(A * A), "\n      7.00   10.00\n     15.00   22.00\n");
  const Matica C = matice::zTextu(2, 3, "1 2 3 4 5 6") * matice::zTextu(3, 1, "1 0 1");
  matice::ocakavaj(C, 2, 1, {4, 10});
  EXPECT_EQ(text::vytlac(C), "\n      4.00\n     10.00\n");
  matice::ocakavaj(matice::zTextu(2, 3, "1 2 3 4 5 6") * Matica(3, 4), 2, 4, {0, 0, 0, 0, 0, 0, 0, 0});
  matice::ocakavaj(Matica(0, 0) + Matica(0, 0), 0, 0, {});
  matice::ocakavaj(Matica(0, 0) * Matica(0, 0), 0, 0, {});
  // The inner dimension is 0, so each of the four sums is empty and has to come out as zero rather
  // than uninitialised memory.
  matice::ocakavaj(Matica(2, 0) * Matica(0, 2), 2, 2, {0, 0, 0, 0});
  matice::ocakavaj(A, 2, 2, {1, 2, 3, 4});
}

TEST_F(MaticaTest, SumsInAscendingOrderInBinary64) {
  // 2^-53 is half a unit in the last place of 1.0: added to 1 one at a time it vanishes each time.
  const Matica jednotky = matice::zTextu(1, 3, "1 1 1");
  const char* const polovica = "1.1102230246251565404236316680908203125e-16";
  // 1 comes first: 1 + 2^-53 is a tie that rounds to even, back to 1, and so does the second
  // addition.
  matice::ocakavaj(jednotky * matice::zTextu(3, 1, std::string("1 ") + polovica + " " + polovica), 1, 1, {1.0});
  // The halves come first: 2^-53 + 2^-53 = 2^-52, a whole unit at 1, so adding 1 gives 1 + 2^-52.
  matice::ocakavaj(jednotky * matice::zTextu(3, 1, std::string(polovica) + " " + polovica + " 1"), 1, 1,
           {1.0000000000000002220446049250313080847263336181640625});
}

TEST_F(MaticaTest, RefusesAProductOfUnequalInnerDimensions) {
  const Matica A = matice::zTextu(2, 3, "1 2 3 4 5 6");
  const Matica B(2, 2);
  EXPECT_EQ(koniecBehu([&] { A* B; }), "\n  Matice sa nedaju nasobit!\n");
}

TEST_F(MaticaTest, CompoundAssignmentsWorkOnTheLeftOperand) {
  const Matica A = matice::zTextu(2, 2, "1 2 3 4");
  Matica B = A;
  B += A;
  matice::ocakavaj(B, 2, 2, {2, 4, 6, 8});
  Matica C = A;
  C *= A;
  matice::ocakavaj(C, 2, 2, {7, 10, 15, 22});
  Matica D = A;
  // Target and both operands are one object, so the product must be finished before B's storage is
  // overwritten. Writing in place would put 7 over the 1 and make the next element 7 * 2 + 2 * 4 =
  // 22 instead of 10.
  D *= D;
  matice::ocakavaj(D, 2, 2, {7, 10, 15, 22});
  matice::ocakavaj(A, 2, 2, {1, 2, 3, 4});
}

TEST_F(MaticaTest, AssignsIntoItsOwnStorage) {
  Matica B(2, 2);
  B = matice::zTextu(3, 3, "1 2 3 4 5 6 7 8 9");
  // Assignment keeps the target's size: of the 3 x 3 source it takes the top-left block, 1 2 from
  // the first row and 4 5 from the second.
  matice::ocakavaj(B, 2, 2, {1, 2, 4, 5});
  Matica& ta = B;
  B = ta;
  matice::ocakavaj(B, 2, 2, {1, 2, 4, 5});
}

// Rows first, then columns, in the counts, the reader and the element accessor: on a 2 x 3 matrix
// swapping any two of them shows.
TEST_F(MaticaTest, CountsAndElementsTakeTheRowFirst) {
  const Matica A = matice::zTextu(2, 3, "1 2 3 4 5 6");
  EXPECT_EQ(A.pocetRiadkov(), 2u);
  EXPECT_EQ(A.pocetStlpcov(), 3u);
  const RealnyPrvok ocakavane[2][3] = {{1, 2, 3}, {4, 5, 6}};
  for (std::uint32_t i = 0; i < 2; i++)
    for (std::uint32_t j = 0; j < 3; j++) EXPECT_EQ(A.prvok(i, j), ocakavane[i][j]) << i << "," << j;
  EXPECT_EQ(text::vytlac(A), "\n      1.00    2.00    3.00\n      4.00    5.00    6.00\n");
}

TEST_F(MaticaTest, RefusesSourcesSmallerThanTheTarget) {
  const Matica velka = matice::zTextu(2, 2, "1 2 3 4");
  // One source lacks a column and the other a row, so leaving out either half of the size check
  // fails a case below.
  const Matica uzka(2, 1);
  const Matica nizka(1, 2);
  const std::string priradenie = "\n  Mensia matica sa neda priradit do vacsej!\n";
  const std::string scitanie = "\n  Matice sa nedaju scitat!\n";
  Matica B = velka;
  EXPECT_EQ(koniecBehu([&] { B = uzka; }), priradenie);
  EXPECT_EQ(koniecBehu([&] { B = nizka; }), priradenie);
  EXPECT_EQ(koniecBehu([&] { velka + uzka; }), scitanie);
  EXPECT_EQ(koniecBehu([&] { velka + nizka; }), scitanie);
  EXPECT_EQ(koniecBehu([&] { B += nizka; }), scitanie);
  EXPECT_EQ(koniecBehu([&] { B *= matice::zTextu(2, 1, "1 1"); }), priradenie);  // the 2 x 1 product
  // B was the target of four refused operations and still holds its first values, so sizes must be
  // checked before the first element is written.
  matice::ocakavaj(B, 2, 2, {1, 2, 3, 4});
  matice::ocakavaj(velka + matice::zTextu(3, 3, "1 1 1 1 1 1 1 1 1"), 2, 2, {2, 3, 4, 5});  // a larger one: its top-left block
}

TEST(MaticaPamat, AllocatesRowPointersThenEachRowAndReleasesEachOnce) {
  Sledovanie sledovanie;
  {
    const Matica A(3, 2);
    // One block for the row pointers and one for each of the three rows. The copy below takes four
    // of its own, and the default matrix takes none.
    EXPECT_EQ(sledovanie.alokacie(), 4);
    const Matica kopia = A;
    EXPECT_EQ(sledovanie.alokacie(), 8);
    const Matica bez;
    EXPECT_EQ(sledovanie.alokacie(), 8);
  }
  // Counted after the inner scope, once the destructors have run.
  EXPECT_EQ(sledovanie.uvolnenia(), 8);
}

TEST(MaticaPamat, ReleasesWhatItHasWhenARowCannotBeAllocated) {
  // 4 is the number of blocks a 3 x 2 matrix asks for. No destructor runs for an object whose
  // construction did not finish, so the blocks already obtained have to be released on the failure
  // path.
  uvolnenie::riadkov([] { Matica(3, 2); }, 4);
}

}  // namespace
