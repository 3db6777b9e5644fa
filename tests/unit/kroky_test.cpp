// tesmira's steps in each candidate's own loop (the kernels' kroky20) against the straightforward
// loops, for every block size: the steps a call takes, where it leaves the last term, and that
// term's bits, with the checkpoint met at a call's first step, inside it, at its last step, past
// it, or missed by one bit; calls one after another, so that no call depends on what an earlier
// one left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Husta.h"
#include "jadra/jadra.h"
#include "referencia.h"
#include "vzorky.h"

namespace {

constexpr std::uint32_t R = jadra::ROZMER20;

struct Riadky20 {
  float r[R][R] = {};
};

// Rows [0, riadkov) of an n x n matrix in rows of 20, the columns past n zero.
Riadky20 riadky20(const Husta<float>& h, std::uint32_t riadkov) {
  Riadky20 v;
  for (std::uint32_t i = 0; i < riadkov; i++)
    for (std::uint32_t j = 0; j < h.n; j++) v.r[i][j] = h.at(i, j);
  return v;
}

Husta<float> matica(std::uint32_t n) {
  const std::vector<double> x = vzorky::ortogonalna(n, 500 + n);
  Husta<float> h(n);
  for (std::size_t i = 0; i < x.size(); i++) h.prvky[i] = static_cast<float>(x[i]);
  return h;
}

// A call of `krokov` steps from the term x_OD whose checkpoint is x_(OD + kontrolny) (none for 0),
// as it is or changed where a comparison that skipped a lane or a column would not see it.
struct Pripad {
  const char* nazov;
  std::uint32_t krokov;
  std::uint32_t kontrolny;
  std::uint32_t urobi;  // the steps the call must take
  bool zmenaVPoslednom;  // the checkpoint's last element of its last row one bit off
  bool zmenaZaN;         // the checkpoint's last row nonzero in column 19, past n (n < 20 only)
};
constexpr std::uint32_t OD = 2;
constexpr Pripad PRIPADY[] = {
    {"met at the first step", 9, 1, 1, false, false},
    {"met inside the call", 9, 4, 4, false, false},
    {"met at the last step", 9, 9, 9, false, false},
    {"met after the call", 9, 10, 9, false, false},
    {"none, an even count", 8, 0, 8, false, false},
    {"none, one step", 1, 0, 1, false, false},
    {"one bit off in the last element", 9, 3, 9, true, false},
    {"nonzero past the last column", 9, 3, 9, false, true},
};

void porovnajRiadky(const Riadky20& skutocny, const Riadky20& ocakavany, std::uint32_t riadkov) {
  for (std::uint32_t i = 0; i < riadkov; i++)
    for (std::uint32_t j = 0; j < R; j++)
      ASSERT_TRUE(referencia::rovnake(skutocny.r[i][j], ocakavany.r[i][j]))
          << "row " << i << ", column " << j << ": " << skutocny.r[i][j] << " vs " << ocakavany.r[i][j];
}

void pripad(const jadra::Sada& kernely, const Pripad& p, const Husta<float>& x, const std::vector<Husta<float>>& cleny,
            std::uint32_t riadkov) {
  const std::uint32_t n = x.n;
  if (p.zmenaZaN && n == R) return;
  Riadky20 x20 = riadky20(x, n);
  Riadky20 bezny = riadky20(cleny[OD], riadkov);
  Riadky20 volny;
  Riadky20 kontrolny;
  if (p.kontrolny != 0) {
    kontrolny = riadky20(cleny[OD + p.kontrolny], riadkov);
    std::uint32_t bity;
    float& posledny = kontrolny.r[riadkov - 1][n - 1];
    std::memcpy(&bity, &posledny, sizeof bity);
    bity ^= p.zmenaVPoslednom ? 1u : 0u;
    std::memcpy(&posledny, &bity, sizeof bity);
    if (p.zmenaZaN) kontrolny.r[riadkov - 1][R - 1] = 1.0f;
  }
  const std::uint32_t urobene =
      kernely.kroky20(bezny.r, volny.r, x20.r, p.kontrolny != 0 ? kontrolny.r : nullptr, riadkov, n, p.krokov);
  ASSERT_EQ(urobene, p.urobi);
  porovnajRiadky(urobene % 2 == 1 ? volny : bezny, riadky20(cleny[OD + urobene], riadkov), riadkov);
}

TEST(Kroky20, StopAtTheFirstTermEqualToTheCheckpointAndLeaveItWhereTheySay) {
  std::vector<Husta<float>> matice;
  for (std::uint32_t n : {R, 13u, 4u, 3u}) matice.push_back(matica(n));
  std::uint32_t spustene = 0;
  for (jadra::Kandidat v = 0; v < jadra::POCET_KANDIDATOV; v++) {
    if (!jadra::podporovany(v)) continue;
    spustene++;
    for (const Husta<float>& x : matice) {
      std::vector<Husta<float>> cleny;
      for (std::uint32_t m = 0; m <= OD + 10; m++) cleny.push_back(referencia::mocnina(x, m));
      for (std::uint32_t riadkov = 1; riadkov <= x.n; riadkov++)
        for (const Pripad& p : PRIPADY) {
          SCOPED_TRACE(testing::Message() << jadra::nazov(v) << ", n=" << x.n << ", " << riadkov << " rows, "
                                          << p.nazov);
          pripad(jadra::kernely(v), p, x, cleny, riadkov);
          if (HasFatalFailure()) return;
        }
    }
  }
  EXPECT_GT(spustene, 0u);
}

}  // namespace
