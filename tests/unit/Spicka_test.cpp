// The memory check's figures against what a power and the products really allocate, every form of
// allocation counted: never less, and at most the stated allowance more.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <streambuf>

#include "Komplex.h"
#include "KomplexnaMatica.h"
#include "NaVlaknach.h"
#include "PohladyKorvala.h"
#include "Sledovanie.h"
#include "StvorcovaMatica.h"
#include "alokacia.h"
#include "tlac/tlac.h"
#include "vypocty/mocnina.h"
#include "vypocty/sklad.h"
#include "vypocty/sucin.h"

namespace {

// What the estimates may add to the bytes asked for with their bookkeeping (which the counter
// adds to every block): for each block of one row, five words of the eight they allow for its
// thread's state (which takes three or four here, more in other runtimes), and half a kilobyte
// for the lists.
constexpr std::int64_t NAVYSE_NA_RIADOK = 5 * 8;
constexpr std::int64_t NAVYSE = 512;

struct Pripad {
  std::uint32_t n;
  unsigned vlakien;  // 0: as many as rows, the most blocks a power or a product makes
};
constexpr Pripad PRIPADY[] = {{1, 1}, {2, 0}, {7, 1}, {7, 3}, {7, 0}, {40, 1}, {40, 0}};

// Counted from an empty store, so that a product allocates the memory that it packs into.
template <class Operacia>
std::int64_t spickaPocas(Operacia operacia) {
  vypocty::sklad::vyprazdni();
  const Sledovanie sledovanie;
  operacia();
  return sledovanie.spicka();
}

void overPasmo(std::uint64_t odhad, std::int64_t spicka, const Pripad& p) {
  SCOPED_TRACE(testing::Message() << p.n << " x " << p.n << ", threads " << p.vlakien << ": estimate " << odhad
                                  << ", peak " << spicka);
  EXPECT_GE(static_cast<std::int64_t>(odhad), spicka);
  if (p.vlakien == 0) {
    EXPECT_LE(static_cast<std::int64_t>(odhad), spicka + NAVYSE + NAVYSE_NA_RIADOK * p.n);
  }
}

TEST(Spicka, APowerTakesWhatItsEstimateSays) {
  for (const Pripad& p : PRIPADY) {
    const NaVlaknach naVlaknach(p.vlakien == 0 ? p.n : p.vlakien);
    const StvorcovaZ x(p.n, [](std::uint32_t i, std::uint32_t j) { return i == j ? 0.5 : 0.25; });
    const std::int64_t spicka = spickaPocas([&] { StvorcovaMatica Y = x.umocni(9); });
    overPasmo(alokacia::bajty<RealnyPrvok>(p.n, p.n) + vypocty::pamatMocniny(p.n), spicka, p);
  }
}

TEST(Spicka, AProductTakesWhatItsEstimateSays) {
  for (const Pripad& p : PRIPADY) {
    const NaVlaknach naVlaknach(p.vlakien == 0 ? p.n : p.vlakien);
    const StvorcovaZ x(p.n, [](std::uint32_t i, std::uint32_t j) { return i + 0.5 * j; });
    const std::int64_t spicka = spickaPocas([&] { Matica Y = x * x; });
    overPasmo(alokacia::bajty<RealnyPrvok>(p.n, p.n) + vypocty::pamatSucinu(p.n, p.n, p.n), spicka, p);
  }
}

// Bytes that go nowhere: a stream that allocates nothing of its own while a matrix is printed.
class Nikam : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize pocet) override { return pocet; }
};

TEST(Spicka, PrintingAMatrixTakesWhatItsEstimateSays) {
  for (const Pripad& p : PRIPADY) {
    const NaVlaknach naVlaknach(p.vlakien == 0 ? p.n : p.vlakien);
    const StvorcovaZ x(p.n, [](std::uint32_t i, std::uint32_t j) { return i - 0.25 * j; });
    Nikam nikam;
    std::ostream out(&nikam);
    const std::int64_t spicka = spickaPocas([&] { out << static_cast<const Matica&>(x); });
    overPasmo(tlac::pamat(p.n, p.n, 8), spicka, p);
  }
}

TEST(Spicka, AComplexProductTakesWhatItsEstimateSays) {
  for (const Pripad& p : PRIPADY) {
    const NaVlaknach naVlaknach(p.vlakien == 0 ? p.n : p.vlakien);
    const KomplexnaPohlad x(p.n, [](std::uint32_t i, std::uint32_t j) { return Komplex(static_cast<float>(i), 0.5f * static_cast<float>(j)); });
    const std::int64_t spicka = spickaPocas([&] { KomplexnaMatica Y = x * x; });
    overPasmo(alokacia::bajty<Komplex>(p.n, p.n) + vypocty::pamatSucinuKomplexneho(p.n), spicka, p);
  }
}

}  // namespace
