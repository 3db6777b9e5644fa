#include "tlac.h"

#include <algorithm>
#include <string>
#include <vector>

#include "nasycene/nasycene.h"
#include "text/vypis.h"
#include "vlakna/vlakna.h"
#include "vypocty/rozvrh.h"

namespace tlac {
namespace {

namespace vypis = text::vypis;

// A field costs about what a thousand multiply-adds cost, so that a matrix goes to the threads from
// about 125,000 fields (2 ms of printing on one thread), far below the products' threshold.
constexpr std::uint64_t CENA_POLA = 1000;
// The text formatted at once, over all threads: 16 MiB, a million fields of 8 and their rows' starts
// twice over.
constexpr std::size_t NARAZ = std::size_t{16} << 20;

// One thread's rows of a window: rows [od, po) asked for, the first `hotove.riadkov` of them
// formatted into `text`. A row that needs the stream, or that would not fit, ends what the thread
// formats: the rest is written through the stream.
struct Kus {
  std::string text;
  std::uint32_t od = 0;
  std::uint32_t po = 0;
  vypis::Naformatovane hotove{0, 0};
};

}  // namespace

std::ostream& riadky(std::ostream& out, const double* const* x, std::uint32_t r, std::uint32_t n, int sirka) {
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(2);
  const std::uint64_t poli = nasycene::krat(r, n);
  const unsigned vlakien = vypocty::rozvrh::vlakien(nasycene::krat(poli, CENA_POLA), r);
  if (vlakien < 2 || !vypis::bezStreamu(out)) {
    vypis::riadkyCezStream(out, x, 0, r, n, sirka);
    return out << "\n";
  }
  // Each thread's share of a window: as many rows as fit its part of the buffers in fields of
  // `sirka` (wider fields end a thread's rows early, and the stream writes the rest); no more
  // threads than hold a row each.
  const std::uint64_t naRiadok = vypis::dlzkaRiadka(n, sirka);
  const std::uint64_t spolu = std::min<std::uint64_t>(NARAZ, nasycene::krat(r, naRiadok));
  const auto kusov = static_cast<unsigned>(std::min<std::uint64_t>(vlakien, std::max<std::uint64_t>(1, spolu / naRiadok)));
  std::vector<Kus> kusy(kusov);
  for (Kus& kus : kusy) kus.text.resize(static_cast<std::size_t>(spolu / kusov));
  const auto riadkovNaKus = static_cast<std::uint32_t>(std::max<std::uint64_t>(1, (spolu / kusov) / naRiadok));
  for (std::uint32_t od = 0; od < r;) {
    std::uint32_t i = od;
    for (Kus& kus : kusy) {
      kus.od = i;
      kus.po = i + std::min(riadkovNaKus, r - i);
      i = kus.po;
    }
    vlakna::spusti(kusy.size(), [&](std::size_t k) {
      Kus& kus = kusy[k];
      kus.hotove = vypis::formatujRiadky(out, x, kus.od, kus.po, n, sirka, kus.text.data(), kus.text.size());
    });
    for (const Kus& kus : kusy) {
      out.write(kus.text.data(), static_cast<std::streamsize>(kus.hotove.bajtov));
      vypis::riadkyCezStream(out, x, kus.od + kus.hotove.riadkov, kus.po, n, sirka);
    }
    od = i;
  }
  return out << "\n";
}

std::uint64_t pamat(std::uint32_t r, std::uint32_t n, int sirka) {
  using nasycene::krat;
  using nasycene::plus;
  // The buffers, their list and their bookkeeping, one a thread (never more threads than rows);
  // the threads.
  const std::uint64_t texty = std::min<std::uint64_t>(NARAZ, krat(r, vypis::dlzkaRiadka(n, sirka)));
  const std::uint64_t kusy = plus(krat(r, sizeof(Kus) + nasycene::REZIA), nasycene::REZIA);
  return plus(plus(texty, kusy), vlakna::pamat(r));
}

}  // namespace tlac
