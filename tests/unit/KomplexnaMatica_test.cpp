/*
 * Checks the complex matrix: sums, products, assignments, its text form, its refusals and its
 * memory. Operands are built from text by one helper and results compared element by element by
 * another. The fixture turns the end of the run into an exception, so a refusal can be checked by
 * its message and the test can go on. The last two tests do without the fixture and count
 * allocations and releases instead.
 */
#include "KomplexnaMatica.h"

#include <sstream>
#include <utility>
#include <vector>

#include "uvolnenie.h"
#include "Beh.h"
#include "PohladyKorvala.h"
#include "text.h"

namespace {

// Sees the protected parts: the complex elements, the real storage and the Komplex base.
using Pohlad = KomplexnaPohlad;

// The text must hold n * n elements, row by row. If the last one is a plain real, a character such
// as a newline must follow it, or the read fails and ends the run.
KomplexnaMatica komplexna(std::uint32_t n, const std::string& prvky) {
  KomplexnaMatica M(n);
  std::istringstream in;
  text::citaj(in, prvky, M);
  return M;
}

// Real and imaginary part of each element, row by row, written out by hand.
void ocakavaj(const KomplexnaMatica& M, std::uint32_t n, const std::vector<std::pair<float, float>>& prvky) {
  ASSERT_EQ(M.pocetRiadkov(), n);
  ASSERT_EQ(M.pocetStlpcov(), n);
  // Checked before the loop, which indexes prvky up to n * n - 1. A failed ASSERT leaves only this
  // function, not the calling test.
  ASSERT_EQ(prvky.size(), std::size_t{n} * n);
  const Pohlad p(M);
  for (std::uint32_t i = 0; i < n; i++)
    for (std::uint32_t j = 0; j < n; j++) {
      EXPECT_EQ(KomplexPohlad(p.at(i, j)).r(), prvky[i * n + j].first) << i << "," << j;
      EXPECT_EQ(KomplexPohlad(p.at(i, j)).i(), prvky[i * n + j].second) << i << "," << j;
    }
  // Checked with each comparison, so an operation that put something into the real storage or the
  // Komplex base would be noticed.
  EXPECT_TRUE(p.bezRealnychPrvkov());
  EXPECT_EQ(KomplexPohlad(p.zaklad()).r(), 0.0f);
  EXPECT_EQ(KomplexPohlad(p.zaklad()).i(), 0.0f);
}

using KomplexnaMaticaTest = Beh;

const char* const KA = "1+1i 2 3 4-1i\n";
const std::vector<std::pair<float, float>> PRVKY_KA = {{1, 1}, {2, 0}, {3, 0}, {4, -1}};

TEST_F(KomplexnaMaticaTest, AddsAndMultiplies) {
  const KomplexnaMatica A = komplexna(2, KA);
  ocakavaj(A + A, 2, {{2, 2}, {4, 0}, {6, 0}, {8, -2}});
  // The first element is (1+1i)(1+1i) + 2 * 3 = 2i + 6, the last 3 * 2 + (4-1i)(4-1i) = 6 + 15 -
  // 8i.
  ocakavaj(A * A, 2, {{6, 2}, {10, 0}, {15, 0}, {21, -8}});
  const KomplexnaMatica B = komplexna(2, "1 i 0 1\n");
  ocakavaj(B * B, 2, {{1, 0}, {0, 2}, {0, 0}, {1, 0}});
  ocakavaj(A, 2, PRVKY_KA);
}

TEST_F(KomplexnaMaticaTest, CompoundAssignmentsWorkOnTheLeftOperand) {
  const KomplexnaMatica A = komplexna(2, KA);
  KomplexnaMatica B = A;
  B += A;
  ocakavaj(B, 2, {{2, 2}, {4, 0}, {6, 0}, {8, -2}});
  B = A;
  B *= A;
  ocakavaj(B, 2, {{6, 2}, {10, 0}, {15, 0}, {21, -8}});
  // B began as a copy of A, so this also shows that the two share no elements.
  ocakavaj(A, 2, PRVKY_KA);
  const KomplexnaMatica& ta = B;
  B = ta;
  ocakavaj(B, 2, {{6, 2}, {10, 0}, {15, 0}, {21, -8}});
}

TEST_F(KomplexnaMaticaTest, PrintsEachElementFollowedByThreeBlanks) {
  const std::string nacitana = text::vytlac(komplexna(2, "1+2i 3 i -4i\n"));
  // A row starts with two blanks, so two 15-character elements with their three blanks each make 2
  // + 18 + 18 = 38 characters. The -4i element is one character shorter.
  EXPECT_EQ(nacitana, "\n    1.00   +2.00i     3.00            \n            1.00i           -4.00i   \n");
  EXPECT_EQ(text::vytlac(komplexna(2, "1+2i 3\ni -4i\n")), nacitana);
  EXPECT_EQ(text::vytlac(komplexna(2, "1+2i 3 i -4i")), nacitana);  // ends with i: the end is no failure
  const std::string nula = "    0.00              0.00            \n";  // 38 characters
  EXPECT_EQ(text::vytlac(KomplexnaMatica(2)), "\n" + nula + nula);
  EXPECT_EQ(text::vytlac(KomplexnaMatica(0)), "\n");
  std::ostringstream out;
  // Even without elements to print, the stream is left with two fixed decimals, while the caller's
  // showpos stays on.
  out << std::showpos << KomplexnaMatica(0) << 2.5;
  EXPECT_EQ(out.str(), "\n+2.50");
}

TEST_F(KomplexnaMaticaTest, EndsTheRunOnAnElementThatCannotBeRead) {
  // The first text has all four elements but nothing after the 7, so its last read meets the end;
  // with a newline added it is read below.
  for (const char* text : {"1+2i 3 i 7", "1+2i 3 i", "1+2i 3 -i 4", "", "abc"}) {
    SCOPED_TRACE(text);
    std::istringstream in(text);
    KomplexnaMatica M(2);
    EXPECT_EQ(koniecBehu([&] { in >> M; }), "Subor MaticaKomplexna.TXT sa nepodarilo otvorit.");
  }
  std::istringstream zlyhany("");
  zlyhany.setstate(std::ios::failbit);
  // There is no element to read here, so the run must end because of the stream's state alone.
  KomplexnaMatica prazdna(0);
  EXPECT_EQ(koniecBehu([&] { zlyhany >> prazdna; }), "Subor MaticaKomplexna.TXT sa nepodarilo otvorit.");
  ocakavaj(komplexna(2, "1+2i 3 i 7\n"), 2, {{1, 2}, {3, 0}, {0, 1}, {7, 0}});
}

TEST_F(KomplexnaMaticaTest, RefusesAProductOfDifferentSizes) {
  const KomplexnaMatica A(2);
  const KomplexnaMatica B(3);
  EXPECT_EQ(koniecBehu([&] { A* B; }), "\nMatice sa nedaju nasobit!");
}

TEST_F(KomplexnaMaticaTest, RefusesSmallerOperands) {
  KomplexnaMatica A(2);
  const KomplexnaMatica mala(1);
  // A is used again after this refusal and must still be larger than mala for the next two to be
  // refused.
  EXPECT_EQ(koniecBehu([&] { A = mala; }), "\n  Mensia matica sa neda priradit do vacsej!\n");
  EXPECT_EQ(koniecBehu([&] { A + mala; }), "\n  Matice sa nedaju scitat!\n");
  EXPECT_EQ(koniecBehu([&] { A += mala; }), "\n  Matice sa nedaju scitat!\n");
  KomplexnaMatica B(1);
  B = komplexna(2, KA);  // a larger source: its top-left element
  ocakavaj(B, 1, {{1, 1}});
}

TEST_F(KomplexnaMaticaTest, DefaultConstructedHasNoStorage) {
  const KomplexnaMatica M;
  EXPECT_EQ(M.pocetRiadkov(), 0u);
  EXPECT_EQ(M.pocetStlpcov(), 0u);
  EXPECT_EQ(text::vytlac(M), "\n");
}

TEST(KomplexnaMaticaPamat, KeepsItsOwnRowsAndReleasesThemOnce) {
  Sledovanie sledovanie;
  {
    const KomplexnaMatica A(3);
    const KomplexnaMatica kopia = A;
    const KomplexnaMatica bez;
    // Four for each 3 x 3 matrix, the original and its copy, and none for the default-constructed
    // one.
    EXPECT_EQ(sledovanie.alokacie(), 8);
  }
  // Read after the inner block, when all three matrices are destroyed.
  EXPECT_EQ(sledovanie.uvolnenia(), 8);
}

TEST(KomplexnaMaticaPamat, ReleasesWhatItHasWhenARowCannotBeAllocated) {
  // The 4 matches the allocations of one 3 x 3 matrix, half of the eight counted above; a change
  // to how the storage is allocated affects both numbers.
  uvolnenie::riadkov([] { KomplexnaMatica(3); }, 4);
}

}  // namespace
