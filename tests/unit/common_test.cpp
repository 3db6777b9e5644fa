/*
 * Checks how the program builds the path of an input file, words the heading of a matrix power,
 * reads the exponent and ends its run. One helper, vstupy, gives the expected path both for the
 * plain joining and for the lookup beside the executable. The suites built on Beh compare printed
 * text as a whole: vypis gives it when the run goes on, and koniecBehu gives it for a call that
 * has to end the run.
 */
#include <cstring>
#include <sstream>
#include <string>

#include "Beh.h"
#include "beh/cesta.h"
#include "beh/exponent.h"
#include "beh/klaves.h"
#include "platforma/platforma.h"

namespace {

using beh::cesta::buildInputPath;
using beh::cesta::DLZKA_CESTY;
using beh::cesta::zlozCestu;
using beh::exponent::nacitajExponent;
using beh::exponent::priponaMocniny;
using platforma::oddelovac;

// The folder has to bring its own closing separator, since none is added before inputs; an empty
// folder gives a relative path.
std::string vstupy(const std::string& priecinok, const std::string& meno) {
  return priecinok + "inputs" + oddelovac + meno;
}

TEST(ZlozCestu, JoinsFolderInputsAndName) {
  // The 1 is the terminating zero, 7 is inputs with its separator and 10 is MATICA.TXT, so a
  // single character more, as in dlhy + "x", no longer fits.
  const std::string dlhy(DLZKA_CESTY - 1 - 7 - 10, 'd');  // exactly fills 254 bytes with MATICA.TXT
  struct Pripad {
    std::string priecinok;
    bool vojde;
  };
  const Pripad pripady[] = {
      {std::string("C:") + oddelovac + "Data" + oddelovac + "bin" + oddelovac, true},
      {std::string("C:") + oddelovac, true},
      {"", true},  // no folder: inputs is looked up in the working directory
      {dlhy, true},
      {dlhy + "x", false},
      {std::string(400, 'y'), false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.priecinok);
    char ciel[DLZKA_CESTY];
    std::memset(ciel, 'Z', sizeof ciel);  // old content must not survive
    ASSERT_EQ(zlozCestu(p.priecinok.c_str(), "MATICA.TXT", ciel, sizeof ciel), p.vojde);
    // A refused path has to leave an empty string rather than a cut one, which could name a
    // different file.
    EXPECT_EQ(std::string(ciel), p.vojde ? vstupy(p.priecinok, "MATICA.TXT") : "");
  }
}

TEST(ZlozCestu, KeepsBytesAboveAsciiAsTheyAre) {
  char ciel[DLZKA_CESTY];
  // The byte E1 followed by t is not valid UTF-8, so a conversion of the path as UTF-8 would show
  // here.
  ASSERT_TRUE(zlozCestu("/d\xE1ta/", "MATICE.TXT", ciel, sizeof ciel));
  EXPECT_EQ(std::string(ciel), vstupy("/d\xE1ta/", "MATICE.TXT"));
}

TEST(PriecinokExe, IsTheFolderOfThisTestProgram) {
  char priecinok[DLZKA_CESTY];
  ASSERT_EQ(platforma::priecinokExe(priecinok, sizeof priecinok), platforma::Priecinok::najdeny);
  const std::size_t dlzka = std::strlen(priecinok);
  ASSERT_GT(dlzka, 0u);
  EXPECT_EQ(priecinok[dlzka - 1], oddelovac);
  char kratky[4];
  // A folder that does not fit the buffer is reported as not found out, not returned cut.
  EXPECT_EQ(platforma::priecinokExe(kratky, sizeof kratky), platforma::Priecinok::nezisteny);
}

class BuildInputPath : public Beh {};

TEST_F(BuildInputPath, PointsIntoInputsBesideTheExecutable) {
  char priecinok[DLZKA_CESTY];
  ASSERT_EQ(platforma::priecinokExe(priecinok, sizeof priecinok), platforma::Priecinok::najdeny);
  char nameoffile[DLZKA_CESTY] = "old content";
  buildInputPath("MATICA.TXT", nameoffile);
  EXPECT_EQ(std::string(nameoffile), vstupy(priecinok, "MATICA.TXT"));
  EXPECT_EQ(vypis(), "");
  EXPECT_EQ(cakania(), 0);
}

TEST_F(BuildInputPath, RefusesAPathThatDoesNotFit) {
  char nameoffile[DLZKA_CESTY];
  // The name alone is as long as the whole buffer, so the outcome does not depend on where the
  // test program lies.
  const std::string meno(DLZKA_CESTY, 'm');
  EXPECT_EQ(koniecBehu([&] { buildInputPath(meno.c_str(), nameoffile); }),
            "Nepodarila sa zistit cesta k exe-suboru.\n");
}

TEST(PriponaMocniny, FollowsTheLastDigit) {
  // Only the last digit counts, with no exception for 11 to 13; the largest int ends in 7 and so
  // takes "-ta".
  const std::pair<int, const char*> pripady[] = {
      {0, "-ta"},  {1, "-va"},  {2, "-ha"},  {3, "-tia"}, {4, "-ta"},   {9, "-ta"},
      {10, "-ta"}, {11, "-va"}, {12, "-ha"}, {13, "-tia"}, {14, "-ta"}, {21, "-va"},
      {2147483647, "-ta"}, {2147483641, "-va"}};
  for (const auto& [k, pripona] : pripady) {
    SCOPED_TRACE(k);
    EXPECT_EQ(std::string(priponaMocniny(k)), std::string(pripona) + " mocnina matice A je:");
  }
}

class NacitajExponent : public Beh {};

TEST_F(NacitajExponent, KeepsTheStandardExtractionsRules) {
  struct Pripad {
    const char* odpoved;
    std::int32_t exponent;
    const char* zvysok;  // what the read leaves for later reads
  };
  // Negative numbers are read over until one is not: "-3 -1 0 7" drops -3 and -1, accepts 0 and
  // leaves " 7" unread.
  const Pripad pripady[] = {
      {"2\n", 2, "\n"},
      {"-3\n2\n", 2, "\n"},
      {"-3 -1 0 7", 0, " 7"},
      {"  +5\n", 5, "\n"},
      {"5abc\n", 5, "abc\n"},
      {"-0\n", 0, "\n"},
      {"abc\n", 0, "abc\n"},  // not a number: 0 is stored and ends the loop, the stream fails
      {"-\n", 0, "\n"},
      {"2147483648\n", 2147483647, "\n"},  // too large: the maximum, the stream fails
      {"99999999999\n", 2147483647, "\n"},
      {"7", 7, ""},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.odpoved);
    std::istringstream klavesnica(p.odpoved);
    EXPECT_EQ(nacitajExponent(klavesnica), p.exponent);
    klavesnica.clear();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(klavesnica), {}), p.zvysok);
    EXPECT_EQ(vypis(), "");
  }
}

TEST_F(NacitajExponent, EndsTheRunWhenAReadStoresNothing) {
  // In "-99999999999\n5\n" the overflow stores a negative number and fails the stream, so the next
  // read stores nothing although a 5 follows. After "-4 -5" the input is simply used up.
  const char* const odpovede[] = {"", "   \n\t", "-4\n", "-4 -5", "-99999999999\n5\n"};
  for (const char* odpoved : odpovede) {
    SCOPED_TRACE(odpoved);
    std::istringstream klavesnica(odpoved);
    EXPECT_EQ(koniecBehu([&] { nacitajExponent(klavesnica); }), "\n\n  Exponent sa nepodarilo nacitat!\n");
  }
}

class UkonciBeh : public Beh {};

TEST_F(UkonciBeh, PrintsWaitsAndEnds) {
  EXPECT_EQ(koniecBehu([] { beh::chyba::ukonciBeh("\n  sprava"); }), "\n  sprava");
}

// A key wait after a write that failed ends the run with status 1, as an error does.
TEST_F(UkonciBeh, LostOutputEndsTheRunAtTheNextKeyWait) {
  std::cout << "text";
  // Setting badbit by hand leaves the stream in the state of a failed write without needing a real
  // output error.
  std::cout.setstate(std::ios::badbit);
  koniecBehu([] { beh::klaves::cakajNaKlaves(); });
}

using UkonciBehDeathTest = UkonciBeh;

TEST_F(UkonciBehDeathTest, EndsTheProcessWithStatusOne) {
  // The statement runs in a child process, so what zamen changes there does not reach the tests
  // that follow in this one. The empty pattern accepts whatever goes to stderr.
  EXPECT_EXIT(
      {
        beh::ukoncenie::zamen(povodneUkoncenie());
        beh::chyba::ukonciBeh("");
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace
