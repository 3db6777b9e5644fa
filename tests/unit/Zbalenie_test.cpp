// The packed right operand that the threads of a product share: whichever threads ask for its
// groups, at once or one after another and in any order, each gets the group whole, every element
// in its panel's place and zeros past the last column.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "vypocty/Zbalenie.h"
#include "vypocty/sklad.h"

namespace {

using jadra::ZbalenaMatica;

// Rows over three of the parts that the threads pack side by side (the last one short), and six
// panels in three groups, the last panel short.
constexpr std::uint32_t VNUTORNY = 2 * 256 + 3;
constexpr std::uint32_t STLPCE = 5 * ZbalenaMatica::PANEL + 7;
constexpr std::uint32_t PANELOV_SKUPINY = 2;

struct Operand {
  std::vector<std::vector<double>> riadky;
  std::vector<const double*> smerniky;
  Operand() : riadky(VNUTORNY, std::vector<double>(STLPCE)) {
    for (std::uint32_t k = 0; k < VNUTORNY; k++) {
      for (std::uint32_t j = 0; j < STLPCE; j++) riadky[k][j] = 1000.0 * k + j + 1;  // no element is 0
      smerniky.push_back(riadky[k].data());
    }
  }
};

// The elements of a group's panels that differ from b's, or from zero past b's last column.
std::uint32_t chyby(const Operand& b, const ZbalenaMatica& z, const vypocty::Zbalenie::Stlpce& s) {
  std::uint32_t zle = 0;
  const std::uint32_t koniec = ZbalenaMatica::panelov(s.po) * ZbalenaMatica::PANEL;
  for (std::uint32_t k = 0; k < VNUTORNY; k++)
    for (std::uint32_t j = s.od; j < koniec; j++) {
      const std::size_t panel = j / ZbalenaMatica::PANEL;
      const double prvok = z.prvky[(panel * z.vnutorny + k) * ZbalenaMatica::PANEL + j % ZbalenaMatica::PANEL];
      zle += prvok != (j < STLPCE ? b.riadky[k][j] : 0.0);
    }
  return zle;
}

// The store keeps a block of garbage, larger than the packing needs: the packing takes it, so that
// a place it does not write (the zeros past the last column) holds no zero from fresh pages.
void smetieVSklade() {
  vypocty::sklad::vyprazdni();
  const std::size_t prvkov = vypocty::Zbalenie::bajty(VNUTORNY, STLPCE) / sizeof(double);
  const vypocty::sklad::Miesto blok = vypocty::sklad::vezmi(prvkov);
  std::fill(blok.get(), blok.get() + prvkov, -1.0);
}

TEST(Zbalenie, ThreadsThatAskAtOnceShareTheGroupsPacking) {
  const Operand b;
  smetieVSklade();
  vypocty::Zbalenie zbalenie(b.smerniky.data(), VNUTORNY, STLPCE, PANELOV_SKUPINY);
  ASSERT_EQ(zbalenie.skupin(), 3u);
  constexpr unsigned VLAKIEN = 8;
  std::atomic<unsigned> pripravenych{0};
  std::vector<std::uint32_t> zle(VLAKIEN);
  std::vector<std::uint32_t> poslednyStlpec(VLAKIEN);
  std::vector<std::thread> vlakna;
  for (unsigned t = 0; t < VLAKIEN; t++)
    vlakna.emplace_back([&, t] {
      // All at once, half of them from the first group on and half from the last.
      pripravenych++;
      while (pripravenych.load() < VLAKIEN) std::this_thread::yield();
      for (std::uint32_t i = 0; i < zbalenie.skupin(); i++) {
        const std::uint32_t g = t % 2 == 0 ? i : zbalenie.skupin() - 1 - i;
        const vypocty::Zbalenie::Stlpce s = zbalenie.skupina(g);
        EXPECT_EQ(s.od, g * PANELOV_SKUPINY * ZbalenaMatica::PANEL);
        poslednyStlpec[t] = std::max(poslednyStlpec[t], s.po);
        zle[t] += chyby(b, zbalenie.zbalena(), s);
      }
    });
  for (std::thread& v : vlakna) v.join();
  for (unsigned t = 0; t < VLAKIEN; t++) {
    EXPECT_EQ(zle[t], 0u) << "thread " << t;
    EXPECT_EQ(poslednyStlpec[t], STLPCE) << "thread " << t;
  }
  // Asked again, a packed group is the same.
  EXPECT_EQ(chyby(b, zbalenie.zbalena(), zbalenie.skupina(1)), 0u);
}

}  // namespace
