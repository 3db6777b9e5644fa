#include "StatickaMatica.h"

#include <cstring>
#include <iostream>

#include "jadro.h"
#include "klaves.h"
#include "koniec.h"
#include "postupnost.h"
#include "vektory.h"
#include "vlakna.h"
#include "vypis.h"

StatickaMatica::StatickaMatica() : riadky(MAX_ROZMER), stlpce(MAX_ROZMER) {
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = 0.0f;
}

std::istream& operator>>(std::istream& in, StatickaMatica& M) {
  std::uint32_t riadky = 0;
  std::uint32_t stlpce = 0;
  in >> riadky >> stlpce;
  // Counts above the inline storage are refused like unreadable ones: no loop may run past it.
  if (!in || riadky > MAX_ROZMER || stlpce > MAX_ROZMER)
    koniec::ukonciBeh("\n\n  Vstupny subor sa nepodarilo otvorit!\n");
  M.riadky = riadky;
  M.stlpce = stlpce;
  for (std::uint32_t i = 0; i < M.riadky; i++)
    for (std::uint32_t j = 0; j < M.stlpce; j++) in >> M.prvky[i][j];
  return in;
}

std::ostream& operator<<(std::ostream& out, const StatickaMatica& M) {
  return vypis::vypisRiadky(out, M.riadky, [&](std::uint32_t i) { vypis::riadok(out, M.prvky[i], M.stlpce, 8); });
}

namespace {

using namespace vektory;

// A row of 20 accumulators in registers: vectors V that start at the columns ZACIATKY, five of
// four floats in the baseline, three of eight with AVX2 (columns 0-7, 8-15 and 12-19), two of
// sixteen with AVX-512 (0-15 and 4-19). Where two overlap, their common lanes compute the same
// sums, so storing both writes the same bits twice. `pripocitaj` adds x times a row of the right
// matrix: a vector times a scalar read from memory compiles to one broadcast load when every
// vector has the same width; building the vector lane by lane took five shuffles, and a vector of
// four after two of eight made the compiler merge the broadcasts into a load and two shuffles,
// which compete with the arithmetic.
template <class V, int... ZACIATKY>
struct Akumulatory {
  static constexpr int VEKTOROV = sizeof...(ZACIATKY);
  static constexpr int ZACIATOK[VEKTOROV] = {ZACIATKY...};
  V c[VEKTOROV];
  MATICE_VNORENE void nuluj() {
    for (V& v : c) v = V{};
  }
  MATICE_VNORENE void nacitaj(const float* r) {
    for (int q = 0; q < VEKTOROV; q++) vektory::nacitaj(c[q], r + ZACIATOK[q]);
  }
  // A row of the right matrix is loaded once into registers for all the rows it multiplies: left
  // to itself GCC reloads it as an operand of every product. (clang, which builds only the
  // sanitizer runs, checks the register's width before this is inlined into the wide kernel.)
  MATICE_VNORENE void nacitajDoRegistrov(const float* r) {
    nacitaj(r);
#if !defined(__clang__)
    for (V& v : c) asm("" : "+x"(v));
#endif
  }
  MATICE_VNORENE void pripocitaj(const float& x, const Akumulatory& b) {
    for (int q = 0; q < VEKTOROV; q++) c[q] += b.c[q] * x;
  }
  MATICE_VNORENE void uloz(float* r) const {
    for (int q = 0; q < VEKTOROV; q++) vektory::uloz(r + ZACIATOK[q], c[q]);
  }
};

using RiadokSse = Akumulatory<F4, 0, 4, 8, 12, 16>;
using RiadokAvx = Akumulatory<F8, 0, 8, 12>;
using RiadokAvx512 = Akumulatory<F16, 0, 4>;

static_assert(MAX_ROZMER == 20, "the row types hold 20 columns");

// RIADKOV rows of the product at once: every element starts at +0.0 and adds its terms in ascending k,
// one rounded product and one rounded sum at a time, as the straightforward loop does.
template <class Riadok, std::uint32_t RIADKOV>
MATICE_VNORENE void nasobRiadky(const StatickaMatica::Prvky& a, const StatickaMatica::Prvky& b,
                                StatickaMatica::Prvky& v, std::uint32_t i, std::uint32_t vnutorny,
                                std::uint32_t stlpce) {
  // Zeroed register by register: an initialiser of the array compiles to a slow string store.
  Riadok suma[RIADKOV];
  for (Riadok& r : suma) r.nuluj();
  for (std::uint32_t k = 0; k < vnutorny; k++) {
    Riadok riadok;
    riadok.nacitajDoRegistrov(b[k]);
    for (std::uint32_t r = 0; r < RIADKOV; r++) suma[r].pripocitaj(a[i + r][k], riadok);
  }
  // Whole rows are stored; the columns past the result's own are set back to the zeros that every
  // matrix keeps there.
  for (std::uint32_t r = 0; r < RIADKOV; r++) {
    suma[r].uloz(v[i + r]);
    for (std::uint32_t j = stlpce; j < MAX_ROZMER; j++) v[i + r][j] = 0.0f;
  }
}

// Rows from `od` on, RIADKOV at a time, then the rest by halves. RIADKOV is as many rows as the
// registers hold: 10 of 16 SSE registers, 12 of 16 AVX registers, 16 of 32 AVX-512 registers. A block of one or two rows (the
// powers on many threads) is bound by the latency of its 20 dependent additions, not by the pipes.
template <class Riadok, std::uint32_t RIADKOV>
MATICE_VNORENE void nasobVsetky(const StatickaMatica::Prvky& a, const StatickaMatica::Prvky& b,
                                StatickaMatica::Prvky& v, std::uint32_t od, std::uint32_t riadky,
                                std::uint32_t vnutorny, std::uint32_t stlpce) {
  std::uint32_t i = od;
  for (; i + RIADKOV <= riadky; i += RIADKOV) nasobRiadky<Riadok, RIADKOV>(a, b, v, i, vnutorny, stlpce);
  if constexpr (RIADKOV > 1) nasobVsetky<Riadok, RIADKOV / 2>(a, b, v, i, riadky, vnutorny, stlpce);
}

#if MATICE_AVX2
MATICE_CIEL_AVX2 void nasobAvx2(const StatickaMatica::Prvky& a, const StatickaMatica::Prvky& b,
                                StatickaMatica::Prvky& v, std::uint32_t riadky, std::uint32_t vnutorny,
                                std::uint32_t stlpce) {
  nasobVsetky<RiadokAvx, 4>(a, b, v, 0, riadky, vnutorny, stlpce);
}

// 8 rows of 2 vectors: 16 of the 32 registers, the rest for the right row and the broadcasts.
MATICE_CIEL_AVX512 void nasobAvx512(const StatickaMatica::Prvky& a, const StatickaMatica::Prvky& b,
                                    StatickaMatica::Prvky& v, std::uint32_t riadky, std::uint32_t vnutorny,
                                    std::uint32_t stlpce) {
  nasobVsetky<RiadokAvx512, 8>(a, b, v, 0, riadky, vnutorny, stlpce);
}
#endif

void nasobSse(const StatickaMatica::Prvky& a, const StatickaMatica::Prvky& b, StatickaMatica::Prvky& v,
              std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
  nasobVsetky<RiadokSse, 2>(a, b, v, 0, riadky, vnutorny, stlpce);
}

using Jadro = void (*)(const StatickaMatica::Prvky&, const StatickaMatica::Prvky&, StatickaMatica::Prvky&,
                       std::uint32_t, std::uint32_t, std::uint32_t);

// The kernel of the chosen variant; a power looks it up once, not at each of its steps.
Jadro zvoleneJadro() {
#if MATICE_AVX2
  if (jadro::smie(jadro::Variant::avx512)) return nasobAvx512;
  if (jadro::smie(jadro::Variant::avx2)) return nasobAvx2;
#endif
  return nasobSse;
}

}  // namespace

void nasobDo(const StatickaMatica& A, const StatickaMatica& B, StatickaMatica& VyslMatica) {
  zvoleneJadro()(A.prvky, B.prvky, VyslMatica.prvky, A.riadky, A.stlpce, B.stlpce);
}

StatickaMatica operator*(const StatickaMatica& A, const StatickaMatica& B) {
  if (A.stlpce != B.riadky) {
    std::cout << "\n  Matice sa nedaju nasobit!";
    klaves::cakajNaKlaves();
  }
  // The product writes A's rows whole; the rows below get the zeros every matrix keeps there.
  StatickaMatica VyslMatica(StatickaMatica::Nevyplnena{}, A.riadky, B.stlpce);
  nasobDo(A, B, VyslMatica);
  for (std::uint32_t i = A.riadky; i < MAX_ROZMER; i++) std::memset(VyslMatica.prvky[i], 0, sizeof VyslMatica.prvky[i]);
  return VyslMatica;
}

StatickaMatica operator+(const StatickaMatica& A, const StatickaMatica& B) {
  StatickaMatica VyslMatica;
  VyslMatica.riadky = A.riadky;
  VyslMatica.stlpce = A.stlpce;
  for (std::uint32_t i = 0; i < A.riadky; i++)
    for (std::uint32_t j = 0; j < A.stlpce; j++) VyslMatica.prvky[i][j] = A.prvky[i][j] + B.prvky[i][j];
  return VyslMatica;
}

// Whole rows in one comparison: past their own columns both matrices hold the same zeros.
bool rovnakeBity(const StatickaMatica& A, const StatickaMatica& B) {
  if (A.riadky != B.riadky || A.stlpce != B.stlpce) return false;
  return std::memcmp(A.prvky, B.prvky, A.riadky * sizeof(A.prvky[0])) == 0;
}

StatickaMatica StatickaMatica::umocni(std::int32_t k) const {
  if (stlpce != riadky) koniec::ukonciBeh("\n  Matica sa neda umocnit!");
  if (k < 0) koniec::ukonciBeh("\n  Matica sa neda umocnit na zaporny exponent!");
  const std::uint32_t n = riadky;
  StatickaMatica Y;
  Y.riadky = n;
  Y.stlpce = n;
  if (k == 0) {
    for (std::uint32_t i = 0; i < n; i++) Y.prvky[i][i] = 1.0f;
    return Y;
  }
  // The running product on the left, this matrix on the right, k - 1 times (or fewer when the
  // products repeat).
  const StatickaMatica& X = *this;
  const Jadro jadro = zvoleneJadro();
  const auto nasob = [&X, jadro](const StatickaMatica& P, StatickaMatica& V) {
    jadro(P.prvky, X.prvky, V.prvky, P.riadky, P.stlpce, X.stlpce);
  };
  const std::uint64_t cena = std::uint64_t{n} * n * n;
  const unsigned vlakien = vlakna::pocetPre(cena * static_cast<std::uint64_t>(k), n);
  if (vlakien > 1) {
    const auto vytvor = [&X, n](const vlakna::Blok& blok, bool zRiadkovX) {
      StatickaMatica B;
      B.riadky = blok.pocet;
      B.stlpce = n;
      if (zRiadkovX) std::memcpy(B.prvky, X.prvky[blok.od], sizeof(B.prvky[0]) * blok.pocet);
      return B;
    };
    const auto uloz = [&Y](const vlakna::Blok& blok, const StatickaMatica& B) {
      std::memcpy(Y.prvky[blok.od], B.prvky, sizeof(B.prvky[0]) * blok.pocet);
    };
    postupnost::poBlokoch<StatickaMatica>(n, vlakien, k, vytvor, nasob, uloz);
    return Y;
  }
  StatickaMatica PomMatica = *this;
  StatickaMatica kontrolna;
  return *postupnost::clenPostupnosti(&PomMatica, &Y, &kontrolna, k, cena, nasob);
}
