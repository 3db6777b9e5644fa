// The element readers of Matica and KomplexnaMatica at small sizes: a failed stream ends the run,
// an accepted matrix prints, and a real one reads back to the same text.
#include <sstream>

#include "fuzz.h"
#include "text.h"
#include "KomplexnaMatica.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Zachytenie zachytenie;
  if (size < 1) return 0;
  const std::uint32_t riadky = data[0] % 4;
  const std::uint32_t stlpce = (data[0] / 4) % 4;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::istringstream in(text);
  Matica M(riadky, stlpce);
  if (fuzz::skonciloChybou([&] { in >> M; })) {
    OVER(in.fail());  // the run ends for a failed stream and for nothing else
  } else {
    OVER(!in.fail());
    const std::string vypis = text::vytlac(M);
    if (fuzz::citatelna(M.pocetRiadkov(), M.pocetStlpcov(), [&](std::uint32_t i, std::uint32_t j) { return M.prvok(i, j); })) {
      std::istringstream znova(vypis);
      Matica N(riadky, stlpce);
      znova >> N;
      OVER(text::vytlac(N) == vypis);
    }
  }

  std::istringstream kin(text);
  KomplexnaMatica K(riadky);
  if (fuzz::skonciloChybou([&] { kin >> K; })) {
    OVER(kin.fail());
  } else {
    OVER(!kin.fail());
    text::vytlac(K * K);
  }
  return 0;
}
